/*
 * Checks the timed locks that keep a button from acting twice, and the reading of touches from the
 * scene's input. A lock belongs to a string key, not to a button or to the object that runs its
 * routine, so the tests press by key and let time pass between presses.
 */
#include "game/app/GameUtilityGuard.h"
#include "game/app/InputCtrl.h"
#include "game/support/AppTest.h"

using namespace game;

namespace {

class GuardTest : public testsupport::AppTest {
 protected:
  // A guarded handler: acts, and locks its key, only when the key is free.
  bool Press(const std::string& key, float lock, engine::Component& host) {
    // The check comes before the lock, or a press would block itself. The lock must hold as soon
    // as StartRoutine returns, since a second press in the same frame is already refused.
    if (!GameUtility::CanPushBtn(key)) return false;
    host.StartRoutine(GameUtility::BtnGardCol(key, lock));
    return true;
  }
  bool Press(const std::string& key, float lock) { return Press(key, lock, manager); }
};

TEST_F(GuardTest, AGachaDoubleTapIsIgnoredAndATapAfterTheLockWorks) {
  EXPECT_TRUE(Press("OnClick_gachaStart", 4.0f));
  Play(0.3f);
  EXPECT_FALSE(Press("OnClick_gachaStart", 4.0f));
  // This is 4.05 s after the first press. Had the refused tap at 0.3 s renewed the lock, it would
  // last until 4.3 s.
  Play(3.75f);
  EXPECT_TRUE(Press("OnClick_gachaStart", 4.0f));
}

TEST_F(GuardTest, TwoButtonsSharingAKeyBlockEachOther) {
  EXPECT_TRUE(Press("OnClick_watchVideo", 2.0f));   // the get button
  EXPECT_FALSE(Press("OnClick_watchVideo", 2.0f));  // the video button
  EXPECT_TRUE(Press("OnClick_specialCM", 2.0f)) << "other keys are free";
  Play(2.05f);
  EXPECT_TRUE(Press("OnClick_watchVideo", 2.0f));
}

TEST_F(GuardTest, ALockEndsOnTimeEvenWhenItsHostIsSwitchedOff) {
  engine::Object& layer = scene.CreateObject("MessageLayer");
  auto& host = layer.Add<testsupport::Recorder>(log, "layer");
  EXPECT_TRUE(Press("OnClick_sendMsg", 2.0f, host));
  layer.SetActive(false);  // the routine stops with its host
  Play(1.0f);
  EXPECT_FALSE(GameUtility::CanPushBtn("OnClick_sendMsg"));
  Play(1.05f);
  EXPECT_TRUE(GameUtility::CanPushBtn("OnClick_sendMsg"));
}

TEST_F(GuardTest, AnEarlierLockKeepsItsEndAndRemovingFreesAtOnce) {
  EXPECT_TRUE(Press("ouenBtn", 2.0f));
  Play(1.0f);
  manager.StartRoutine(GameUtility::BtnGardCol("ouenBtn", 5.0f));
  // Now 2.05 s after the first lock, which ran to 2 s; the second would have run to 6 s.
  Play(1.05f);
  EXPECT_TRUE(GameUtility::CanPushBtn("ouenBtn")) << "the second lock did not stretch the first";

  EXPECT_TRUE(Press("OnClick_sendMsg", 2.0f));
  GameUtility::RemoveBtnGardKey("OnClick_sendMsg");
  EXPECT_TRUE(Press("OnClick_sendMsg", 2.0f));
  Play(1.0f);
  EXPECT_FALSE(GameUtility::CanPushBtn("OnClick_sendMsg")) << "the first routine's tidying leaves the new lock";
}

TEST_F(GuardTest, TheFirstTouchIsReadFromTheRootScene) {
  EXPECT_EQ(InputCtrl::GetTouch(), InputCtrl::TouchInfo::None);
  EXPECT_EQ(InputCtrl::GetTouchPosition(0), glm::vec2(0.0f));

  scene.GetInput().TouchDown(0, {400, 100});
  scene.GetInput().TouchDown(1, {10, 20});
  scene.RunFrame();
  EXPECT_EQ(InputCtrl::GetTouch(), InputCtrl::TouchInfo::Began);
  EXPECT_EQ(InputCtrl::GetTouchPosition(5), glm::vec2(10, 20)) << "past the count: the last touch";
  EXPECT_EQ(InputCtrl::TouchPosition, glm::vec2(10, 20));
  // The first finger is used. Half of 721 is taken as the whole number 360, so x is 40, and y is
  // 540.
  EXPECT_EQ(GameUtility::GetTouchScreenPos({721, 1280}), glm::ivec2(400 - 360, 640 - 100)) << "from the centre, y up";

  scene.GetInput().TouchUp(0, {400, 100});
  scene.GetInput().TouchUp(1, {10, 20});
  scene.RunFrame();
  EXPECT_EQ(InputCtrl::GetTouch(), InputCtrl::TouchInfo::Ended);
  scene.RunFrame();
  EXPECT_EQ(InputCtrl::GetTouch(), InputCtrl::TouchInfo::None);
}

}  // namespace
