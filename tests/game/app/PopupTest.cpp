// Popups and dimmers: each dimmer's count, the order of an OK press, self-closing, the
// bubble's corner, double taps, a popup shown again, and the clear dimmer that only catches touches.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiEvents.h"
#include "game/app/GameUtilityPopup.h"
#include "game/support/AppTest.h"

using namespace game;
using ID_BLOCK_BG = CGameManager::ID_BLOCK_BG;
using POS_SHIPPO = PopupShippo::POS_SHIPPO;

namespace {

// Shows popups on a canvas that matches the screen one to one, taps them through the scene's
// input, and checks how long they live and which dimmer they hold. The fixture registers small
// layouts as templates, which GameUtility or a test instantiates, and puts its dimmers into the
// manager's m_blockBGs, where they are found by id. Play lets time pass for opening, timers and
// shrinking. Closing gives up the dimmer at once, while the object stays until its shrink ends;
// several tests rest on that gap.
constexpr glm::vec2 kOk{150, -120}, kCancel{-150, -120};  // canvas points of the fixture's buttons
constexpr glm::vec2 kBubbleSize{300, 100};

// A 1334 x 750 screen: one pixel is one canvas unit, canvas (0, 0) at pixel (667, 375).
class PopupTest : public testsupport::AppTest {
 protected:
  PopupTest() {
    scene.SetService<engine::Screen>(&screen);
    manager.m_mainCanvas = canvas.GetObject().Get<engine::Canvas>();
    // The dimmer fills the canvas and carries a blocker, so it stops touches as well as darkening.
    // It starts hidden, so finding it active later means that a popup turned it on.
    engine::Object& veil = canvas.GetObject().CreateChild("Dimmer");
    veil.Add<engine::Widget>(engine::Widget::Fill());
    veil.Add<engine::Image>().color = {0, 0, 0, 0.5f};
    veil.Add<engine::Blocker>();
    veil.SetActive(false);
    dimmer = &veil;
    manager.m_blockBGs[static_cast<size_t>(ID_BLOCK_BG::BLACK_MOST_HIGH)] = dimmer;
    // Each factory builds a new tree per call and keeps a pointer to the fixture, so the templates
    // must not be used after the fixture is gone.
    templates.Register(GameUtility::kPopupTwoButtons, [this] { return PopupLayout(true); });
    templates.Register(GameUtility::kPopupOneButton, [this] { return PopupLayout(false); });
    templates.Register(GameUtility::kPopupBubble, [this] { return BubbleLayout(); });
  }

  std::unique_ptr<engine::Object> PopupLayout(bool withCancel) {
    auto root = engine::Object::MakeDetached("Popup");
    root->Add<engine::Widget>(engine::Widget::At({0.5f, 0.5f}, {0, 0}, {600, 400}));
    // The panel is only a builder. The widgets it makes belong to the root, so the pointers stored
    // in the popup stay valid when the panel goes at the end of this method.
    engine::Panel panel(*root, scene);
    auto& popup = root->Add<Popup>();
    popup.m_text = &panel.Text("Message", "", {}).widget;
    popup.m_button_ok = &panel.Button("OK", "OK", {.at = kOk, .size = {200, 80}}).widget;
    // The one-button layout has no such widget and leaves the pointer as the class sets it.
    if (withCancel) popup.m_button_cancel = &panel.Button("Cancel", "Cancel", {.at = kCancel, .size = {200, 80}}).widget;
    return root;
  }
  std::unique_ptr<engine::Object> BubbleLayout() {
    auto root = engine::Object::MakeDetached("Bubble");
    root->Add<engine::Widget>(engine::Widget::At({0.5f, 0.5f}, {0, 0}, kBubbleSize));
    auto& bubble = root->Add<PopupShippo>();
    // One child for each slot; the slot's index is the value of the corner in POS_SHIPPO.
    for (auto& tail : bubble.m_shippoObjArr) tail = &root->CreateChild("Tail");
    return root;
  }

