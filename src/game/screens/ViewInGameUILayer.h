#pragma once
// The widgets of the in-match display, wired when its layout is built. Any of them may be
// missing: the display then leaves that part out.
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Gauge.h"
#include "game/app/decor/FuwaFuwaShun.h"
#include "game/app/ui/CLocalization.h"

namespace game {

class ViewInGameUILayer : public engine::Component {
 public:
  // Where the two centre pillars wait, far above the field, in the arena's space; each keeps the
  // depth its layout gave it.
  static constexpr float kPillarParkX = 0.75f;
  static constexpr float kPillarParkHeight = 50.0f;

  engine::Ref<engine::Label> m_remainTimeText;  // whole seconds left
  engine::Ref<engine::Label> m_speedText;       // the arrow level
  std::array<engine::Ref<engine::Label>, 2> m_teamCountText;  // living members, by team
  std::vector<engine::Ref<engine::Object>> m_centerTextImg;   // the banners: 0 ready, 1 start
  std::vector<engine::Ref<engine::Object>> m_hartIcon;
  std::vector<engine::Ref<engine::Object>> m_shieldIcon;
  engine::Ref<engine::Gauge> m_slider_stamina, m_slider_super;
  std::vector<engine::Ref<engine::Object>> m_superBtnArr;  // one per saved position
  engine::Ref<engine::Object> m_ouenBtn;
  engine::Ref<engine::AlphaGroup> m_receiveOuenText;  // "a cheer arrived"
  engine::Ref<engine::AlphaGroup> m_ouenCircle;       // grows with the cheer gauge
  engine::Ref<engine::AlphaGroup> m_staminaOutYellowMark;
  std::array<engine::Ref<engine::Object>, 2> m_fallPillerArr;  // the centre pillars: left, right
  engine::Ref<engine::SpriteRenderer> m_jinRenderL, m_jinRenderR;  // veils over the two halves
  engine::Ref<engine::Object> m_topHomeBtn;
  engine::Ref<engine::Object> m_dangerZoneObj;
  engine::Ref<FuwaFuwaShun> m_ouenFuwashun;    // the prompt floating over the cheer button
  engine::Ref<CLocalization> m_ouenPromptText;  // its words
  engine::Ref<engine::Object> m_yureiExpText;
  engine::Ref<engine::AlphaGroup> m_positionEffect;  // points at the own character at the start
  engine::Ref<engine::Object> m_yureiPositionMark;
  engine::Ref<engine::Object> m_classicBtlText, m_noHelmetBtlText;

  int m_superBtnIdx = 0;

  // The super button in use; none when the saved position has no button.
  engine::Object* SuperButton() const;

  // Back to a match's start: full stamina, no super, every heart, the shield icons only for a
  // shield soldier, no super or cheer button, the centre pillars parked, no rule labels.
  void Init();
  // Both centre pillars back above the field, out of sight.
  void ParkCenterPillars();

 protected:
  void OnCreate() override { Init(); }
};

}  // namespace game
