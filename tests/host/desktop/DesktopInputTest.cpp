#include <gtest/gtest.h>

#include <algorithm>

#include "host/desktop/DesktopInput.h"

using host::desktop::DesktopInput;

namespace {

SDL_Event KeyEvent(SDL_Keycode key, bool down, int repeat = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = static_cast<Uint8>(repeat);
  return e;
}

SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;  // normalised to the window
  e.tfinger.y = y;
  return e;
}

class DesktopInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 1334 x 750 picture letterboxed in a window twice as large, with a 100-pixel bar on the left.
    host::desktop::PictureMap map;
    map.windowToDrawable = glm::vec2(1.0f);
    map.offset = {100, 0};
    map.drawableToPicture = glm::vec2(0.5f);
    map.pictureSize = {1334, 750};
    map.windowSize = {2868, 1500};
    desktop.SetPictureMap(map);
  }
  std::vector<int> Fingers() {
    input.BeginFrame();
    std::vector<int> ids;
    for (const engine::Touch& t : input.Touches())
      if (t.phase != engine::TouchPhase::Ended) ids.push_back(t.fingerId);
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  engine::Input input;
  DesktopInput desktop{input};
};

}  // namespace

TEST_F(DesktopInputTest, RunKeysHoldAFingerOnEachHalfUntilTheLastKeyOfThatHalfIsUp) {
  desktop.Handle(KeyEvent(SDLK_LEFT, true));
  desktop.Handle(KeyEvent(SDLK_a, true));
  desktop.Handle(KeyEvent(SDLK_d, true));
  desktop.Handle(KeyEvent(SDLK_d, true, 1));  // key repeat is no new press
  EXPECT_EQ(Fingers(), (std::vector<int>{DesktopInput::kLeftKeysFinger, DesktopInput::kRightKeysFinger}));
  EXPECT_TRUE(input.KeyHeld(engine::Key::A));
  ASSERT_EQ(input.Touches()[0].position.x, 1334 * 0.25f);  // on the left control half

  desktop.Handle(KeyEvent(SDLK_LEFT, false));  // A still holds the left half
  desktop.Handle(KeyEvent(SDLK_d, false));
  EXPECT_EQ(Fingers(), (std::vector<int>{DesktopInput::kLeftKeysFinger}));
  desktop.Handle(KeyEvent(SDLK_a, false));
  EXPECT_TRUE(Fingers().empty());
}

TEST_F(DesktopInputTest, TheMouseIsFingerZeroInPicturePixels) {
  desktop.Handle(MouseButton(true, 100 + 200, 300));
  ASSERT_EQ(Fingers(), std::vector<int>{0});
  EXPECT_EQ(input.Touches()[0].position, glm::vec2(100, 150));
  // Clicks that SDL made up from a touch are not a second finger.
  desktop.Handle(MouseButton(false, 300, 300));
  desktop.Handle(MouseButton(true, 300, 300, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(Fingers().empty());
}

TEST_F(DesktopInputTest, TheBackAndSuperKeysAndLosingFocus) {
  desktop.Handle(KeyEvent(SDLK_ESCAPE, true));
  desktop.Handle(KeyEvent(SDLK_SPACE, true));
  desktop.Handle(KeyEvent(SDLK_RIGHT, true));
  input.BeginFrame();
  EXPECT_TRUE(input.KeyDown(engine::Key::Back));
  EXPECT_TRUE(input.KeyDown(engine::Key::Space));
  desktop.ReleaseEverything();
  EXPECT_TRUE(Fingers().empty());
  EXPECT_FALSE(input.KeyHeld(engine::Key::Right));
  // After focus comes back a fresh press works again.
  desktop.Handle(KeyEvent(SDLK_RIGHT, true));
  EXPECT_EQ(Fingers(), std::vector<int>{DesktopInput::kRightKeysFinger});
}

TEST_F(DesktopInputTest, TouchesGetSmallIdsFromOneInPicturePixelsAndFreeThemWhenLifted) {
  // SDL's finger ids are large and arbitrary; the game's are small and reused.
  const auto at = [&](int finger) {
    for (const engine::Touch& t : input.Touches())
      if (t.fingerId == finger) return t.position;
    return glm::vec2(-1.0f);
  };
  desktop.Handle(FingerEvent(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
  desktop.Handle(FingerEvent(SDL_FINGERDOWN, 42, 0.25f, 0.2f));
  ASSERT_EQ(Fingers(), (std::vector<int>{1, 2}));
  // The window's middle, (1434, 750) points, is the picture's (667, 375) past the 100-point bar.
  EXPECT_EQ(at(1), glm::vec2(667, 375));

  desktop.Handle(FingerEvent(SDL_FINGERMOTION, 42, 0.5f, 0.2f));
  desktop.Handle(FingerEvent(SDL_FINGERUP, 9001, 0.5f, 0.5f));
  EXPECT_EQ(Fingers(), std::vector<int>{2});
  EXPECT_EQ(at(2), glm::vec2(667, 150));

  desktop.Handle(FingerEvent(SDL_FINGERDOWN, 7, 0.9f, 0.9f));  // takes the freed 1
  EXPECT_EQ(Fingers(), (std::vector<int>{1, 2}));
  // A lift or a move of a finger that never came down is nobody's.
  desktop.Handle(FingerEvent(SDL_FINGERMOTION, 555, 0.1f, 0.1f));
  desktop.Handle(FingerEvent(SDL_FINGERUP, 556, 0.1f, 0.1f));
  EXPECT_EQ(Fingers(), (std::vector<int>{1, 2}));
}