  // Canvas y grows upwards from the centre and pixel y downwards from the top: the OK button at
  // (150, -120) is pixel (817, 495).
  static glm::vec2 Px(glm::vec2 at) { return {at.x + 667.0f, 375.0f - at.y}; }
  void Tap(glm::vec2 at) {
    // Press and release fall in separate frames, so each is processed by itself and together they
    // make one click. A tap therefore also moves time on by two frames.
    scene.GetInput().TouchDown(0, Px(at));
    scene.RunFrame();
    scene.GetInput().TouchUp(0, Px(at));
    scene.RunFrame();
  }
  float Alpha() const { return dimmer->Get<engine::Image>()->color.a; }
  // A second dimmer, drawn beneath the topmost one.
  engine::Object& LowDimmer() {
    engine::Object& low = canvas.GetObject().CreateChild("LowDimmer");
    low.Add<engine::Image>();
    low.SetActive(false);
    // It has an image but no blocker: the tests that use it read only whether it is active.
    manager.m_blockBGs[static_cast<size_t>(ID_BLOCK_BG::BLACK_1000)] = &low;
    return low;
  }

  engine::Screen screen;
  engine::UiEvents ui{scene};
  engine::Panel canvas = engine::Panel::Screen(scene, "MainCanvas");
  // Points into the canvas, which owns the object; set by the constructor.
  engine::Object* dimmer = nullptr;
};

TEST_F(PopupTest, StackedDimmingPopupsShareOneDimmerUntilTheLastCloses) {
  Popup* first = GameUtility::ShowPopup({.str = "First", .fadeColorBlack = true});
  Popup* second = GameUtility::ShowPopup({.str = "Second", .isOneBtn = true, .fadeColorBlack = true});
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Popup::DimmerUsers(ID_BLOCK_BG::BLACK_MOST_HIGH), 2);
  EXPECT_TRUE(dimmer->ActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(), Popup::kDimmerAlpha);

  first->CloseDestroy();
  // Long enough for the first popup to shrink and go, so the dimmer is checked after its object
  // has gone too.
  Play(0.5f);
  EXPECT_EQ(Popup::DimmerUsers(ID_BLOCK_BG::BLACK_MOST_HIGH), 1);
  EXPECT_TRUE(dimmer->ActiveSelf()) << "the second popup still dims";
  second->CloseDestroy();
  // No time passes between the close and this check, so the count has to drop with the call and
  // not at the end of the shrink.
  EXPECT_EQ(Popup::DimmerUsers(ID_BLOCK_BG::BLACK_MOST_HIGH), 0);
  EXPECT_FALSE(dimmer->ActiveSelf());
}

// Each dimmer counts its own popups: whichever closes first, the other popup's dimmer stays (it
// catches every touch, so one left up would freeze the screen) until that popup closes too.
TEST_F(PopupTest, PopupsOnTwoDimmersEachHideTheirOwnInEitherOrder) {
  engine::Object& low = LowDimmer();
  for (bool topFirst : {true, false}) {
    Popup* top = GameUtility::ShowPopup({.str = "Top", .isOneBtn = true, .fadeColorBlack = true});
    // Here the dimmer is given as its own argument and the black fade is not asked for, so this
    // popup uses only the lower one.
    engine::Object* made = GameUtility::ShowPopupByName(GameUtility::kPopupOneButton, {.str = "Low"}, ID_BLOCK_BG::BLACK_1000);
    ASSERT_TRUE(top && made);
    Popup* bottom = made->Get<Popup>();
    Play(0.5f);
    ASSERT_TRUE(dimmer->ActiveSelf() && low.ActiveSelf());

    Popup* first = topFirst ? top : bottom;
    Popup* second = topFirst ? bottom : top;
    engine::Object* firstDimmer = topFirst ? dimmer : &low;
    engine::Object* secondDimmer = topFirst ? &low : dimmer;
    first->CloseDestroy();
    EXPECT_FALSE(firstDimmer->ActiveSelf()) << "top first: " << topFirst;
    EXPECT_TRUE(secondDimmer->ActiveSelf()) << "top first: " << topFirst;
    second->CloseDestroy();
    EXPECT_FALSE(secondDimmer->ActiveSelf()) << "top first: " << topFirst;
    // The counts are kept outside the popups, so a user left over from this round would spoil the
    // next one.
    EXPECT_EQ(Popup::DimmerUsers(ID_BLOCK_BG::BLACK_MOST_HIGH) + Popup::DimmerUsers(ID_BLOCK_BG::BLACK_1000), 0);
    // Lets both shrinks end, so the second round begins with no popup on the canvas.
    Play(0.5f);
  }
}

