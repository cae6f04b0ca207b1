// The shield soldier's super attack: the held shield breaks and a shield flies across the centre
// line like an arrow, hitting every enemy it touches and blocking what meets it; on landing it
// turns over, hops twice and is gone.
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityObject.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CArrow.h"
#include "game/battle/CArrowCalcManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaSoldier_shield.h"
#include "game/battle/CShield.h"
#include "game/battle/ContactsOn.h"
#include "game/battle/ShieldRules.h"
#include "game/net/NetReceiveRules.h"
#include "game/screens/CInGameUILayer.h"

namespace game {
namespace {

using W = CWeaponInfoManager;

constexpr float kRange = 9.5f;
constexpr float kLaunchRise = 1.0f;
// Equal to kLaunchRise, so the drop takes the shield back to the height it was raised from before
// the arc begins.
constexpr float kDrop = 1.0f, kDropSeconds = 0.35f;
constexpr float kJumpPower = 9.0f;
constexpr float kSpin = 160.0f;
constexpr float kLandShakeSeconds = 0.3f, kLandShakePower = 0.2f;
constexpr glm::vec3 kLandedTurn{180.0f, 0.0f, 0.0f};
constexpr float kLandedTurnSeconds = 0.3f;
constexpr float kHopPower = 0.5f, kHopSeconds = 0.2f;
constexpr int kHops = 2;
constexpr float kLyingSeconds = 0.5f;
constexpr int kFullShieldGauge = 3;
constexpr float kCharaScale = 1.0f;  // characters stand at their own size in every arena

}  // namespace

// Stops the routine in m_attackCol before starting the throw, so the two do not run side by side.
// The flight value arrives in tenths: 20 becomes 2.0 seconds, which ThrownFlightSeconds replaces
// with a time from the match's arrow speed.
void CCharaSoldier_shield::StartSuperAttackStart(float posX, int team, int ownerId, W::TYPE_WEAPON weaponType, int additionalVal,
                                                 int level, int speedX10) {
  CCharaBase::StartSuperAttackStart(posX, team, ownerId, weaponType, additionalVal, level, speedX10);
  StopRoutine(m_attackCol);
  StartRoutine(ThrowShieldCol(posX, team, ownerId, additionalVal, static_cast<float>(speedX10) / 10.0f));
}

// Locks the character, breaks the held shield, launches the flying one and unlocks after
// kThrowLock. The flags set before the wait are the ones undone after it, so a lock added here
// needs its release at the end.
engine::Routine CCharaSoldier_shield::ThrowShieldCol(float posX, int team, int ownerId, int additionalVal, float flightSeconds) {
  CCharaController& chara = Controller();
  m_isCanNotChangeMotion = true;
  chara.m_cannotMove = true;
  chara.m_canAttack_time = false;
  m_isShielding = false;
  if (CShield* held = Shield()) held->ShieldDestroyAction(false);
  // The gauge belongs to the player on this device, so bots and other players' characters leave it
  // alone.
  if (chara.IsMyCharaNotAI() && CGameManager::instance)
    if (CInGameUILayer* hud = CGameManager::instance->m_inGameUILayer.TryGet()) hud->UpdateShieldUI(0, kFullShieldGauge);
  chara.TurnForEnemy();
  chara.ForceAnimStart(CCharaController::SUPER_SHIELD, 0.1f);
  battle_fx::PlaySE(battle_fx::SE::SHU_ARROW, 0.8f);
  const W::TYPE_WEAPON type = chara.m_status ? chara.m_status->m_equipWeaponType : W::SHIELD_NORMAL;
  CreateShieldAndShot(team, ownerId, posX, additionalVal, 0, flightSeconds, type);
  co_await engine::Seconds(kThrowLock);
  // Asked for again after the wait, so no reference is carried across the suspension.
  CCharaController& after = Controller();
  m_isCanNotChangeMotion = false;
  after.m_cannotMove = false;
  after.m_canAttack_time = true;
  after.StopAllAnim();
}

// Builds the missile, places it, switches on its colliders and queues its whole flight. Without a
// game manager or a table entry for the model, nothing is launched.
void CCharaSoldier_shield::CreateShieldAndShot(int team, int ownerId, float posX, int additionalVal, int level, float flightSeconds,
                                               W::TYPE_WEAPON modelType) {
  CGameManager* gm = CGameManager::instance;
  const W::WEAPON_FIXED_INFO* info = W::GetFixedWeaponInfo(modelType);
  if (!gm || !info) return;
  CCharaController& chara = Controller();
  const glm::vec3 p = chara.GetObject().LocalPosition();
  const CShield* held = Shield();
  // The held shield's place gives the launch x; with no held shield the character's own position
  // stands in.
  const float heldWorldX = held ? held->GetShieldWorldPos().x : chara.GetObject().Position().x;
  engine::Object* o = GameUtility::CreateObject(info->arrowModelpath);
  CArrow* arrow = o ? o->Get<CArrow>() : nullptr;
  CShield* shield = o ? o->Get<CShield>() : nullptr;
  // The flying model has to carry both parts: CArrow for the flight data and CShield for blocking.
  // If either is absent the new object is destroyed instead of being left in the scene.
  if (!arrow || !shield) {
    if (o) o->GetScene()->Destroy(*o);
    return;
  }
  // Parented before it is placed, because the local scale and position below are measured against
  // the parent.
  if (engine::Object* parent = gm->m_charaObjParent.TryGet()) o->SetParent(parent, true);
  const float s = kCharaScale;
  arrow->m_isSuperModeShield = true;
  arrow->m_ownerTeam = team;
  arrow->m_ownerId = ownerId;
  arrow->m_speedIntX10 = static_cast<int>(flightSeconds * 10.0f);
  arrow->m_level = level;
  arrow->m_modelType = modelType;
  o->SetLocalScale(o->LocalScale() * s);
  o->SetLocalPosition({posX, p.y + kLaunchRise, p.z});
  // Only x is replaced in world space; height and depth keep the local values just set. The sent
  // posX therefore decides the landing point, while the shield leaves from where it is seen on
  // this device.
  glm::vec3 world = o->Position();
  world.x = heldWorldX;
  o->SetPosition(world);
  shield->SetWeaponMode(modelType);
  shield->Setup(chara);
  for (const auto& c : arrow->m_colliders)
    if (engine::Collider* collider = c.TryGet()) {
      SwitchOnWhereContactsRun(*collider);
      // Done after the final placing, so the previous pose is the launch point and not the place
      // of creation.
      collider->ResetPreviousPose();
    }

  const float flight = shield_rules::ThrownFlightSeconds(flightSeconds, gm->m_arrowSpeed);
  const int side = chara.m_status ? chara.m_status->m_team : team;
  // Team 0 flies towards smaller x and the other towards larger: from 5 it lands at -4.5, from -5
  // at 4.5.
  const glm::vec3 landing{side == 0 ? posX - kRange * s : posX + kRange * s, gm->PLAYER_BASE_POS.y, p.z};
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<engine::Object> ref(o);
  engine::Sequence seq = tweens.NewSequence(ref);
  // A reflected shield skips the drop and goes straight into its arc.
  if (additionalVal != kReflectedShield) seq.Append(tweens.MoveBy(ref, {0, -kDrop, 0}, kDropSeconds));
  // The jump and the spin are tweens of their own, so the sequence has to wait out the same flight
  // time before its landing steps.
  seq.AppendCallback([ref, landing, flight, side, s, &tweens] {
       if (!ref.TryGet()) return;
       tweens.JumpLocal(ref, landing, kJumpPower * s, 1, flight).SetEase(engine::Ease::Linear);
       tweens.RotateBy(ref, {0, 0, side == 0 ? kSpin : -kSpin}, flight).SetEase(engine::Ease::Linear);
     })
      .AppendInterval(flight)
      .AppendCallback([ref] {
        engine::Object* landed = ref.TryGet();
        CArrow* a = landed ? landed->Get<CArrow>() : nullptr;
        // From here on the shield is only for show, so its collider goes off before it turns over
        // and hops.
        if (a) a->DisableCollider();
        GameUtility::ShakeCamera(kLandShakeSeconds, kLandShakePower);
        battle_fx::PlaySE(battle_fx::SE::GAN, 0.5f);
      })
      .Append(tweens.RotateTo(ref, kLandedTurn, kLandedTurnSeconds))
      .Append(tweens.JumpBy(ref, glm::vec3(0.0f), kHopPower, kHops, kHopSeconds))
      .AppendInterval(kLyingSeconds)
      .OnComplete([ref] {
        if (engine::Object* gone = ref.TryGet()) gone->GetScene()->Destroy(*gone);
      });
  arrow->m_moveSeq = seq;
  // The opposing team is passed as the target: 0 becomes 1, and 1 becomes 0.
  if (CArrowCalcManager* registry = CArrowCalcManager::instance()) registry->SetArrow(o, flight, landing, (team + 1) % 2, true);
}

}  // namespace game
