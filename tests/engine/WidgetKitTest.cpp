/*
 * Drives the interface widgets with simulated touches and typed text, and checks what they report
 * and which widget a touch hits. The fixture turns canvas points into pixels, feeds them to the
 * scene's input and runs a frame, so that widgets react before the next check. Widgets are made
 * through the root panel, and their listeners count or record the events. The scroll list tests
 * also look at the pool of views to check recycling. The last test needs no scene and checks the
 * text editing functions directly.
 */
#include <gtest/gtest.h>

#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextService.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextEdit.h"
#include "engine/ui/UiEvents.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A 1334 x 750 screen: one pixel is one canvas unit, and canvas (0, 0) is pixel (667, 375).
class WidgetKitTest : public testsupport::EngineTest {
 protected:
  // The panel and the events object are already built by now, as members come before SetUp. The
  // screen is handed over as a pointer to a member, so the fixture keeps owning it.
  void SetUp() override {
    EngineTest::SetUp();
    screen.size = {1334, 750};
    scene.SetService<Screen>(&screen);
  }
  // Canvas y grows upwards and pixel y downwards, so y is subtracted: canvas (500, 300) is pixel
  // (1167, 75).
  static glm::vec2 Px(glm::vec2 canvas) { return {canvas.x + 667.0f, 375.0f - canvas.y}; }
  void Down(glm::vec2 at, int finger = 0) { scene.GetInput().TouchDown(finger, Px(at)), scene.RunFrame(); }
  void Move(glm::vec2 at, int finger = 0) { scene.GetInput().TouchMove(finger, Px(at)), scene.RunFrame(); }
  void Up(glm::vec2 at, int finger = 0) { scene.GetInput().TouchUp(finger, Px(at)), scene.RunFrame(); }
  // Takes two frames, one for the press and one for the release.
  void Tap(glm::vec2 at) { Down(at), Up(at); }

  Screen screen;
  UiEvents ui{scene};
  Panel root = Panel::Screen(scene, "Canvas");
};

TEST_F(WidgetKitTest, HitsTheTopmostWidgetAndBlockersStopTouchesBelow) {
  Button& under = root.Button("Under", "", {.size = {200, 100}}).widget;
  // Same place and size as the first button but made later, so it lies on top.
  Button& over = root.Button("Over", "", {.size = {200, 100}}).widget;
  int underClicks = 0, overClicks = 0;
  under.onClick.Add([&] { ++underClicks; });
  over.onClick.Add([&] { ++overClicks; });
  Tap({0, 0});
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(underClicks, 0);

  over.GetObject().SetActive(false);  // inactive: skipped
  Tap({0, 0});
  EXPECT_EQ(underClicks, 1);

  Blocker& blocker = root.Blocker("Blocker").widget;  // clear, yet catches
  Tap({0, 0});
  EXPECT_EQ(underClicks, 1);
  EXPECT_EQ(ui.HitTest(Px({0, 0})), &blocker);
  // The blocker stays in place and active. This flag alone lets touches through to the button
  // again.
  blocker.raycastTarget = false;
  Tap({0, 0});
  EXPECT_EQ(underClicks, 2);
}

