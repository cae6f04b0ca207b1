#pragma once
// What the remaining seconds of a match mean for its display: the arrow level (faster arrows as
// the time runs down) and the stage of the arena shrink that each level asks for. Every device
// works these out from the seconds the room master sends.
namespace game::match_clock {

inline constexpr int kLevelTwoSeconds = 60;    // 60 s or less: level 2
inline constexpr int kLevelThreeSeconds = 30;  // 30 s or less: level 3

inline int ArrowLevelFor(int secondsLeft) {
  if (secondsLeft <= kLevelThreeSeconds) return 3;
  if (secondsLeft <= kLevelTwoSeconds) return 2;
  return 1;
}

// Level 1 asks for no shrink, level 2 for the first stage, level 3 for the second.
inline int ShrinkStageFor(int arrowLevel) {
  if (arrowLevel >= 3) return 2;
  if (arrowLevel == 2) return 1;
  return 0;
}

}  // namespace game::match_clock
