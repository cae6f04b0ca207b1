/*
 * Checks the input script that stands in for a player's hands, first as text and then in a running
 * scene. The first two tests call only the parser: good text becomes a list of timed events, bad
 * text an error and no events. The last hands parsed taps to a player, which each frame turns due
 * events into touches on the scene's input before the frame runs. Clicks, touch positions and
 * standard error then show what each tap did.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ui/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiEvents.h"
#include "host/common/InputScript.h"

using namespace engine;
using host::ParseInputScript;
using host::ScriptEvent;
using Kind = ScriptEvent::Kind;

namespace {

TEST(InputScriptTest, EveryKindOfLineParsesAndEventsComeInTimeOrder) {
  // The 2.0 line stands before the 1.5 one, so the parser must sort, and the two events at 2.0
  // must keep their written order or the move would precede its down. The text also mixes in a
  // CRLF ending, an indented line and a key name in lower case.
  const auto script = ParseInputScript(
      "# a comment, then a blank line\n"
      "\n"
      "at 2.0 touch 1 down 300 400\r\n"
      "at 1.5 press back\n"
      "  at 2.0 touch 1 move 310.5 400\n"
      "at 2.2 touch 1 up 310.5 400\n"
      "at 2.5 release Back\n"
      "at 3 type 矢の雨  two spaces\n"
      "at 4 tap Grid/Cell 1/Button\n");
  ASSERT_TRUE(script.Ok()) << script.error;
  // Fields left out keep their defaults and still count in the comparison. Text after 'type' keeps
  // its double space, and a tap's path may hold spaces.
  const std::vector<ScriptEvent> expected = {
      {.at = 1.5, .kind = Kind::Press, .key = Key::Back},
      {.at = 2.0, .kind = Kind::TouchDown, .finger = 1, .position = {300, 400}},
      {.at = 2.0, .kind = Kind::TouchMove, .finger = 1, .position = {310.5f, 400}},
      {.at = 2.2, .kind = Kind::TouchUp, .finger = 1, .position = {310.5f, 400}},
      {.at = 2.5, .kind = Kind::Release, .key = Key::Back},
      {.at = 3.0, .kind = Kind::Type, .text = "矢の雨  two spaces"},
      {.at = 4.0, .kind = Kind::Tap, .text = "Grid/Cell 1/Button"},
  };
  EXPECT_EQ(script.events, expected);
}

TEST(InputScriptTest, ABadLineRefusesTheScriptAndSaysWhereAndWhy) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"at 1 press Back\nwhen 2 press Back", "line 2: expected a line starting 'at', got 'when'"},
      {"at soon press Back", "line 1: expected a time in seconds after 'at'"},
      {"at -1 press Back", "line 1: expected a time in seconds after 'at'"},
      {"at 1 press Escape", "line 1: expected a key name such as Back, Space or F1 after 'press', got 'Escape'"},
      {"at 1 touch one down 1 2", "line 1: expected a finger number after 'touch'"},
      {"at 1 touch 1 tap 1 2", "line 1: expected down, move or up after the finger, got 'tap'"},
      {"at 1 touch 1 down 300", "line 1: expected x and y after 'down'"},
      {"at 1 press Back twice", "line 1: expected the end of the line, got 'twice'"},
      {"at 1 type", "line 1: expected text after 'type'"},
      {"at 1 tap", "line 1: expected a widget's path after 'tap'"},
      {"at 1 jump", "line 1: expected press, release, touch, type or tap, got 'jump'"},
  };
  for (const auto& [text, error] : cases) {
    const auto script = ParseInputScript(text);
    EXPECT_EQ(script.error, error) << text;
    EXPECT_TRUE(script.events.empty()) << text;
  }
}

// A tap finds its button by names on show, in order but not only direct parents, and a real touch
// on its middle clicks it; a name that matches nothing shown is said, and touches nothing.
TEST(InputScriptTest, ATapClicksTheShownWidgetItNamesAndSaysWhenNoneMatches) {
  Scene scene{1};
  Screen shape;
  scene.SetService<Screen>(&shape);
  UiEvents ui{scene};
  Panel screen = Panel::Screen(scene, "Screen");
  int shopBuys = 0, hiddenBuys = 0, otherBuys = 0;
  // The hidden Shop is built before the shown one and has a Buy of its own, so a search that
  // ignored visibility could settle on it.
  Panel hidden = screen.Group("Shop", {.at = {-300, 0}, .size = {200, 200}});
  hidden.Button("Buy", "", {.size = {100, 60}}).OnClick([&] { ++hiddenBuys; });
  hidden.GetObject().SetActive(false);
  Panel shop = screen.Group("Shop", {.at = {300, 100}, .size = {200, 200}});
  shop.Group("Row", {.size = {200, 80}}).Button("Buy", "", {.size = {100, 60}}).OnClick([&] { ++shopBuys; });
  // Placed by its foot: it spans canvas y -280..-220, so its middle is pixel (667, 625).
  const glm::vec2 otherMiddle{667, 625};
  // The group spans canvas y -300..-100, so a foot 20 above its lower edge is at -280. The middle,
  // -250, lies 250 pixels below the screen's centre: 375 + 250 = 625.
  screen.Group("Other", {.at = {0, -200}, .size = {200, 200}})
      .Button("Buy", "", {.at = {0, 20}, .size = {100, 60}, .anchor = {0.5f, 0.0f}})
      .OnClick([&] { ++otherBuys; });

  host::InputScriptPlayer player(ParseInputScript("at 0.1 tap Shop/Buy\n"
                                                  "at 0.5 tap Screen/Other/Buy\n"
                                                  "at 0.8 tap Shop/Sell\n")
                                     .events);
  testing::internal::CaptureStderr();
  bool upSeen = false;
  std::vector<glm::vec2> began;
  for (int frame = 0; frame < 60; ++frame) {
    // Delivery comes first and looks one frame ahead, so that the coming frame already sees the
    // events due in it.
    player.DeliverUntil(scene.GetTime().unscaledTime + kFrameSeconds, scene, {1334, 750});
    scene.RunFrame();
    for (const Touch& t : scene.GetInput().Touches()) {
      EXPECT_EQ(t.fingerId, host::InputScriptPlayer::kTapFinger);
      upSeen |= t.phase == TouchPhase::Ended;
      if (t.phase == TouchPhase::Began) began.push_back(t.position);
    }
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(shopBuys, 1);
  EXPECT_EQ(otherBuys, 1);
  EXPECT_EQ(hiddenBuys, 0);
  EXPECT_TRUE(upSeen);
  // Two of the three taps find a widget. This must stop the test on failure, since began[1] is
  // read next.
  ASSERT_EQ(began.size(), 2u);
  // A tap aimed at the button's foot would land 30 pixels lower, far outside this tolerance.
  EXPECT_NEAR(began[1].x, otherMiddle.x, 0.5f);
  EXPECT_NEAR(began[1].y, otherMiddle.y, 0.5f);
  // The tap that matched nothing counts as delivered and doesn't hold the script open.
  EXPECT_TRUE(player.Done());
#ifndef __EMSCRIPTEN__  // the browser's standard error is the console, which the test can't capture
  EXPECT_NE(said.find("nothing shown matches 'Shop/Sell'"), std::string::npos) << said;
#endif
}

}  // namespace