TEST_F(WidgetKitTest, ClickNeedsTheReleaseOnTheSameWidgetAndADisabledButtonIgnores) {
  Button& button = root.Button("B", "", {.size = {200, 100}}).widget;
  int clicks = 0;
  const ListenerId id = button.onClick.Add([&] { ++clicks; });
  Down({0, 0});
  EXPECT_TRUE(button.Pressed());
  // The button is 200 wide and ends at x = 100, so 400 is well outside it.
  Up({400, 0});  // slid off before lifting
  EXPECT_FALSE(button.Pressed());
  EXPECT_EQ(clicks, 0);

  button.SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.Pressed());

  button.SetInteractable(true);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  // Removed by the id that Add returned. The tap that follows still hits the button but reaches no
  // listener.
  button.onClick.Remove(id);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetKitTest, ASecondFingerCannotTakeAHeldButton) {
  Button& button = root.Button("B", "", {.size = {200, 100}}).widget;
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Down({0, 0}, 0);
  // Also on the button, but the first finger already holds it, so neither this press nor its
  // release may click. The first finger's own release still does.
  Down({10, 0}, 1);
  Up({10, 0}, 1);
  EXPECT_EQ(clicks, 0);
  Up({0, 0}, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetKitTest, AButtonLabelShrinksToFitItsButtonAndAShortOneKeepsItsSize) {
  FolderFiles files(ARROWFALL_ASSET_DIR, ".");
  // The scene gets only a plain pointer to this, so the local must stay alive while the labels use
  // it.
  const std::unique_ptr<TextService> text = TextService::Load(files);
  ASSERT_TRUE(text);
  scene.SetService<TextService>(text.get());
  Button& fits = root.Button("Fits", "OK", {.size = {260, 96}}).widget;
  Button& tooLong = root.Button("TooLong", "Much longer words", {.size = {260, 96}}).widget;
  // No frame is run here, so the layout is called by hand before the fitted sizes are read.
  root.GetObject().Get<Canvas>()->Layout();  // as a frame's drawing does
  TextBlock& shortText = *fits.GetLabel()->Block();
  TextBlock& longText = *tooLong.GetLabel()->Block();
  EXPECT_EQ(shortText.FittedSize(), shortText.Style().size);
  EXPECT_LT(longText.FittedSize(), longText.Style().size);
  EXPECT_FALSE(longText.Overflows());
  // Within the button's face, not merely within some box of its own.
  EXPECT_LE(longText.Extent().x, 260.0f);
  // The long label has to shrink onto one line, not wrap to fit.
  EXPECT_EQ(longText.LineCount(), 1);
}

TEST_F(WidgetKitTest, SliderFollowsTheDragAndReportsTheRelease) {
  // 400 wide, 50 high: the knob's centre runs from x = -175 to 175.
  Slider& slider = root.Slider("S", {.size = {400, 50}}).widget;
  std::vector<float> changes, releases;
  slider.onChange.Add([&](float v) { changes.push_back(v); });
  slider.onRelease.Add([&](float v) { releases.push_back(v); });
  Down({-175, 0});
  EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
  // Only x counts: (0 + 175) / 350 = 0.5, whatever the y of the finger.
  Move({0, 10});
  EXPECT_NEAR(slider.Value(), 0.5f, 1e-4);
  Move({600, 0});  // beyond the end: held at 1
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
  Up({600, 0});
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_FLOAT_EQ(releases[0], 1.0f);
  // Just the two moves, to 0.5 and to 1. The press at the left end and the release leave the value
  // as it was and report no change.
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(WidgetKitTest, DimmerShowsWhileHeldAndNeverCountsBelowZero) {
  Dimmer& dimmer = root.Dimmer("D").widget;
  EXPECT_FALSE(dimmer.Shown());
  dimmer.Hold();
  dimmer.Hold();
  // Two holds and one release leave one holder, so it must still show and catch touches.
  dimmer.Release();
  EXPECT_TRUE(dimmer.Shown());
  EXPECT_EQ(ui.HitTest(Px({0, 0})), &dimmer);
  dimmer.Release();
  // One release too many. If the count fell to -1, the next Hold would only bring it back to 0 and
  // the dimmer would stay hidden.
  dimmer.Release();
  EXPECT_EQ(dimmer.Holders(), 0);
  EXPECT_EQ(ui.HitTest(Px({0, 0})), nullptr);
  dimmer.Hold();
  EXPECT_TRUE(dimmer.Shown());
}

TEST_F(WidgetKitTest, ScrollListRecyclesAFewViewsForAThousandRows) {
  // 400 high, rows 50 apart: nine views cover any scroll.
  ScrollList& list = root.ScrollList("L", {.cell = {300, 40}, .spacing = {0, 10}}, {.size = {320, 400}}).widget;
  int made = 0;
  std::vector<int> boundTo;
  list.SetSource({.count = [] { return 1000; },
                  .make = [&](Object&) { ++made; },
                  .bind = [&](Object&, int index) { boundTo.push_back(index); }});
  // Eight rows of 50 fill the 400 of the viewport, and a ninth is needed when the first and last
  // are both cut off.
  EXPECT_EQ(made, 9);
  EXPECT_EQ(list.PoolSize(), 9u);

  // A quick flick upwards, then let go: the list coasts on and slows to a stop.
  Down({0, -150});
  // Four moves of 60 upwards, from -150 to 90, one each frame, give the list its speed at the
  // release.
  for (int i = 1; i <= 4; ++i) Move({0, -150 + 60.0f * i});
  Up({0, 90});
  const float released = list.ScrollPosition();
  scene.RunFrames(10);
  EXPECT_GT(list.ScrollPosition(), released);
  // Long enough to coast to a stop. The speed must be exactly 0, not merely small.
  scene.RunFrames(300);
  EXPECT_EQ(list.Velocity(), 0.0f);

  const int first = static_cast<int>(list.ScrollPosition() / 50.0f);
  std::vector<int> shown;
  for (size_t i = 0; i < list.PoolSize(); ++i) shown.push_back(list.BoundIndex(i));
  // After recycling, the order of the views no longer follows the order of the rows, so the
  // indices are sorted before they are compared.
  std::sort(shown.begin(), shown.end());
  for (int k = 0; k < 9; ++k) EXPECT_EQ(shown[static_cast<size_t>(k)], first + k);
  EXPECT_EQ(made, 9);

  list.SetScrollPosition(1e9f);  // clamped to the last row
  EXPECT_FLOAT_EQ(list.ScrollPosition(), list.MaxScroll());
  // The last row has no gap after it: 50000 - 10 - 400 = 49590.
  EXPECT_FLOAT_EQ(list.MaxScroll(), 1000 * 50.0f - 10.0f - 400.0f);
}

TEST_F(WidgetKitTest, ScrollListRowsOfTheirOwnHeightStackAndRecycleAcrossMixedHeights) {
  // Rows 20 and 100 high by turns, 10 apart: a pitch of 30 or 110, the content 70 * 140 - 10 high.
  ScrollList& list = root.ScrollList("L", {.cell = {300, 40}, .spacing = {0, 10}}, {.size = {320, 400}}).widget;
  auto height = [](int index) { return index % 2 == 0 ? 20.0f : 100.0f; };
  // Two rows with their gaps take 20 + 10 + 100 + 10 = 140, and an odd row starts 30 further down.
  // Row 3 is at 140 + 30 = 170.
  auto top = [](int row) { return static_cast<float>(row / 2) * 140.0f + (row % 2 == 1 ? 30.0f : 0.0f); };
  list.SetSource({.count = [] { return 140; }, .make = [](Object&) {}, .bind = [](Object&, int) {}, .height = height});
  // At a pitch of 30, 14 rows are needed to fill 400, and one more makes 15.
  EXPECT_EQ(list.PoolSize(), 15u);  // a viewport full of the lowest rows, and one more
  EXPECT_FLOAT_EQ(list.MaxScroll(), 70 * 140.0f - 10.0f - 400.0f);

  // Deep down, between rows, and at the end: every row the viewport touches is shown in its place
  // at its own height, by one view each.
  for (float at : {3001.0f, 5555.0f, 1e9f}) {
    list.SetScrollPosition(at);
    // Read back rather than taken from `at`, because the last position is clamped, to 9800 - 10 -
    // 400 = 9390.
    const float from = list.ScrollPosition(), to = from + 400.0f;
    std::vector<int> shown;
    for (size_t slot = 0; slot < list.PoolSize(); ++slot) {
      const int row = list.BoundIndex(slot);
      // A view with no row has a negative index. Where tall rows fill the viewport, fewer views
      // are needed.
      if (row < 0) continue;
      shown.push_back(row);
      const Widget* cell = list.GetObject().Find("Content/Cell" + std::to_string(slot))->Get<Widget>();
      // Rows go down from the top while y grows upwards, hence the minus sign.
      EXPECT_FLOAT_EQ(cell->GetPlace().offset.y, -top(row)) << row;
      EXPECT_FLOAT_EQ(cell->GetPlace().sizeDelta.y, height(row)) << row;
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end()) << "a row shown twice at " << at;
    for (int row = 0; row < 140; ++row) {
      // A row that only meets the edge does not count. At 3001, row 42 ends at 2960 and is out,
      // while row 43 runs from 2970 to 3070 and is in.
      const bool seen = top(row) < to && top(row) + height(row) > from;
      if (seen) EXPECT_TRUE(std::binary_search(shown.begin(), shown.end(), row)) << "row " << row << " at " << from;
    }
  }
}

TEST_F(WidgetKitTest, TextInputKeepsTheLimitInCharacters) {
  TextInput& field = root.TextInput("T", {}).widget;
  field.maxLength = 4;
  std::vector<std::string> changes;
  field.onChange.Add([&](const std::string& t) { changes.push_back(t); });
  // Typing reaches the field only once a tap has started editing.
  Tap({0, 0});
  ASSERT_TRUE(field.Editing());
  scene.GetInput().TypeText("あいう\n😀えお");
  scene.RunFrame();
  // The line break and the pictograph are dropped without using up the limit, then four characters
  // fit. Each of them takes three bytes in UTF-8, so a limit in bytes would cut far too early.
  EXPECT_EQ(field.Text(), "あいうえ");
  scene.GetInput().PressKey(Key::Backspace);
  scene.RunFrame();
  EXPECT_EQ(field.Text(), "あいう");
  // The typed run counts as one change and the backspace as the other.
  ASSERT_EQ(changes.size(), 2u);
  Tap({500, 300});  // elsewhere: editing ends
  EXPECT_FALSE(field.Editing());
}

TEST(TextEdit, CleansWhatAOneLineFieldCannotHold) {
  // Tabs, line breaks and the delete character go, while accented and Japanese letters stay.
  struct Case {
    std::string typed, kept;
  } cases[] = {
      {"abc", "abc"},
      {"a\tb\nc\x7f", "abc"},
      {"é\xff\xfeok", "éok"},                    // broken bytes dropped, the rest read on
      {"hi\xF0\x9F\x91\x8D\xEF\xB8\x8F", "hi"},  // a pictograph and its variation selector
      {"日本", "日本"},
  };
  for (const Case& c : cases) EXPECT_EQ(text_edit::Clean(c.typed), c.kept) << c.typed;
  // Two characters are kept, six bytes in all, with no character cut in half.
  EXPECT_EQ(text_edit::Truncated("日本語", 2), "日本");
  std::string s = "aé";
  // The last letter is two bytes long and must go as a whole, or a broken byte would be left
  // behind.
  text_edit::DropLast(s);
  EXPECT_EQ(s, "a");
}

}  // namespace
