#pragma once
// The title screen's choices that outlive it. (The screen's own steps join this class with the
// title; the soldier choice is read by everything that dresses the player's character.)

namespace game {

class CLauncherScript {
 public:
  // The soldier chosen on the title screen: 0 archer, 1 shield soldier.
  static inline int s_selectingType = 0;
};

}  // namespace game