// A popup dims with one dimmer at a time: moved to another, it lets go of the first.
TEST_F(PopupTest, APopupMovedToAnotherDimmerLetsGoOfTheFirst) {
  engine::Object& low = LowDimmer();
  // The options ask for the topmost dimmer and the argument for another, so the popup takes the
  // first and then moves. Without the release, the topmost would stay up with nobody left to close
  // it.
  engine::Object* made = GameUtility::ShowPopupByName(GameUtility::kPopupOneButton, {.str = "Moved", .fadeColorBlack = true},
                                                      ID_BLOCK_BG::BLACK_1000);
  ASSERT_TRUE(made);
  EXPECT_FALSE(dimmer->ActiveSelf());
  EXPECT_EQ(Popup::DimmerUsers(ID_BLOCK_BG::BLACK_MOST_HIGH), 0);
  made->Get<Popup>()->CloseDestroy();
  EXPECT_FALSE(low.ActiveSelf());
}

// The consent popup is kept and may be shown again: a press runs that showing's actions only,
// every one added to the button, once.
TEST_F(PopupTest, AReshownPopupRunsOnlyTheNewShowingsActionsEachOnce) {
  engine::Object* made = templates.Instantiate(GameUtility::kPopupOneButton, &canvas.GetObject());
  ASSERT_TRUE(made);
  Popup* popup = made->Get<Popup>();
  std::vector<std::string> ran;
  // isDestroy false keeps the object after the close, so the pointer can be used for the second
  // showing.
  popup->ShowPopup({.eventA = [&] { ran.push_back("first"); }, .isDestroy = false});
  Play(0.5f);
  Tap(kOk);
  Play(0.5f);
  popup->ShowPopup({.eventA = [&] { ran.push_back("second"); }, .isDestroy = false});
  // Added after the second ShowPopup, since each showing starts the button's actions afresh and
  // would drop one added earlier.
  popup->SetEvent(true, [&] { ran.push_back("added"); });
  Play(0.5f);
  Tap(kOk);
  // A single "first" shows that the old action is gone from the button, and the order shows that
  // added actions run after the showing's own.
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(PopupTest, OkRunsTheCallersActionFirstThenShrinksAwayInAFifthOfASecond) {
  // The handle turns false when its object is destroyed, so the end of the shrink can be checked
  // without touching a dead pointer. The action below captures it by reference and may do so
  // before it is set, because it runs only at the tap.
  engine::Ref<engine::Object> object;
  float scaleDuringAction = -1.0f;
  Popup* popup = GameUtility::ShowPopup({.str = "Sure?", .eventA = [&] { scaleDuringAction = object->LocalScale().x; }});
  ASSERT_TRUE(popup);
  object = &popup->GetObject();
  Play(Popup::kOpenSeconds + 0.1f);
  EXPECT_FLOAT_EQ(object->LocalScale().x, 1.0f) << "opened to its own scale";

  Tap(kOk);
  EXPECT_FLOAT_EQ(scaleDuringAction, 1.0f) << "the action ran before the shrink began";
  // Half the closing time, so the scale must be between the two ends; the popup is still there but
  // on its way out.
  Play(Popup::kCloseSeconds * 0.5f);
  ASSERT_TRUE(object);
  EXPECT_GT(object->LocalScale().x, 0.0f);
  EXPECT_LT(object->LocalScale().x, 1.0f);
  Play(Popup::kCloseSeconds * 0.5f + 0.05f);
  EXPECT_FALSE(object) << "destroyed at the end of the shrink";
}

TEST_F(PopupTest, ATimedPopupAppearsAfterItsOffsetAndClosesItselfTimePlusOffsetAfterTheCall) {
  engine::Object* made = templates.Instantiate(GameUtility::kPopupOneButton, &canvas.GetObject());
  ASSERT_TRUE(made);
  const engine::Ref<engine::Object> object(*made);
  // An offset of 0.5 and a time of 2.0 put the close at 2.5 seconds after the call. The plays
  // below stop at 0.45, 0.9, 2.45 and 2.55 seconds, just before and after each change.
  made->Get<Popup>()->ShowPopup({.str = "Saved", .time = 2.0f, .offset = 0.5f});
  Play(0.45f);
  EXPECT_EQ(object->LocalScale().x, 0.0f) << "still waiting for its offset";
  Play(0.45f);  // 0.9 s: the 0.3 s open is over
  EXPECT_FLOAT_EQ(object->LocalScale().x, 1.0f);
  Play(1.55f);  // 2.45 s
  EXPECT_FALSE(object->Get<Popup>()->Closing());
  Play(0.1f);   // 2.55 s
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->Get<Popup>()->Closing());
  Play(Popup::kCloseSeconds + 0.05f);
  EXPECT_FALSE(object);
}

