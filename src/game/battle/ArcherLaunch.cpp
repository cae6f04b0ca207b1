// One arrow's launch: taken from the pool, sized for its bow, and sent on a jump across the
// centre line to its landing point, tipping over on the way. The landing is registered for the
// bots' dodging.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CArrow.h"
#include "game/battle/CArrowCalcManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaSoldier_archer.h"
#include "game/battle/CObjectPoolManager.h"
#include "game/battle/Tuning.h"

namespace game {
namespace {

using W = CWeaponInfoManager;

constexpr float kLaunchRise = 1.0f;
constexpr float kReflectedRise = 2.0f;  // a reflected arrow starts this much higher still
constexpr float kLandingDrop = 1.0f;
constexpr float kJumpPower = 9.0f;
constexpr float kTipOver = 160.0f;
constexpr float kBigBowGrowY = 0.05f;

// The big bow replaces the common arrow sound with its own, while the power bow plays ELEC on top
// of it.
void PlayLaunchSound(W::TYPE_WEAPON type) {
  using battle_fx::SE;
  if (type == W::ARROW_BIG_BOW) {
    battle_fx::PlaySE(SE::ROCKET, 0.5f);
    return;
  }
  if (type == W::ARROW_POWER_BOW) battle_fx::PlaySE(SE::ELEC, 0.5f);
  battle_fx::PlaySE(SE::SHU_ARROW, 0.8f);
}

}  // namespace

// The charge is additionalVal / 100 as a share of MAX_TIME_POWER_BOW, capped at 1, and it shortens
// the base flight. Say the base is 2.0, perLevel 0.1 and the level 4: a full charge flies 2.0 - 1
// * (0.1 * 4 + 0.5) = 1.1 seconds, a half charge 1.55, and no charge the whole 2.0.
float CCharaSoldier_archer::PowerBowFlight(int additionalVal, int level, int arrowSpeedLevel) {
  const float base = CGameManager::instance ? CGameManager::instance->GetArrowSpeed(false) : 0.0f;
  const float charge = std::min(static_cast<float>(additionalVal) / 100.0f / W::MAX_TIME_POWER_BOW, 1.0f);
  // At arrowSpeedLevel 1 the second setting takes nothing off; each level above that lowers the
  // gain per weapon level by it once more.
  const float perLevel = tuning::Scaled(MASTER_DATA_KEY::S2_POWER_BOW_VAL_1, tuning::kThousandths) -
                         tuning::Scaled(MASTER_DATA_KEY::S2_POWER_BOW_VAL_2, tuning::kThousandths) *
                             static_cast<float>(arrowSpeedLevel - 1);
  return base - charge * (perLevel * static_cast<float>(level) + 0.5f);
}

// Gives x in the space of the characters' parent, which is where shots are placed. Without that
// parent the world x is returned unchanged.
float CCharaSoldier_archer::ArenaLocalX(const glm::vec3& world) {
  const CGameManager* gm = CGameManager::instance;
  const engine::Object* parent = gm ? gm->m_charaObjParent.TryGet() : nullptr;
  return parent ? parent->InverseTransformPoint(world).x : world.x;
}

// Team 0 shoots towards smaller x, the other side towards larger. Margin 0 lands kBaseRange away
// and each unit adds kRangeByMargin, which is how the volley spreads its arrows.
float CCharaSoldier_archer::LandingX(float posX, int shooterTeam, int posMargine) {
  const float range = kBaseRange + kRangeByMargin * static_cast<float>(posMargine);
  return shooterTeam == 0 ? posX - range : posX + range;
}

// posX is local to m_charaObjParent; height and depth come from where the archer stands now.
// Nothing is launched without the game manager, the pool or a pooled arrow.
void CCharaSoldier_archer::CreateArrowAndShot(float posX, int team, float flightSeconds, int ownerId, int posMargine,
                                              W::TYPE_WEAPON weaponType, int additionalVal, int level) {
  CGameManager* gm = CGameManager::instance;
  CObjectPoolManager* pool = CObjectPoolManager::instance();
  CCharaController& chara = Controller();
  if (!gm || !pool) return;
  const glm::vec3 p = chara.GetObject().LocalPosition();
  engine::Object* o = pool->GetArrowData(weaponType, {posX, p.y, p.z}, gm->m_charaObjParent.TryGet());
  CArrow* arrow = o ? o->Get<CArrow>() : nullptr;
  if (!arrow) return;
  // A pooled arrow may still have the size of an earlier big-bow shot, so the scale starts again
  // from 1.
  o->SetLocalScale(1.0f);
  if (weaponType == W::ARROW_BIG_BOW) {
    const float grow = static_cast<float>(level * tuning::Value(MASTER_DATA_KEY::S2_ARROW_BIG_RATE)) / tuning::kHundredths;
    // Width grows by the tuned rate times the level, height by 0.05 a level, so level 4 is 1.2
    // times as high.
    o->SetLocalScale({1.0f + grow, 1.0f + kBigBowGrowY * static_cast<float>(level), o->LocalScale().z});
  }
  const bool reflected = additionalVal == kReflectedArrow;
  // A reflected arrow and a super volley keep the caller's flight time. Any other power-bow shot
  // has it replaced, with additionalVal read as the charge.
  if (weaponType == W::ARROW_POWER_BOW && !reflected) {
    if (additionalVal != kSuperVolleyCode) flightSeconds = PowerBowFlight(additionalVal, level, gm->m_arrowSpeed);
    engine::log::Info("パワー speed = " + std::to_string(flightSeconds) + " _additionalVal" + std::to_string(additionalVal));
  }
  arrow->m_ownerTeam = team;
  arrow->m_ownerId = ownerId;
  arrow->m_modelType = weaponType;
  // Stored after the power bow's change, so it matches the real flight. The cast cuts off the
  // rest: 1.27 seconds becomes 12.
  arrow->m_speedIntX10 = static_cast<int>(flightSeconds * 10.0f);
  arrow->m_level = level;

  const glm::vec3 launch{posX, p.y + kLaunchRise + (reflected ? kReflectedRise : 0.0f), p.z};
  o->SetLocalPosition(launch);
  // This has to follow SetLocalPosition, so that the colliders' previous pose is the launch point
  // and not the place the arrow had before.
  for (const auto& c : arrow->m_colliders)
    if (engine::Collider* collider = c.TryGet()) collider->ResetPreviousPose();
  // The flight's direction follows the archer's own side; a reflected arrow turns back.
  const int side = chara.m_status ? chara.m_status->m_team : team;
  const glm::vec3 landing{LandingX(posX, side, posMargine), p.y - kLandingDrop, p.z};

  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  engine::Ref<engine::Object> ref(o);
  engine::Sequence flight = tweens.NewSequence(ref);
  // The pause holds back both the sound and the jump. A reflected arrow leaves at once.
  if (!reflected) flight.AppendInterval(kLaunchPause);
  flight.AppendCallback([weaponType] { PlayLaunchSound(weaponType); })
      .Append(tweens.JumpLocal(ref, landing, kJumpPower, 1, flightSeconds).SetEase(engine::Ease::Linear))
      .Join(tweens.RotateBy(ref, {0, 0, side == 0 ? kTipOver : -kTipOver}, flightSeconds).SetEase(engine::Ease::Linear))
      .OnComplete([ref] {
        // The arrow is switched off, not destroyed, because it came from the pool.
        if (engine::Object* landed = ref.TryGet()) landed->SetActive(false);
      });
  arrow->m_moveSeq = flight;
  // (team + 1) % 2 is the opposing team: 1 for 0, 0 for 1. The time handed over is the flight
  // alone, without kLaunchPause.
  if (CArrowCalcManager* registry = CArrowCalcManager::instance()) registry->SetArrow(o, flightSeconds, landing, (team + 1) % 2, false);
}

}  // namespace game
