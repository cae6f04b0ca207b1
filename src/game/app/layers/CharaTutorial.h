#pragma once
// The princess talk's state that other parts of the game read.
namespace game {

class CharaTutorial {
 public:
  // A mini-game started from the talk is running: the bot brains only keep their characters off
  // the walls of their halves.
  static inline bool s_himeGame = false;
};

}  // namespace game