TEST_F(PopupTest, TheBubbleSitsOffThePointTowardTheCentreWithItsTailInTheNearCorner) {
  struct Case {
    glm::vec3 aim;
    glm::vec3 at;  // 300 x 100 bubble: half sizes plus the gap are 170 and 70
    POS_SHIPPO tail;
  };
  // For the first case the bubble moves from the point by 170 and 70 towards the centre: -400 +
  // 170 = -230 and 200 - 70 = 130. The tail is in the upper left corner, the one nearest the
  // point. At the centre there is no nearer side, so zero is treated as right and down.
  const Case cases[] = {
      {{-400, 200, 0}, {-230, 130, 0}, POS_SHIPPO::LEFT_UP},
      {{-400, -200, 0}, {-230, -130, 0}, POS_SHIPPO::LEFT_DOWN},
      {{400, 200, 0}, {230, 130, 0}, POS_SHIPPO::RIGHT_UP},
      {{400, -200, 0}, {230, -130, 0}, POS_SHIPPO::RIGHT_DOWN},
      {{0, 0, 0}, {-170, 70, 0}, POS_SHIPPO::RIGHT_DOWN},  // the centre counts as right and down
  };
  for (const Case& c : cases) {
    PopupShippo* bubble = GameUtility::ShowGeneralPopup("Here", c.aim, 1.0f);
    ASSERT_TRUE(bubble);
    Play(0.5f);
    const glm::vec3 at = bubble->GetObject().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, c.at.x) << c.aim.x << "," << c.aim.y;
    EXPECT_FLOAT_EQ(at.y, c.at.y) << c.aim.x << "," << c.aim.y;
    for (size_t i = 0; i < bubble->m_shippoObjArr.size(); ++i)
      EXPECT_EQ(bubble->m_shippoObjArr[i]->ActiveSelf(), static_cast<int>(i) == static_cast<int>(c.tail)) << "tail " << i;
    const engine::Ref<engine::Object> object(bubble->GetObject());
    // Together with the half second above this makes 1.5 seconds, past the 1.3 at which the bubble
    // should be gone.
    Play(1.0f);  // its time, then the 0.3 s shrink
    EXPECT_FALSE(object) << "a bubble goes by itself";
  }
}

