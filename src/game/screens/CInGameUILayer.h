#pragma once
// The in-match display over the battlefield: the remaining time and the arrow level with the
// living members of each side, the own heart, shield icons, stamina and super gauges, the super
// button, the home button, banners, the friend-room rule labels and the pointer to the own
// character; the cheer button while the own character is down; and the arena shrink, which each
// rise of the arrow level starts.
//
// The match opens it with Open and feeds it: SetRemainTime each second, SetTeamCounts, the
// gauges from the own character; Init resets it for the next match.
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/app/CAudioManager.h"
#include "game/app/layers/CLayerBase.h"
#include "game/screens/InMatchCheerGame.h"
#include "game/screens/ViewInGameUILayer.h"

namespace game {

class CCharaController;

class CInGameUILayer : public CLayerBase {
 public:
  // Judgements of the rhythm game, each worth its own cheer.
  enum class OUEN_BTN_RESULT : int { BAD = 0, GOOD = 1, GREAT = 2, JUST = 3 };

  static constexpr int kCheerTap = 5;        // a plain tap on the cheer button
  static constexpr float kFullCheer = 100.0f;
  static constexpr float kCheerLockSeconds = 0.08f;
  static constexpr const char* kCheerKey = "ouenBtn";
  static constexpr float kDefaultGhostTapRate = 0.5f;
  static constexpr int kSuperFlight = 20;    // tenths of a second
  static constexpr int kCheerPromptRow = 145, kGhostPromptRow = 248, kRhythmPromptRow = 133;
  // The arena shrink.
  static constexpr float kShrinkEdge = 3.0f;       // where a squeezed centre edge ends
  static constexpr float kEndWallTravel = 3.0f;    // how far an end wall slides in
  static constexpr float kPillarLanding = -6.95f;  // arena local: just into the ground
  static constexpr float kDangerZoneShare = 0.6f;

  // The scene's display; none before one is made.
  static CInGameUILayer* instance();

  ViewInGameUILayer* m_view = nullptr;
  int m_speed_old = 1;
  int m_fallPillerState = 0;
  int beforMoveIdx = 0;
  std::optional<glm::vec3> defaultEndAreaPos;
  bool m_isSuperOuenMode = false;
  float m_yureiTapRate = kDefaultGhostTapRate;
  bool m_canPushBySeq = true;
  // The rhythm game played while down with super-cheer on; none leaves plain tapping.
  InMatchCheerGame* m_cheerGame = nullptr;
  // The red veil over the field as time runs short, and the two weather effects; either may be
  // missing.
  engine::Ref<engine::SpriteRenderer> m_bgRedImg;
  std::array<engine::Ref<engine::Object>, 2> m_envParticles;

  void Init();
  void Open() override;
  void Close() override;

  // ---- time, level, sides
  void SetRemainTime(int _time, int _speed);
  // The 60-second match starts with the red veil half up; longer ones are left alone.
  void SetMiddleTimeView(int _startTime);
  // Living members of each side: team 1 the left half, team 0 the right.
  void SetTeamCounts(int team0, int team1);
  void ShowCenterText(int _id, float _time, bool _isFast);
  void SetBattleModeText(bool _isFriendBattle, bool classic, bool noHelmet);

  // ---- own character
  void UpdateLifeUI(int _num);
  void UpdateLifeUIByHP(int _hp);
  void UpdateShieldUI(int _num, int _fromNum);
  void UpdateStaminaUI(float _per);
  void UpdateSuperUI(float _per);
  void StartStaminaGageHealAnim(float _toValue, float _time, std::function<void()> _compAction = {});
  void StaminaRefleshUIForce();
  void ShowSuperButtonIf();
  void HideSuperButton();
  void OnClick_superBtn();

  // ---- cheering while down
  void ShowOuenBtn();
  void HideOuenBtn();
  void OnClickOuenBtn();
  void OnClickOuenBtnSuper(OUEN_BTN_RESULT _oneResult);
  void OnClickOuenBtnInner(int _gageUpVal);
  void AddOuenGage(CCharaController& _fromChara, int _gageUpVal);
  void ShowReceiveOuenText();
  void ShowYureiExpText();

  // ---- home button, pointer
  void ShowHomeBtn();
  void HideHomeBtn();
  bool IsActiveHomeBtn() const;
  void ShowPositionEffect();
  // The own mark's jumps, then the guide line or the mark for the match, then the ring goes.
  void PointOutOwnMark(const engine::Ref<CCharaController>& chara);

  // ---- arena shrink (InGameArenaShrink.cpp)
  engine::Routine StartFallPillerCol(int _nextPillerState);
  void ValueTo(int _targetId, float _valu, float _time);
  void HideDangerMarks();
  engine::Object* GetCenterPiller(int _idx);
  // The side the first stage squeezes: 0 left when team 1 has more living members, else 1.
  static int FirstShrinkSide(int livingTeam0, int livingTeam1) { return livingTeam1 > livingTeam0 ? 0 : 1; }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ViewInGameUILayer* View();
  bool RhythmGameTakesTaps() const;
  void ResetArena();
  void PutArenaBack();
  void RestArena();
  void SlideEndWall(int side);
  void PlaySE(CAudioManager::ID_SE id, float volume) const;
  void FadeRedVeil(float alpha) const;

  engine::Sequence m_showCenterSeq;
  engine::Tween m_staminaGageTweener;
  engine::Sequence m_receiveOuenSeq;
  engine::Tween m_dangerZoneTween;
  engine::RoutineHandle m_shrink;
};

}  // namespace game
