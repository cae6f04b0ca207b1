// Tiredness, holds and the power bow's charge shake.
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CCharaBase.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CYurei.h"
#include "game/battle/YureiManager.h"

namespace game {
namespace {

// Used only when the tired pose starts; the two shake values below feed the power bow's loop,
// whose length also sets how often the charge sound is checked.
constexpr float kDownFade = 0.1f;
constexpr float kShakeSeconds = 0.2f;
constexpr engine::ShakeSettings kChargeShake{.strength = 10.0f, .vibrato = 30.0f, .randomness = 90.0f, .fadeOut = true};
constexpr float kChargeSoundVolume = 0.7f;

// The charge sound for how far the hold has got: full, half, a fifth, or none yet.
int ChargeSound(float held) {
  const float full = CWeaponInfoManager::MAX_TIME_POWER_BOW;
  // Tested from the longest hold down, so the first match wins. With a full time of 2 seconds, 1.7
  // gives PIN, 1.2 gives BUN2, 0.5 gives BUN3 and 0.3 gives no sound.
  if (held >= 0.8f * full) return static_cast<int>(battle_fx::SE::PIN);
  if (held >= 0.5f * full) return static_cast<int>(battle_fx::SE::BUN2);
  if (held >= 0.2f * full) return static_cast<int>(battle_fx::SE::BUN3);
  return -1;
}

}  // namespace

// An id below zero means no ghost caused it, as when UpdateMyChara finds the stamina used up. The
// ghost is looked up only to tell StaminaOutAction whether one struck; if it is gone the character
// still tires, without the hit sound.
void CCharaController::StaminaOutFuncMyChara(int yureiId) {
  BattleCalls::Current().SendStaminaOut({m_myId, static_cast<short>(yureiId)});
  YureiManager* ghosts = yureiId >= 0 ? YureiManager::instance() : nullptr;
  CYurei* ghost = ghosts ? ghosts->FindYurei(yureiId) : nullptr;
  StaminaOutAction(ghost ? &ghost->GetObject() : nullptr);
  // With these three reset, DecideAttackOnRelease refuses the step bow after the tired time until
  // the character has run or held again.
  m_nextStepNoTime = false;
  m_noPressTimeCntForStep = -1.0f;
  m_inputState_old = NONE;
}

void CCharaController::StaminaOutAction(engine::Object* yurei) {
  // A second call while tired changes nothing, so the running timer is not stretched.
  if (m_staminaOut) return;
  ForceAnimStart(TIRED, kDownFade);
  m_staminaOut = true;
  m_canAttack_move = false;
  ChangeCollider(1);
  if (CCharaBase* soldier = Soldier()) soldier->StopShielding();  // a tired soldier's shield is down
  if (yurei) battle_fx::PlaySE(battle_fx::SE::POYON, 0.5f);
  // The tired time is a timer of its own: RefleshStaminaForce ends it early.
  m_tiredTimer.Kill();
  m_tiredTimer = engine::TweenSystem::Of(GetScene()).DelayedCall(TIME_TIRED, [this] { EndTiredness(); }, *this);
}

void CCharaController::EndTiredness() {
  m_staminaOut = false;
  StartAnim("IDLE");
  // Refilled before UpdateMyChara runs past its tired check again; at zero stamina it would send
  // the character straight back into tiredness.
  if (m_status) m_status->m_stamina = CCharaStatus::kFullStamina;
  ChangeCollider(0);
}

// Clears the tired flag first, so that the idle motion plays, and stops the tired timer, which
// would otherwise end a later tiredness early.
void CCharaController::RefleshStaminaForce() {
  m_tiredTimer.Kill();
  EndTiredness();
}

// Runs on each step without a hold, so it must be harmless when nothing was held. UpdateMyChara
// calls it after the attack decision, which still reads the hold flag and time cleared here.
void CCharaController::StopHold() {
  m_isHoldShot = false;
  m_arrowHoldTime = 0.0f;
  if (m_status && m_status->m_equipWeaponType == CWeaponInfoManager::ARROW_POWER_BOW && m_isPowerBowAction) {
    m_isPowerBowAction = false;
    StopBodyShake();
  }
}

void CCharaController::PowerBowAction(bool isMine) {
  if (!m_status || m_status->m_equipWeaponType != CWeaponInfoManager::ARROW_POWER_BOW) return;
  engine::Object* model = m_inModel.TryGet();
  if (!model) return;
  // The first held step builds the loop; later ones only watch for full charge. The flag stays set
  // once the shake has stopped, so it cannot start again before StopHold clears it.
  if (m_isPowerBowAction) {
    if (isMine && m_arrowHoldTime >= CWeaponInfoManager::MAX_TIME_POWER_BOW) StopBodyShake();
    return;
  }
  m_isPowerBowAction = true;
  m_powerBowSeq.Kill();
  m_lastChargeSound = -1;
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  m_powerBowSeq = tweens.NewSequence(*this);
  m_powerBowSeq.Append(tweens.ShakeRotation(model, kShakeSeconds, kChargeShake));
  if (isMine)
    m_powerBowSeq.AppendCallback(
        [this] {
          const int sound = ChargeSound(m_arrowHoldTime);
          // The callback comes round after each 0.2 second shake, so a sound is played only when
          // the charge has reached a new stage.
          if (sound < 0 || sound == m_lastChargeSound) return;
          m_lastChargeSound = sound;
          battle_fx::PlaySE(static_cast<battle_fx::SE>(sound), kChargeSoundVolume);
        },
        *this);
  m_powerBowSeq.SetLoops(engine::kInfiniteLoops);
  m_powerBowStartRot = model->LocalEuler();
  m_powerBowStartPos = model->LocalPosition();
}

void CCharaController::StopBodyShake() {
  // After a stop at full charge the sequence is no longer active, so the later call from StopHold
  // leaves the model's pose alone.
  if (!m_powerBowSeq.IsActive()) return;
  m_powerBowSeq.Kill();
  if (engine::Object* model = m_inModel.TryGet()) {
    model->SetLocalEuler(m_powerBowStartRot);
    model->SetLocalPosition(m_powerBowStartPos);
  }
}

}  // namespace game