// Its buttons stay under the finger while it shrinks: a second tap, or the other button, is late.
TEST_F(PopupTest, ADoubleTapRunsTheActionOnceAndLetsGoOfTheDimmerOnce) {
  // Its OK button lies at the same spot as the upper popup's, so a tap that fell through would
  // close this one and lower the count.
  Popup* under = GameUtility::ShowPopup({.str = "Under", .isOneBtn = true, .fadeColorBlack = true});
  int oks = 0, cancels = 0;
  Popup* over = GameUtility::ShowPopup(
      {.str = "Over", .eventA = [&] { ++oks; }, .eventB = [&] { ++cancels; }, .fadeColorBlack = true});
  ASSERT_TRUE(under && over);
  Play(0.5f);
  Tap(kOk);
  // The second tap and the cancel follow within a few frames, while the upper popup is still
  // shrinking and its buttons are still there.
  Tap(kOk);
  Tap(kCancel);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 0);
  // Two popups took the dimmer and one gave it back. A second release by the late taps would leave
  // 0 and hide the dimmer under the popup that remains.
  EXPECT_EQ(Popup::DimmerUsers(ID_BLOCK_BG::BLACK_MOST_HIGH), 1);
  EXPECT_TRUE(dimmer->ActiveSelf()) << "the popup beneath still dims";
}

TEST_F(PopupTest, ASelfCloseTimerOutlivingItsPopupDoesNothing) {
  engine::Object* made = templates.Instantiate(GameUtility::kPopupOneButton, &canvas.GetObject());
  ASSERT_TRUE(made);
  made->Get<Popup>()->ShowPopup({.str = "Soon gone", .time = 1.0f, .fadeColorBlack = true});
  // Holds the same dimmer, so a late timer that closed the first popup once more would take this
  // one's share.
  Popup* other = GameUtility::ShowPopup({.str = "Stays", .isOneBtn = true, .fadeColorBlack = true});
  ASSERT_TRUE(other);
  Play(0.5f);
  made->Get<Popup>()->CloseDestroy();
  // Reaches 1.5 seconds after the call, past the timer's 1.0 and long after the early close at
  // 0.5.
  Play(1.0f);  // the timer fires after the popup went
  EXPECT_EQ(Popup::DimmerUsers(ID_BLOCK_BG::BLACK_MOST_HIGH), 1);
  EXPECT_TRUE(dimmer->ActiveSelf());
}

// An index off the font table on either side is ignored, never read.
TEST_F(PopupTest, AFontIndexOffTheTableLeavesTheFont) {
  Popup* plain = GameUtility::ShowPopup({.str = "Text", .isOneBtn = true});
  ASSERT_TRUE(plain);
  // -2 lies below the table, and the table's size is the first index past its end. Both must give
  // the font of a popup that named no index.
  for (int fontIdx : {-2, static_cast<int>(CGameManager::m_font.size())}) {
    Popup* popup = GameUtility::ShowPopup({.str = "Text", .isOneBtn = true, .fontIdx = fontIdx});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_text->Style().font, plain->m_text->Style().font) << "index " << fontIdx;
  }
}

TEST_F(PopupTest, AClearDimmerCatchesTouchesWithoutDarkening) {
  engine::Button& beneath = canvas.Button("Beneath", "", {.size = {200, 100}}).widget;
  beneath.GetObject().SetSiblingIndex(0);  // under the dimmer, as the screens are
  int clicks = 0;
  beneath.onClick.Add([&] { ++clicks; });

  // With an alpha of 0 nothing is seen, but the object is active and its blocker still takes the
  // touch.
  GameUtility::ShowBlackBG(ID_BLOCK_BG::BLACK_MOST_HIGH, 0.0f, false, true);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(dimmer->ActiveSelf());
  EXPECT_EQ(Alpha(), 0.0f);

  GameUtility::CloseBlackBG(ID_BLOCK_BG::BLACK_MOST_HIGH, true);
  // The same tap now reaches the button, so it was the dimmer and not the button's place that kept
  // the first one away.
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Alpha(), 0.5f) << "ready to dim again";
}

}  // namespace
