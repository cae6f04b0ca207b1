/*
 * Works out shield figures from the fixed weapon table and the master data, keeping no state
 * between calls.
 */
#include "game/battle/ShieldRules.h"

#include <algorithm>

#include "game/battle/Tuning.h"

namespace game::shield_rules {

int HeldHp(W::TYPE_WEAPON type) {
  const W::WEAPON_FIXED_INFO* info = W::GetFixedWeaponInfo(type);
  return info ? info->shieldNum : 0;
}

float RepairPerSecond(W::TYPE_WEAPON type) {
  switch (type) {
    case W::SHIELD_REFLECTION_SHIELD:
      return tuning::Scaled(MASTER_DATA_KEY::S2_SHIELD_FIX_SPEED_REFLEC, tuning::kHundredths);
    case W::SHIELD_HIGH_GURD_SHIELD:
      return tuning::Scaled(MASTER_DATA_KEY::S2_SHIELD_FIX_SPEED_HARD, tuning::kHundredths);
    default:
      return tuning::Scaled(MASTER_DATA_KEY::S2_SHIELD_FIX_SPEED, tuning::kHundredths);
  }
}

int ReflectedFlightX10(int speedX10, int level) {
  // A value times level of 1300 gives a divisor of 2, so a flight of 15 becomes 7 and is raised to
  // 9. Below 300 the divisor is under 1 and the flight gets longer.
  const float divisor =
      0.7f + static_cast<float>(tuning::Value(MASTER_DATA_KEY::S2_SHIELD_REFLEC_UP_SPEED) * level) / tuning::kThousandths;
  return std::max(kMinReflectedX10, static_cast<int>(static_cast<float>(speedX10) / divisor));
}

float BarrierSeconds(int level) {
  return static_cast<float>(level * tuning::Value(MASTER_DATA_KEY::S2_SHIELD_HARD_TIME)) / tuning::kHundredths + 0.2f;
}

float ThrownFlightSeconds(float seconds, int arrowSpeed) {
  // Zero, negative or the super button's 2.0 seconds fall through: arrow speed 1 then gives 2.5
  // seconds, 3 gives 1.5.
  if (seconds > 0.0f && static_cast<int>(seconds * 10.0f) != kSuperFlightX10) return seconds;
  return 2.5f - 0.5f * static_cast<float>(arrowSpeed - 1);
}

}  // namespace game::shield_rules
