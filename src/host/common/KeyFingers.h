#pragma once
// Keys as fingers on the on-screen controls, for players with a keyboard and a mouse, which cannot
// hold two buttons: Left/A hold a finger on the left control half, Right/D on the right half (both
// at once aim). Every key also reaches the game as a key; Space is the super button and the back
// key is the back button without a finger. One rule for each host that has a keyboard: the host
// only turns its own key names into engine keys.
#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace host {

class KeyFingers {
 public:
  // Past any id a host gives touches or the mouse.
  static constexpr int kLeftFinger = 101;
  static constexpr int kRightFinger = 102;
  // Where the fingers press, as parts of the picture: the middle of each control half, below the
  // play area's centre.
  static constexpr glm::vec2 kLeftAt{0.25f, 0.7f};
  static constexpr glm::vec2 kRightAt{0.75f, 0.7f};

  explicit KeyFingers(engine::Input& input) : input_(input) {}

  // A key went down or up (never a repeat). `pictureSize` is the picture in pixels, what the game
  // reads touches in.
  void Key(engine::Key key, bool down, glm::vec2 pictureSize);
  // The input has let go of everything: no key is held any more.
  void Forget() { leftKeys_ = rightKeys_ = 0; }

 private:
  void Hold(int finger, int& heldKeys, bool down, glm::vec2 at);

  engine::Input& input_;
  int leftKeys_ = 0, rightKeys_ = 0;  // how many of each half's keys are held
};

}  // namespace host
