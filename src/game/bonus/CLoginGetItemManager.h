#pragma once
// The start-up bonus: the first start's season gift and the daily login bonus. GetBonus counts,
// logs and hands over to its follow-up; no login bonus screen is shown.
#include <functional>

#include "engine/routine/Routine.h"

namespace game {

class CLoginGetItemManager {
 public:
  static void GetBonus(const std::function<void()>& followUp);
  // How many times this run asked for the bonus.
  static inline int s_getBonusCount = 0;
};

namespace GameUtility {
// The start-up bonus sequence: waits frame by frame for the player state, then asks for the bonus.
engine::Routine ShowForceUpdatePageCol();
// What follows the bonus: it only logs that the bonus is done, as nothing follows it.
engine::Routine GetLoginBonusCol();
}  // namespace GameUtility

}  // namespace game
