// The in-match display's two buttons that act on the match: the super button while the own
// character can fire one, and the cheer button while it is down.
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityGuard.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/CCharaBase.h"
#include "game/battle/CCharaController.h"
#include "game/data/CWeaponInfoManager.h"
#include "game/data/SaveLoad.h"
#include "game/screens/CInGameUILayer.h"

namespace game {
namespace {

constexpr int kShieldSoldier = 1;
constexpr float kSuperIn = 0.2f, kSuperInRate = 1.5f, kSuperOut = 0.2f;
constexpr float kTapVolume = 0.4f, kBurstVolume = 0.6f;
constexpr float kBurstScale = 5.0f, kBurstTime = 0.2f, kCircleGrow = 0.1f;
constexpr int kRhythmBase = 15, kRhythmStep = 5;  // GOOD 20, GREAT 25, JUST 30
constexpr float kBlinkFade = 0.2f, kBlinkStay = 0.4f;
constexpr int kBlinks = 2;

CCharaController* OwnChara() {
  return CGameManager::instance ? CGameManager::instance->m_myCharaInfo.TryGet() : nullptr;
}

// An archer can always fire its super; a shield soldier only with its shield up.
bool CanHoldSuper(const CCharaController& chara) {
  if (chara.m_status->m_soldierType != kShieldSoldier) return true;
  const CCharaBase* soldier = chara.Soldier();
  return soldier && soldier->IsShielding();
}

bool GhostSystemOn() { return CGameManager::instance && CGameManager::instance->m_isYureiSystem; }

}  // namespace

// Taps go to the rhythm game only while there is one to play: without it, plain taps still cheer.
bool CInGameUILayer::RhythmGameTakesTaps() const { return !GhostSystemOn() && m_isSuperOuenMode && m_cheerGame; }

namespace {

engine::TweenSystem* TweensNear(const engine::Object& o) {
  return o.InScene() ? o.GetScene()->GetService<engine::TweenSystem>() : nullptr;
}

}  // namespace

void CInGameUILayer::ShowSuperButtonIf() {
  ViewInGameUILayer* view = m_view;
  engine::Object* button = view ? view->SuperButton() : nullptr;
  CCharaController* own = OwnChara();
  // A button already showing returns here, so repeated calls don't restart its pop-in. The super
  // gauge is not looked at; the click checks it.
  if (!button || button->ActiveSelf() || !own || !own->IsAlive() || !CanHoldSuper(*own)) return;
  GameUtility::Boyon(button, kSuperIn, kSuperInRate, 0.0f, 0.0f, 1.0f);
}

void CInGameUILayer::HideSuperButton() {
  engine::Object* button = m_view ? m_view->SuperButton() : nullptr;
  if (button && button->ActiveSelf()) GameUtility::Shun(button, kSuperOut, 0.0f, true);
}

// The own super acts at once, then goes to every device.
void CInGameUILayer::OnClick_superBtn() {
  CCharaController* own = OwnChara();
  CCharaStatus* status = own ? own->m_status.TryGet() : nullptr;
  // Everything is checked again at the tap, because the shield, stamina or life may have changed
  // since the button appeared.
  if (!status || status->m_super < CCharaStatus::kFullSuper || !CanHoldSuper(*own) || own->m_staminaOut || status->m_isDeath)
    return;
  if (engine::Object* button = m_view ? m_view->SuperButton() : nullptr) GameUtility::Shun(button, kSuperOut, 0.0f, true);
  const int additional = CWeaponInfoManager::GetAdditionalVal(*own);
  const CWeaponInfo* weapon = CWeaponInfoManager::instance() ? CWeaponInfoManager::instance()->GetEquipWeaponInfo(*own) : nullptr;
  AttackInfo info;
  info.id = own->m_myId;
  info.arrowSpeed = kSuperFlight;
  info.pos = own->GetObject().LocalPosition().x;
  info._weaponType = status->m_equipWeaponType;
  info._additionalVal = additional;
  // Without a weapon entry the level comes from the status's AI weapon level.
  info._level = weapon ? weapon->m_level : status->m_weaponLevelAI;
  // The local attack gets the same position, weapon, extra value, level and flight as the message
  // sent next, so the other devices are told of the very shot fired here.
  own->SuperAttack(info.pos, status->m_team, info.id, &own->GetObject(), info._weaponType, additional, info._level, kSuperFlight);
  BattleCalls::Current().SendStartSuperAttack(info);
}

// ---- cheering while down

void CInGameUILayer::ShowOuenBtn() {
  ViewInGameUILayer* view = m_view;
  if (!view) return;
  if (view->m_ouenBtn) view->m_ouenBtn->SetActive(true);
  const bool ghosts = GhostSystemOn();
  if (view->m_yureiExpText) view->m_yureiExpText->SetActive(ghosts);
  // The ghost or plain prompt is only the starting choice. RhythmGameTakesTaps is false under the
  // ghost system, so the rhythm prompt can replace the plain one but not the ghost one, and a true
  // result also guarantees that m_cheerGame is set.
  int prompt = ghosts ? kGhostPromptRow : kCheerPromptRow;
  if (RhythmGameTakesTaps()) {
    m_cheerGame->StartInMatch();
    prompt = kRhythmPromptRow;
  }
  if (CLocalization* words = view->m_ouenPromptText.TryGet()) {
    // The id must be set before Localize, which takes no argument.
    words->m_textId = prompt;
    words->Localize();
  }
  if (FuwaFuwaShun* float_ = view->m_ouenFuwashun.TryGet()) {
    float_->GetObject().SetActive(true);
    float_->StartFuwafuwa();
  }
}

void CInGameUILayer::HideOuenBtn() {
  if (m_view && m_view->m_ouenBtn) m_view->m_ouenBtn->SetActive(false);
  // The condition is worked out afresh here, so the rhythm game is ended only if it still holds as
  // it did when the button was shown.
  if (RhythmGameTakesTaps()) m_cheerGame->EndInMatch();
}

void CInGameUILayer::OnClickOuenBtn() {
  // This and OnClickOuenBtnSuper test the same condition the opposite way round, so one cheer
  // can't be counted by both.
  if (RhythmGameTakesTaps()) return;
  PlaySE(CAudioManager::ID_SE::PI, kTapVolume);
  OnClickOuenBtnInner(kCheerTap);
}

void CInGameUILayer::OnClickOuenBtnSuper(OUEN_BTN_RESULT _oneResult) {
  if (!RhythmGameTakesTaps()) return;
  const int result = static_cast<int>(_oneResult);
  // A GREAT has the value 2 and gives 5 * 2 + 15 = 25. A BAD adds nothing but still goes on to the
  // inner step, so it takes the tap lock like a hit.
  OnClickOuenBtnInner(_oneResult == OUEN_BTN_RESULT::BAD ? 0 : kRhythmStep * result + kRhythmBase);
}

void CInGameUILayer::OnClickOuenBtnInner(int _gageUpVal) {
  CGameManager* root = CGameManager::instance;
  CCharaController* own = OwnChara();
  // Cheering needs a running match and an own character that is down. A tap made while the lock is
  // on is dropped, not kept for later.
  if (!root || !root->IsGamePlaying() || !own || own->IsAlive() || !GameUtility::CanPushBtn(kCheerKey)) return;
  root->StartRoutine(GameUtility::BtnGardCol(kCheerKey, kCheerLockSeconds));
  AddOuenGage(*own, _gageUpVal);
}

// Adds to one character's cheer gauge and, when it fills, sends the cheer. Bots go through here as
// well, but the circle, the sound and the pause are for a human's gauge. m_canPushBySeq belongs to
// the display, so while it is false no character's gauge rises.
void CInGameUILayer::AddOuenGage(CCharaController& _fromChara, int _gageUpVal) {
  CCharaStatus* status = _fromChara.m_status.TryGet();
  if (!m_canPushBySeq || !status) return;
  const bool ghosts = GhostSystemOn();
  // The cast drops the fraction: a tap worth 5 at a rate of 0.5 adds 2.
  if (ghosts) _gageUpVal = static_cast<int>(m_yureiTapRate * static_cast<float>(_gageUpVal));
  status->m_ouenGage += static_cast<float>(_gageUpVal);
  const bool human = !_fromChara.m_isAI;
  engine::Ref<engine::AlphaGroup> circle = m_view ? m_view->m_ouenCircle : engine::Ref<engine::AlphaGroup>();
  engine::TweenSystem* tweens = TweensNear(GetObject());
  if (status->m_ouenGage < kFullCheer) {
    // The circle's scale is the filled share of the gauge, so a half-full gauge shows it at 0.5.
    if (human && circle && tweens) tweens->Scale(&circle->GetObject(), status->m_ouenGage / kFullCheer, kCircleGrow);
    return;
  }
  // Subtracting instead of setting zero carries the surplus over: a gauge that ends 5 past full
  // starts the next round at 5.
  status->m_ouenGage -= kFullCheer;
  if (human) {
    // Closed before the burst starts, so that taps can't resize the circle while it grows and
    // fades. Each path below must open it again, or cheering stays blocked.
    m_canPushBySeq = false;
    PlaySE(CAudioManager::ID_SE::SEND_POWER, kBurstVolume);
    if (circle && tweens) {
      engine::Ref<engine::Component> self(this);
      tweens->NewSequence(self)
          .Append(tweens->Scale(&circle->GetObject(), kBurstScale, kBurstTime))
          .Join(tweens->Float(circle, [circle] { return circle ? circle->alpha : 0.0f; },
                              [circle](float a) { if (circle) circle->alpha = a; }, 0.0f, kBurstTime))
          .AppendCallback(
              [this, circle] {
                if (circle) {
                  // Back to an empty, opaque circle for the next round. A carried surplus becomes
                  // visible with the next tap, which scales to the whole share.
                  circle->GetObject().SetLocalScale(0.0f);
                  circle->alpha = 1.0f;
                }
                // Outside the check on the circle, so the gauge opens again even if the circle is
                // gone by now.
                m_canPushBySeq = true;
              },
              self);
    } else {
      m_canPushBySeq = true;  // nothing to play: the gauge takes taps again at once
    }
  }
  // Under the ghost system a full gauge also asks for the character's rebirth, sent ahead of the
  // cheer itself, and a human's cheer button goes away.
  if (ghosts) {
    BattleCalls::Current().SendRebornYurei(_fromChara.m_myId);
    if (human) HideOuenBtn();
  }
  BattleCalls::Current().SendOuen({.teamId = status->m_team, .id = _fromChara.m_myId, .isBot = _fromChara.m_isAI});
}

void CInGameUILayer::ShowReceiveOuenText() {
  engine::Ref<engine::AlphaGroup> group = m_view ? m_view->m_receiveOuenText : engine::Ref<engine::AlphaGroup>();
  engine::TweenSystem* tweens = TweensNear(GetObject());
  if (!group || !tweens) return;
  // A notice still blinking is stopped first, so that two sequences don't drive the same alpha.
  m_receiveOuenSeq.Kill();
  group->alpha = 0.0f;
  group->GetObject().SetActive(true);
  auto fade = [&](float to) {
    // The inner lambdas hold their own copy of the group because they run after this call has
    // returned.
    return tweens->Float(group, [group] { return group ? group->alpha : 0.0f; }, [group](float a) { if (group) group->alpha = a; },
                         to, kBlinkFade);
  };
  m_receiveOuenSeq = tweens->NewSequence(group);
  // One blink lasts 0.2 + 0.4 + 0.2 = 0.8 seconds, the two together 1.6. The group ends at alpha 0
  // but stays active.
  for (int i = 0; i < kBlinks; ++i) m_receiveOuenSeq.Append(fade(1.0f)).AppendInterval(kBlinkStay).Append(fade(0.0f));
}

void CInGameUILayer::ShowYureiExpText() {
  if (m_view && m_view->m_yureiExpText) m_view->m_yureiExpText->SetActive(GhostSystemOn());
}

}  // namespace game
