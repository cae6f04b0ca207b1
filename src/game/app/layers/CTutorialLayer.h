#pragma once
// The first-run tutorial's progress as the battle raises it: 1 once the own character ran right,
// 2 left, 3 held to aim, 4 started a super attack. The tutorial's script waits on it.
#include <algorithm>

namespace game {

class CTutorialLayer {
 public:
  static inline int m_tutorialActionState = 0;
  static void RaiseActionState(int atLeast) { m_tutorialActionState = std::max(m_tutorialActionState, atLeast); }
};

}  // namespace game
