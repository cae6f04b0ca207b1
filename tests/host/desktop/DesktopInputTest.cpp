#include <gtest/gtest.h>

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
