#pragma once
// The widgets of the result screen, wired when its layout is built. Any of them may be missing:
// the screen then leaves that part out.
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/app/ui/CLocalization.h"

namespace game {

class ViewResultLayer : public engine::Component {
 public:
  engine::Ref<engine::Object> m_winMark, m_loseMark, m_drawMark;
  engine::Ref<engine::Label> m_addCoinText;     // gold gained
  engine::Ref<engine::Label> m_addRateText;     // rating change
  engine::Ref<engine::Label> m_resultCoinText;  // gold total
  engine::Ref<engine::Label> m_resultateText;   // rating total
  engine::Ref<engine::Label> m_rateResultText;  // the rank letter
  engine::Ref<engine::Object> m_homeBtn, m_retryBtn;
  std::vector<engine::Ref<engine::Object>> m_noMarkArr;  // medals of places 1 to 3
  engine::Ref<engine::Object> m_rankUpMark;
  engine::Ref<CLocalization> m_rankUpText;
  engine::Ref<engine::Label> m_wins;  // the streak line; its parent shows it
  engine::Ref<engine::Object> m_chanceBattleMark;
  engine::Ref<engine::Label> m_chanceBattleRateText;
  engine::Ref<engine::Object> m_contriWinBonusCoinObj;
  engine::Ref<engine::Label> m_contriWinBonusCoinText;

  // Back to an empty result: no marks, medals or bonus lines, blank numbers.
  void Init();

 protected:
  void OnCreate() override { Init(); }
};

}  // namespace game
