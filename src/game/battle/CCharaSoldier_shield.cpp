/*
 * Moves a soldier between a raised shield, a lowered one and a broken one under repair. Attack
 * starts ShieldUpCol or FixShieldCol, and EndAttackMotion leaves either state. While m_isFixing is
 * set, OnFixedStep adds to m_fixRate until the repair is full; RenewShield then restores the
 * shield and, except for the own player, attacks again to raise it. SetShield has to run before a
 * raise, because it records the two poses the tweens go to.
 */
#include "game/battle/CCharaSoldier_shield.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CShield.h"
#include "game/battle/ShieldRules.h"

namespace game {
namespace {

using W = CWeaponInfoManager;

constexpr int kStandingColliders = 0, kRepairColliders = 2;
constexpr float kPoseFade = 0.1f;

}  // namespace

// ---- the hammer mark

void CHanmerMark::StartHanmerAnim() {
  // Ends a swing already running, so two sequences never turn the same mark, and hides the mark
  // for the first pause. One round takes 0.5 + 0.2 + 0.3 = 1 second.
  StopAnim();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<engine::Object> mark(&GetObject());
  seq = tweens.NewSequence(*this);
  seq.AppendInterval(kPause)
      .AppendCallback([this] { GetObject().SetActive(true); }, *this)
      .Append(tweens.RotateTo(mark, kSwing, kDown).SetEase(engine::Ease::Linear))
      .Append(tweens.RotateTo(mark, glm::vec3(0.0f), kUp).SetEase(engine::Ease::Linear))
      .SetLoops(engine::kInfiniteLoops);
}

void CHanmerMark::StopAnim() {
  if (seq.IsActive()) seq.Kill();
  GetObject().SetActive(false);
}

// ---- set-up

void CCharaSoldier_shield::SetShield(CShield& shield) {
  m_shield = shield;
  engine::Object& o = shield.GetObject();
  // The pose the shield arrives in counts as the raised one, so it is read before the rest turn is
  // applied. Both positions are equal here; raising and lowering differ in rotation.
  m_shieldUpPos = m_shieldDefaultPos = o.LocalPosition();
  m_shieldUpRot = o.LocalEuler();
  m_shieldDefaultRot = m_shieldUpRot + shield.m_restTurn;
  o.SetLocalEuler(m_shieldDefaultRot);
  shield.Init();
}

void CCharaSoldier_shield::Init() {
  CCharaBase::Init();
  TIME_NO_PRESS = 0.0f;
  if (CShield* shield = Shield()) shield->Init();
  m_fixRate = 0.0f;
  StopHammer();
  CCharaController* chara = m_charaCon.TryGet();
  if (!chara) return;
  chara->ChangeCollider(kStandingColliders);
  if (CCharaStatus* status = chara->m_status.TryGet()) {
    status->m_speed = SPEED_CHARA_WITH_SHIELD;
    // The rate comes from the equipped weapon, so the weapon has to be in the status before Init
    // runs.
    SPEED_FIX = shield_rules::RepairPerSecond(status->m_equipWeaponType);
  }
}

void CCharaSoldier_shield::StopHammer() {
  if (CHanmerMark* mark = m_reparingMark.TryGet()) mark->StopAnim();
}

// ---- raise, lower, repair

void CCharaSoldier_shield::Attack(int, float, int, bool, int, W::TYPE_WEAPON, int, int, bool) {
  engine::log::Info("盾兵のAttack呼ばれた");
  // The old routine would still end its own motion lock: with a second attack 0.3 seconds into the
  // wait, it would unlock the new pose after about 0.2 seconds instead of 0.5.
  StopRoutine(m_attackCol);
  const CShield* shield = Shield();
  m_attackCol = StartRoutine(shield && shield->IsActive() ? ShieldUpCol() : FixShieldCol());
}

engine::Routine CCharaSoldier_shield::ShieldUpCol() {
  m_isCanNotChangeMotion = true;
  m_isShielding = true;
  Controller().ForceAnimStart(CCharaController::SHIELD, kPoseFade);
  co_await engine::NextFrame();
  if (CShield* shield = Shield()) {
    engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
    const engine::Ref<engine::Object> o(&shield->GetObject());
    // A lowering tween may still be running and would pull against the raise.
    tweens.KillAllOf(o);
    const bool facingRight = Controller().m_isRight;
    const glm::vec3 lean{0.0f, 0.0f, facingRight ? shield->m_raisedLean : -shield->m_raisedLean};
    tweens.MoveLocal(o, m_shieldUpPos, kRaiseSeconds).SetEase(engine::Ease::Linear);
    tweens.RotateTo(o, m_shieldUpRot + lean, kRaiseSeconds).SetEase(engine::Ease::Linear);
  }
  battle_fx::PlaySE(battle_fx::SE::ZUN, 0.5f);
  co_await engine::Seconds(kMotionLock);
  m_isCanNotChangeMotion = false;
}

engine::Routine CCharaSoldier_shield::FixShieldCol() {
  if (CShield* shield = Shield(); shield && shield->GetObject().ActiveSelf()) shield->GetObject().SetActive(false);
  m_isShielding = false;
  m_isCanNotChangeMotion = true;
  // m_fixRate is not cleared here, so a repair resumes: 3 seconds at a rate of 20 leave 60, and
  // the next stop counts on from there.
  m_isFixing = true;
  if (CHanmerMark* mark = m_reparingMark.TryGet()) mark->StartHanmerAnim();
  CCharaController& chara = Controller();
  chara.ChangeCollider(kRepairColliders);
  chara.ForceAnimStart(CCharaController::FIX_SHIELD, kPoseFade);
  co_await engine::NextFrame();
  co_await engine::Seconds(kMotionLock);
  m_isCanNotChangeMotion = false;
}

void CCharaSoldier_shield::EndAttackMotion() {
  if (CShield* shield = Shield()) {
    engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
    const engine::Ref<engine::Object> o(&shield->GetObject());
    tweens.KillAllOf(o);
    tweens.MoveLocal(o, m_shieldDefaultPos, kLowerSeconds).SetEase(engine::Ease::Linear);
    tweens.RotateTo(o, m_shieldDefaultRot, kLowerSeconds).SetEase(engine::Ease::Linear);
  }
  m_isShielding = false;
  StopHammer();
  Controller().ChangeCollider(kStandingColliders);
  m_isFixing = false;
}

// Only standing time counts: running clears m_isFixing until the next stop restarts the repair,
// and a tired soldier's repair waits. The owning device alone announces the renewal.
void CCharaSoldier_shield::OnFixedStep() {
  CCharaController* chara = m_charaCon.TryGet();
  if (!m_isFixing || !chara || !chara->IsAlive() || chara->m_staminaOut) return;
  m_fixRate += GetTime().deltaTime * SPEED_FIX;
  if (m_fixRate < shield_rules::kFullRepair) return;
  // Cleared before the announcement, so the next steps return early and the renewal is sent once.
  // A bot's shield is not renewed here; only the call goes out for it.
  m_isFixing = false;
  if (!chara->m_isMine) return;  // a copy waits for its owner's renewal
  if (!chara->m_isAI) RenewShield();
  BattleCalls::Current().SendRenewShield(chara->m_myId);
}

void CCharaSoldier_shield::Die() {
  // A raise still waiting for its next frame would otherwise move the shield and play its sound
  // after death.
  StopRoutine(m_attackCol);
  m_isShielding = false;
  m_isFixing = false;
  if (CShield* shield = Shield()) shield->GetObject().SetActive(false);
  StopHammer();
  if (CCharaController* chara = m_charaCon.TryGet()) chara->ChangeCollider(kStandingColliders);
}

// Attack chooses raise or repair by the shield's state, so the shield is shown and initialised
// before the attack at the end. Zeroing m_fixRate makes the next repair start from nothing.
void CCharaSoldier_shield::RenewShield() {
  CCharaController& chara = Controller();
  StopHammer();
  chara.ChangeCollider(kStandingColliders);
  if (CShield* shield = Shield()) {
    shield->GetObject().SetActive(true);
    shield->Init();
  }
  m_fixRate = 0.0f;
  m_isFixing = false;
  if (chara.m_status) chara.m_status->m_speed = SPEED_CHARA_WITH_SHIELD;
  chara.m_canAttack_move = true;
  if (chara.IsOwnPlayer()) return;  // the player's own raises it at the next stop
  const int team = chara.m_status ? chara.m_status->m_team : 0;
  const W::TYPE_WEAPON weapon = chara.m_status ? chara.m_status->m_equipWeaponType : W::SHIELD_NORMAL;
  chara.Attack(0, chara.GetObject().LocalPosition().x, team, false, chara.m_myId, weapon, 0, 0, chara.m_isLastRunToRight == 1);
}

}  // namespace game
