/*
 * Carries out the archer's attacks as routines: a shot that turns, launches and may recoil, or the
 * step bow's roll. Init picks speed and lock times for the equipped bow, and the routines use
 * them. Each routine closes flags on the controller at its start and leaves delayed calls to open
 * them again, so the locks run on their own clocks, not on the routine's end.
 */
#include "game/battle/CCharaSoldier_archer.h"

#include <algorithm>

#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CCharaController.h"
#include "game/battle/Tuning.h"

namespace game {
namespace {

using W = CWeaponInfoManager;

constexpr float kMotionSeconds = 0.5f;
constexpr float kStepShotReady = 0.2f;
constexpr float kRecoilStep = 0.15f, kRecoilMove = 0.05f, kRecoilPause = 0.1f;
constexpr float kRollInvincible = 0.3f;
constexpr glm::vec3 kRollDustAt{1.18f, 0.57f, 0.0f};
constexpr float kRollDustSeconds = 0.5f;

}  // namespace

void CCharaSoldier_archer::Init() {
  CCharaBase::Init();
  TIME_NO_PRESS = kArcherNoPress;
  CCharaController* chara = m_charaCon.TryGet();
  CCharaStatus* status = chara ? chara->m_status.TryGet() : nullptr;
  // Without a status only the no-press time is set; speed and lock times wait for an Init that
  // finds one.
  if (!status) return;
  switch (status->m_equipWeaponType) {
    case W::ARROW_STEP_BOW:
      status->m_speed = static_cast<float>(tuning::Value(MASTER_DATA_KEY::S2_SPEED_FAILY) * 2) / tuning::kHundredths +
                        CCharaStatus::DEFAULT_SPEED_ARCHER;
      TIME_CAN_NOT_MOVE = 0.2f;
      TIME_CAN_NOT_MOVE_HOLD = tuning::Scaled(MASTER_DATA_KEY::S2_TIME_CAN_NOT_MOVE_HOLD_STEP, tuning::kHundredths);
      TIME_FOR_SHOT_BY_ONE_LEVEL_STEP = tuning::Scaled(MASTER_DATA_KEY::S2_TIME_FOR_SHOT_STEP_BY_LEVEL, tuning::kHundredths);
      MARGINE_STEP = tuning::Scaled(MASTER_DATA_KEY::S2_MARGINE_STEP, tuning::kHundredths);
      break;
    case W::ARROW_POWER_BOW:
      status->m_speed = CCharaStatus::DEFAULT_SPEED_ARCHER;
      TIME_CAN_NOT_MOVE_HOLD = tuning::Scaled(MASTER_DATA_KEY::S2_TIME_CAN_NOT_MOVE_HOLD_POWER, tuning::kHundredths);
      break;
    default:
      status->m_speed = CCharaStatus::DEFAULT_SPEED_ARCHER;
      // Both locks last as long as the attack motion, so a held and a plain shot stop the
      // character equally long.
      TIME_CAN_NOT_MOVE = TIME_CAN_NOT_MOVE_HOLD = kMotionSeconds;
      TIME_FOR_SHOT_BY_ONE_LEVEL_STEP = 0.05f;
      MARGINE_STEP = 0.5f;
      break;
  }
}

void CCharaSoldier_archer::Attack(int speedX10, float posX, int team, bool isHoldShot, int ownerId, W::TYPE_WEAPON weaponType,
                                  int additionalVal, int level, bool isRightAttack) {
  // Only an unheld step bow attack rolls, and it launches no arrow; it uses just the direction and
  // the level. A held step bow and the other weapons shoot and ignore the direction.
  if (weaponType == W::ARROW_STEP_BOW && !isHoldShot)
    StartRoutine(StepAttackCol(isRightAttack, level));
  else
    StartRoutine(StartAttackCol(speedX10, posX, team, isHoldShot, ownerId, weaponType, additionalVal, level));
}

// Moves the character off the enemy and down and back, `times` times, after a first pause, then
// puts it back at its height. A character that dies meanwhile belongs to its death flight: the
// recoil stops before its next move.
void CCharaSoldier_archer::Recoil(int times, float firstPause) {
  CCharaController& chara = Controller();
  engine::Object& o = chara.GetObject();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  // Team 0 faces left, so away from the enemy is +x for it and -x for the other team.
  const float away = chara.m_status && chara.m_status->m_team == 0 ? kRecoilStep : -kRecoilStep;
  const glm::vec3 kick{away, -kRecoilStep, 0.0f};
  const float restY = o.LocalPosition().y;
  m_cannotForceRot = true;
  engine::Sequence seq = tweens.NewSequence(*this);
  // Killing the sequence drops all its later steps, including the last callback, so the height is
  // not reset under a dead character.
  const auto stopIfDead = [this, seq] {
    if (!Controller().IsAlive()) seq.Kill();
  };
  seq.AppendInterval(firstPause);
  // A single recoil takes 0.05 s out and 0.05 s back. With more, each round adds waits of 0.05 and
  // 0.15 s and lasts 0.3 s, so three rounds take 0.9 s after the first pause.
  for (int i = 0; i < times; ++i) {
    seq.AppendCallback(stopIfDead, *this).Append(tweens.MoveBy(o, kick, kRecoilMove)).AppendInterval(times > 1 ? kRecoilMove : 0.0f);
    seq.AppendCallback(stopIfDead, *this).Append(tweens.MoveBy(o, -kick, kRecoilMove));
    if (times > 1) seq.AppendInterval(kRecoilMove + kRecoilPause);
  }
  seq.AppendCallback(stopIfDead, *this)
      .AppendCallback(
          [this, restY] {
            m_cannotForceRot = false;
            engine::Object& body = Controller().GetObject();
            glm::vec3 p = body.LocalPosition();
            // Only the height is restored; x and z stay where the character has got to.
            p.y = restY;
            body.SetLocalPosition(p);
          },
          *this);
}

engine::Routine CCharaSoldier_archer::StartAttackCol(int speedX10, float posX, int team, bool isHoldShot, int ownerId,
                                                     W::TYPE_WEAPON weaponType, int additionalVal, int level) {
  m_isCanNotChangeMotion = true;
  // The speed arrives as tenths of a second of flight: 12 means 1.2 s.
  const float flight = static_cast<float>(speedX10) / 10.0f;
  const float lock = isHoldShot ? TIME_CAN_NOT_MOVE_HOLD : TIME_CAN_NOT_MOVE;
  float cooldown = kShotCooldown;
  CCharaController& chara = Controller();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  // The delayed calls hold this handle and are tied to the controller, not to this routine, so
  // they can fire after it has moved on.
  engine::Ref<CCharaController> con = m_charaCon;
  if (weaponType == W::ARROW_STEP_BOW) {
    chara.m_canStep_time = false;
    tweens.DelayedCall(kStepShotReady, [con] { con->m_canStep_time = true; }, con);
    // Each level shortens the one-second wait, down to the floor. At 0.05 s a level, say, level 4
    // gives 1.0 - 0.2 = 0.8 s before the floor is applied.
    cooldown = std::max(kShortestStepCooldown, 1.0f - TIME_FOR_SHOT_BY_ONE_LEVEL_STEP * static_cast<float>(level));
  }
  chara.m_canAttack_time = false;
  // Goes through the setter, not the bare flag, because the setter also plays the step bow's ready
  // sound.
  tweens.DelayedCall(cooldown, [con] { con->SetCanAttackTimeTrue(); }, con);
  chara.m_cannotMove = true;
  tweens.DelayedCall(lock, [con] { con->m_cannotMove = false; }, con);
  chara.TurnForEnemy();
  chara.StartAnim("ATTACK");
  // Leaves the animator a frame to take up the attack before the arrow goes.
  co_await engine::NextFrame();
  if (isHoldShot) {
    // The recoil opens with a pause of 0.1 s, so the arrow created below still leaves from the
    // unmoved position.
    Recoil(1, kRecoilPause);
    EffectManager::PlayEffectNew(chara.GetObject(), battle_fx::Particle::KAMAE_SHOT_LIGHT, {.isSetChild = true});
  }
  CreateArrowAndShot(posX, team, flight, ownerId, 0, weaponType, additionalVal, level);
  co_await engine::Seconds(kMotionSeconds);
  m_isCanNotChangeMotion = false;
  // Has no effect on a character that has become tired meanwhile, as StartAnim then returns at
  // once.
  Controller().StartAnim("IDLE");
}

// Where a roll ends: two units along, held inside the arena's ends and its centre edge.
float CCharaSoldier_archer::RollTargetX(bool isRight) const {
  const CCharaController& chara = Controller();
  const engine::Object& o = chara.GetObject();
  const CGameManager* gm = CGameManager::instance;
  float x = o.LocalPosition().x + (isRight ? kRollDistance : -kRollDistance);
  if (!gm || !chara.m_status) return x;
  const int team = chara.m_status->m_team;
  const engine::Object* parent = o.Parent();
  // Used as -e for the opposite end as well, so it must not be positive: std::clamp needs its
  // lower bound first. With e at -9, a roll that would end at world x -10 ends at -9.
  const float e = team == 1 ? gm->GetEndPosX_L() : gm->GetEndPosX_R();
  const glm::vec3 local{x, o.LocalPosition().y, o.LocalPosition().z};
  // The arena's ends are compared in world space but x is local to the parent, so the point is
  // converted for the test and the limit converted back.
  const glm::vec3 world = parent ? parent->TransformPoint(local) : local;
  if (world.x < e || world.x > -e) {
    const glm::vec3 limit{std::clamp(world.x, e, -e), world.y, world.z};
    return parent ? parent->InverseTransformPoint(limit).x : limit.x;
  }
  // The centre edge is compared in local x. Team 1 may not pass it going right, nor team 0 going
  // left; this is reached only when the roll stays within the arena's ends.
  if (team == 1 && x > -CGameManager::s_centerEndPosL) return -CGameManager::s_centerEndPosL;
  if (team == 0 && x < CGameManager::s_centerEndPosR) return CGameManager::s_centerEndPosR;
  return x;
}

engine::Routine CCharaSoldier_archer::StepAttackCol(bool isRight, int level) {
  CCharaController& chara = Controller();
  engine::Ref<CCharaController> con = m_charaCon;
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  // A roll closes only the step flag, for MARGINE_STEP seconds; unlike a shot, it leaves
  // m_canAttack_time and m_cannotMove alone.
  chara.m_canStep_time = false;
  tweens.DelayedCall(MARGINE_STEP, [con] { con->m_canStep_time = true; }, con);
  m_isCanNotChangeMotion = true;
  // Counted from the start of the roll, whatever kRollSeconds is.
  chara.SetMuteki(kRollInvincible);
  battle_fx::PlaySE(battle_fx::SE::SHU_ROLL, 0.7f);
  const float scale = 2.0f * (CGameManager::instance ? CGameManager::instance->GetCharaScaleEx() : 1.0f);
  EffectManager::PlayEffectNew(chara.GetObject(), battle_fx::Particle::LIGHT_AIR,
                               {.localPos = glm::vec3(isRight ? kRollDustAt.x : -kRollDustAt.x, kRollDustAt.y, 0.0f),
                                .isSetChild = true,
                                .scaleVec = glm::vec3(scale),
                                .destroyTime = kRollDustSeconds,
                                .isSmallEnd = true});
  engine::Object& o = chara.GetObject();
  glm::vec3 target = o.LocalPosition();
  // The target is a copy of the present position with x replaced, so height and depth stay.
  target.x = RollTargetX(isRight);
  tweens.MoveLocal(o, target, kRollSeconds).SetEase(engine::Ease::Linear);
  // Only the model spins, and by a full turn, so it ends as it began and the character's own
  // facing is untouched.
  if (chara.m_inModel) tweens.RotateBy(chara.m_inModel, {0, 360, 0}, kRollSeconds).SetEase(engine::Ease::Linear);
  co_await engine::Seconds(kRollSeconds);
  // Looked up again after the wait, because the status may have gone during the roll.
  if (CCharaStatus* status = Controller().m_status.TryGet()) {
    // Lower levels pay more: level 10 pays the base alone, level 3 the base plus seven times the
    // level part.
    const float cost = tuning::Scaled(MASTER_DATA_KEY::S2_STEP_STAMINA_BASE, tuning::kHundredths) +
                       tuning::Scaled(MASTER_DATA_KEY::S2_STEP_STAMINA_LEVEL, tuning::kHundredths) * static_cast<float>(10 - level);
    // The cost is taken when the roll ends and stops at zero, so a roll is not refused here for
    // lack of stamina.
    status->m_stamina = std::max(status->m_stamina - cost, 0.0f);
  }
  m_isCanNotChangeMotion = false;
  Controller().StartAnim("IDLE");
}

}  // namespace game
