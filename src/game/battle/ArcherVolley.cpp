// The archer's super attack: three arrows, 0.3 s apart, each landing further than the last.
#include "engine/routine/Routine.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaSoldier_archer.h"
#include "game/battle/CharaAnimStates.h"
#include "game/battle/Tuning.h"

namespace game {
namespace {

using W = CWeaponInfoManager;

constexpr int kVolleyArrows = 3;
constexpr float kVolleyGap = 0.3f;
constexpr float kVolleyLock = 1.0f;
constexpr float kVolleyRecoilPause = 0.3f;

}  // namespace

// Stopping the routines first ends a volley still in progress, so two never overlap. speedX10 goes
// to the base class alone; the routine works out its own flight time.
void CCharaSoldier_archer::StartSuperAttackStart(float posX, int team, int ownerId, W::TYPE_WEAPON weaponType, int additionalVal,
                                                 int level, int speedX10) {
  StopAllRoutines();
  CCharaBase::StartSuperAttackStart(posX, team, ownerId, weaponType, additionalVal, level, speedX10);
  StartRoutine(StartSuperAttackStartCol(posX, team, ownerId, weaponType, additionalVal, level));
}

engine::Routine CCharaSoldier_archer::StartSuperAttackStartCol(float posX, int team, int ownerId, W::TYPE_WEAPON weaponType,
                                                               int additionalVal, int level) {
  // Stays set until the last line of the routine, through all of its waits.
  m_isCanNotChangeMotion = true;
  const CGameManager* gm = CGameManager::instance;
  float flight = gm ? gm->GetArrowSpeed(false) : 0.0f;
  if (weaponType == W::ARROW_POWER_BOW) {
    // The code tells CreateArrowAndShot to keep the flight time set here; otherwise it would read
    // additionalVal as a charge and work out another.
    additionalVal = kSuperVolleyCode;
    flight = tuning::Scaled(MASTER_DATA_KEY::S2_SPEED_POWER_SUPER, tuning::kHundredths);
  }
  CCharaController& chara = Controller();
  engine::Ref<CCharaController> con = m_charaCon;
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  chara.m_canAttack_time = false;
  // Both locks are released by delayed calls, not by this routine, so stopping the routine does
  // not leave the archer locked. They last 1.0 second, a little longer than the three gaps of 0.3
  // below.
  tweens.DelayedCall(kVolleyLock, [con] { con->SetCanAttackTimeTrue(); }, con);
  chara.m_cannotMove = true;
  tweens.DelayedCall(kVolleyLock, [con] { con->m_cannotMove = false; }, con);
  chara.TurnForEnemy();
  chara.ForceAnimStart(CCharaController::SUPER_ATTACK, 0.1f);
  co_await engine::NextFrame();
  Recoil(kVolleyArrows, kVolleyRecoilPause);
  const int margin = weaponType == W::ARROW_BIG_BOW ? 2 * tuning::Value(MASTER_DATA_KEY::S2_MARGINE_ARROW_SUPER_ATK_BIG)
                                                    : 2 * tuning::Value(MASTER_DATA_KEY::MARGINE_ARROW_SUPER_ATK);
  for (int k = 0; k < kVolleyArrows; ++k) {
    if (k > 0) co_await engine::Seconds(kVolleyGap);
    // Arrows leave at 0, 0.3 and 0.6 seconds with margins 0, margin and 2 * margin. A setting of 3
    // makes margin 6, so they get 0, 6 and 12.
    CreateArrowAndShot(posX, team, flight, ownerId, k * margin, weaponType, additionalVal, level);
  }
  co_await engine::Seconds(kVolleyGap);
  Controller().StartAnim("IDLE");
  m_isCanNotChangeMotion = false;
}

}  // namespace game
