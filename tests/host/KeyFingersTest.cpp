// The keys every host with a keyboard turns into fingers on the control halves.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "host/common/KeyFingers.h"

using engine::Key;
using host::KeyFingers;

namespace {

constexpr glm::vec2 kPicture{1334, 750};

struct Press {
  Key key;
  bool down;
};

// The fingers down after a frame, by id, with where they press.
std::map<int, glm::vec2> FingersAfter(engine::Input& input) {
  input.BeginFrame();
  std::map<int, glm::vec2> fingers;
  for (const engine::Touch& t : input.Touches())
    if (t.phase != engine::TouchPhase::Ended) fingers[t.fingerId] = t.position;
  return fingers;
}

TEST(KeyFingers, EachHalfHoldsOneFingerWhileAnyOfItsKeysIsDown) {
  const glm::vec2 left = KeyFingers::kLeftAt * kPicture, right = KeyFingers::kRightAt * kPicture;
  struct Case {
    const char* what;
    std::vector<Press> presses;
    std::map<int, glm::vec2> fingers;
  };
  const Case cases[] = {
      {"the left arrow runs left", {{Key::Left, true}}, {{KeyFingers::kLeftFinger, left}}},
      {"D runs right", {{Key::D, true}}, {{KeyFingers::kRightFinger, right}}},
      {"both halves aim", {{Key::A, true}, {Key::Right, true}},
       {{KeyFingers::kLeftFinger, left}, {KeyFingers::kRightFinger, right}}},
      {"A still holds the left half when the arrow is up", {{Key::Left, true}, {Key::A, true}, {Key::Left, false}},
       {{KeyFingers::kLeftFinger, left}}},
      {"the last key of a half lifts its finger", {{Key::Left, true}, {Key::A, true}, {Key::A, false}, {Key::Left, false}}, {}},
      {"a key let go unseen lifts nothing and leaves no debt", {{Key::D, false}, {Key::Right, true}},
       {{KeyFingers::kRightFinger, right}}},
      {"Space and the back key are keys only", {{Key::Space, true}, {Key::Back, true}, {Key::W, true}}, {}},
  };
  for (const Case& c : cases) {
    engine::Input input;
    KeyFingers keys(input);
    for (const Press& p : c.presses) {
      keys.Key(p.key, p.down, kPicture);
      input.BeginFrame();  // a press a frame: a tap within one frame is still seen down
    }
    EXPECT_EQ(FingersAfter(input), c.fingers) << c.what;
    // Every key reaches the game as a key too, held as it was last left.
    std::map<Key, bool> held;
    for (const Press& p : c.presses) held[p.key] = p.down;
    for (const auto& [key, down] : held) EXPECT_EQ(input.KeyHeld(key), down) << c.what;
  }
}

TEST(KeyFingers, AfterLettingGoOfEverythingTheNextPressHoldsAFingerAgain) {
  engine::Input input;
  KeyFingers keys(input);
  keys.Key(Key::Left, true, kPicture);
  keys.Key(Key::A, true, kPicture);
  input.ReleaseEverything();  // focus lost with both keys down; their key-ups go elsewhere
  keys.Forget();
  EXPECT_TRUE(FingersAfter(input).empty());
  keys.Key(Key::A, true, kPicture);
  EXPECT_EQ(FingersAfter(input).count(KeyFingers::kLeftFinger), 1u);
  keys.Key(Key::A, false, kPicture);
  EXPECT_TRUE(FingersAfter(input).empty()) << "one key down, one key up: the half is free";
}

}  // namespace
