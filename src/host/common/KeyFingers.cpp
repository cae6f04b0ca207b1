#include "host/common/KeyFingers.h"

#include <algorithm>

namespace host {

void KeyFingers::Key(engine::Key key, bool down, glm::vec2 pictureSize) {
  down ? input_.PressKey(key) : input_.ReleaseKey(key);
  if (key == engine::Key::Left || key == engine::Key::A) Hold(kLeftFinger, leftKeys_, down, kLeftAt * pictureSize);
  if (key == engine::Key::Right || key == engine::Key::D) Hold(kRightFinger, rightKeys_, down, kRightAt * pictureSize);
}

// Two keys hold a half's one finger: it lifts with the last of them. A key let go that was never
// seen going down (it was held before the window had focus) lifts nothing.
void KeyFingers::Hold(int finger, int& heldKeys, bool down, glm::vec2 at) {
  const int before = heldKeys;
  heldKeys = std::max(0, heldKeys + (down ? 1 : -1));
  if (before == 0 && heldKeys > 0) input_.TouchDown(finger, at);
  if (before > 0 && heldKeys == 0) input_.TouchUp(finger, at);
}

}  // namespace host
