#pragma once
// Connection to the room service and the room kinds. (The connection itself joins this class
// with the network layer; the mode is shared with the rewards already.)

namespace game {

class CNetConnectManager {
 public:
  // 0 ten-player random battle, 1 two-versus-two, 2 friend room created, 3 friend room joined.
  static inline int s_selectGameMode = 0;
};

}  // namespace game
