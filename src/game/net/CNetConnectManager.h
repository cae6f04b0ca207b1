#pragma once
// The kind of room the player chose. The rewards read it: friend rooms never change the rating.

namespace game {

class CNetConnectManager {
 public:
  // 0 ten-player random battle, 1 two-versus-two, 2 friend room created, 3 friend room joined.
  static inline int s_selectGameMode = 0;
};

}  // namespace game
