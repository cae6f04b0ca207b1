// The owner step: the device that owns a character reads its input, moves it within its half,
// spends stamina, fills the super gauge and decides its attacks.
#include <algorithm>

#include "game/app/CGameManager.h"
#include "game/app/layers/CTutorialLayer.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/CCharaBase.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaCtrlBtn.h"
#include "game/battle/BattleFx.h"

namespace game {
namespace {

constexpr float kFireAtOnce = 999.0f;  // a long hold's release fires without waiting
constexpr float kStepWait = 0.2f;      // the step bow rolls this long after the input stops

bool HasBow(const CCharaStatus* status, CWeaponInfoManager::TYPE_WEAPON bow) {
  return status && status->m_equipWeaponType == bow;
}

}  // namespace

CCharaController::INPUT_STATE CCharaController::GetKeyInputState() const {
  const CCharaCtrlBtn* btn = m_ctrlBtn.TryGet();
  const bool left = btn && btn->IsKeyOn(CCharaCtrlBtn::KEY::LEFT);
  const bool right = btn && btn->IsKeyOn(CCharaCtrlBtn::KEY::RIGHT);
  // Letting go of one button fires the hold; the next step reads the other.
  if (m_inputState == HOLD && (!left || !right)) return NONE;
  if (left && right && m_status && m_status->m_soldierType == CCharaStatus::ARCHER) return HOLD;
  if (right) return RIGHT;
  if (left) return LEFT;
  return NONE;
}

// Outer limits in world space (the arena shrink moves them), the centre limit locally.
void CCharaController::ClampToHalf() {
  const CGameManager* gm = CGameManager::instance;
  if (!gm || !m_status) return;
  engine::Object& o = GetObject();
  const glm::vec3 local = o.LocalPosition();
  const float e = m_status->m_team == 1 ? gm->GetEndPosX_L() : gm->GetEndPosX_R();
  glm::vec3 world = o.Position();
  if (world.x < e || world.x > -e) {
    world.x = std::clamp(world.x, e, -e);
    o.SetPosition(world);
  }
  glm::vec3 p = o.LocalPosition();
  if (m_status->m_team == 1 && local.x > -CGameManager::s_centerEndPosL) {
    p.x = -CGameManager::s_centerEndPosL;
  } else if (m_status->m_team == 0 && local.x < CGameManager::s_centerEndPosR) {
    p.x = CGameManager::s_centerEndPosR;
  } else {
    return;
  }
  o.SetLocalPosition(p);
  m_oldPos = p;
}

void CCharaController::Run(float dir, float dt) {
  engine::Object& o = GetObject();
  glm::vec3 p = o.LocalPosition();
  p.x += dir * dt * m_status->m_speed;
  o.SetLocalPosition(p);
  m_canAttack_move = true;
  m_noPressTimeCnt = 0.0f;
  if (CCharaBase* soldier = Soldier()) soldier->EndAttackMotion();
  m_status->m_stamina -= dt * RATE_STAMINA;
  m_status->m_super = std::min(m_status->m_super + RATE_SUPER * dt, CCharaStatus::kFullSuper);
  if (IsTutorial()) CTutorialLayer::RaiseActionState(dir > 0 ? 1 : 2);
  m_isLastRunToRight = dir > 0 ? 1 : 0;
}

// True when the character attacks in this step.
bool CCharaController::DecideAttackOnRelease(float dt) {
  bool forced = false;
  if (HasBow(m_status.TryGet(), CWeaponInfoManager::ARROW_STEP_BOW)) {
    if (m_inputState_old == HOLD && m_arrowHoldTime <= HOLD_SHOT_TIME) return false;
    if (m_inputState_old == NONE && m_noPressTimeCntForStep < 0.0f) return false;
    if (m_isHoldShot) {
      if (m_canAttack_time) {
        forced = true;
      } else if (!m_isAI) {
        // Let go too soon: the shot fails, and the roll waits until the character runs again.
        if (IsMyCharaNotAI()) battle_fx::PlaySE(battle_fx::SE::OUEN_FAIL, 0.8f);
        m_noPressTimeCntForStep = 0.0f;
        m_canAttack_move = false;
        m_canStep_time = false;
        m_isLastRunToRight = m_isRight ? 1 : 0;
        return false;
      }
      // A bot goes on with the automatic attack, which the cooldown holds back.
    } else if ((m_nextStepNoTime || m_noPressTimeCntForStep > kStepWait) && m_isLastRunToRight != -1) {
      m_nextStepNoTime = false;
      if (m_canStep_time) forced = true;
    } else if (m_noPressTimeCntForStep < 0.0f) {
      m_noPressTimeCntForStep = 0.0f;
    }
  }
  if (forced) return true;
  if (!m_canAttack_move || !m_canAttack_time) return false;
  m_noPressTimeCnt += dt;
  const CCharaBase* soldier = Soldier();
  return m_noPressTimeCnt > (soldier ? soldier->TIME_NO_PRESS : 0.0f);
}

int CCharaController::GetEquipWeaponLevel() const {
  CWeaponInfoManager* weapons = CWeaponInfoManager::instance();
  const CWeaponInfo* weapon = weapons ? weapons->GetEquipWeaponInfo(*this) : nullptr;
  return weapon ? weapon->m_level : m_status->m_weaponLevelAI;
}

void CCharaController::SendAndApplyAttack() {
  m_noPressTimeCnt = 0.0f;
  m_noPressTimeCntForStep = -1.0f;
  m_canAttack_move = false;
  const CGameManager* gm = CGameManager::instance;
  const float flight = gm ? gm->GetArrowSpeed(m_isHoldShot) : 0.0f;
  AttackInfo info;
  info.id = m_myId;
  info.arrowSpeed = static_cast<int>(flight * 10.0f);
  info.pos = GetObject().LocalPosition().x;
  info.isHoldShot = m_isHoldShot ? 1 : 0;
  info._weaponType = m_status->m_equipWeaponType;
  info._additionalVal = CWeaponInfoManager::GetAdditionalVal(*this);
  info._level = GetEquipWeaponLevel();
  info.isToRightAttack = m_isLastRunToRight == 1;
  BattleCalls::Current().SendStartAttack(info);
  m_nextStepNoTime = true;
  // The own character acts at once; a bot acts when its call comes back.
  if (IsMyCharaNotAI())
    Attack(info.arrowSpeed, info.pos, m_status->m_team, m_isHoldShot, info.id, info._weaponType, info._additionalVal, info._level,
           info.isToRightAttack);
}

void CCharaController::UpdateMyChara() {
  ClampToHalf();
  if (m_cannotMove || m_staminaOut || !m_status) return;
  if (!m_isAI) m_inputState = GetKeyInputState();
  const float dt = GetTime().deltaTime;
  if (m_inputState == NONE && m_noPressTimeCntForStep >= 0.0f)
    m_noPressTimeCntForStep += dt;
  else
    m_noPressTimeCntForStep = -1.0f;

  const char* anim = nullptr;
  switch (m_inputState) {
    case RIGHT:
    case LEFT:
      Run(m_inputState == RIGHT ? 1.0f : -1.0f, dt);
      anim = "RUN";
      break;
    case HOLD:
      TurnForEnemy();
      m_canAttack_move = true;
      if (m_inputState_old != HOLD) BattleCalls::Current().SendArrowHold(m_myId);
      if (m_arrowHoldTime >= HOLD_SHOT_TIME) m_noPressTimeCnt = kFireAtOnce;
      if (IsTutorial()) CTutorialLayer::RaiseActionState(3);
      m_isLastRunToRight = -1;
      anim = "ARROW_HOLD";
      break;
    case NONE:
      if (DecideAttackOnRelease(dt))
        SendAndApplyAttack();
      else if (const CCharaBase* soldier = Soldier(); !soldier || !soldier->HoldsOwnPose())
        anim = "IDLE";
      break;
  }

  if (m_inputState == HOLD) {
    if (IsMyCharaNotAI() && HasBow(m_status.TryGet(), CWeaponInfoManager::ARROW_STEP_BOW) && m_canAttack_time && !m_isHoldShot)
      battle_fx::PlaySE(battle_fx::SE::PIN, 0.7f);
    m_isHoldShot = true;
    m_arrowHoldTime += dt;
    PowerBowAction(IsMyCharaNotAI());
  } else {
    StopHold();
  }
  m_inputState_old = m_inputState;
  if (m_status->m_stamina <= 0.0f) {
    StaminaOutFuncMyChara(-1);
    return;
  }
  if (anim) StartAnim(anim);
  SetMyCharaZPos();
}

}  // namespace game
