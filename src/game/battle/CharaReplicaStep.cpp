// The replica step, on every device: a character faces the way it moves, and a copy of a
// character owned elsewhere shows running and holding from what arrives.
#include <cmath>

#include "engine/core/Log.h"
#include "game/battle/CCharaBase.h"
#include "game/battle/CCharaController.h"

namespace game {
namespace {

constexpr float kLeastMove = 0.01f;  // less than this a step is standing still

}  // namespace

void CCharaController::UpdateAllChara() {
  if (!m_isMine) {
    if (m_inputState == HOLD) {
      StartAnim("ARROW_HOLD");
      if (m_status && m_status->m_equipWeaponType == CWeaponInfoManager::ARROW_POWER_BOW) PowerBowAction(false);
    } else {
      StopHold();
    }
  }
  const float x = GetObject().LocalPosition().x;
  const float dx = std::abs(m_oldPos.x - x);
  CCharaBase* soldier = Soldier();
  if (dx < kLeastMove || (soldier && soldier->m_cannotForceRot)) return;
  const bool fixedFacing = m_status && (m_status->m_soldierType == CCharaStatus::SHIELD ||
                                        m_status->m_equipWeaponType == CWeaponInfoManager::ARROW_STEP_BOW);
  if (fixedFacing && IsMostEnd()) return;

  m_isRight = m_oldPos.x < x;
  if (m_isRight != m_isRight_old) {
    TurnTo(m_isRight);
    m_inputState = m_isRight ? RIGHT : LEFT;
    engine::log::Info("強制回転が入った old , now" + std::to_string(m_oldPos.x) + ":" + std::to_string(x));
  }
  m_isRight_old = m_isRight;
  if (!m_isMine && !(soldier && soldier->m_isCanNotChangeMotion) && m_inputState != HOLD) {
    StartAnim("RUN");
    if (soldier) soldier->EndAttackMotion();
    StopHold();
  }
}

}  // namespace game
