/*
 * Tests the root of the game: which action the back key takes, and how the game manager handles
 * that key, its hidden switches, an unfinished ranked match and the start-up bonus. The choice of
 * action is a plain function checked from a table; the manager's tests run on a scene with a
 * simple layer in each slot of the layer controller. Much of the state is static or saved, so a
 * test sets it beforehand or compares it with a value noted before the manager entered the scene.
 */
#include "game/app/CGameManager.h"

#include <tuple>

#include "engine/tween/TweenSystem.h"
#include "game/app/BackKey.h"
#include "game/app/layers/CLayerController.h"
#include "game/battle/CCharaController.h"
#include "game/bonus/CLoginGetItemManager.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/support/PlayerDataTest.h"

using namespace game;
using LAYER_ID = CLayerController::LAYER_ID;

namespace {

TEST(BackKey, TheFirstCaseThatHoldsWins) {
  using A = BackKeyAction;
  struct Case {
    BackKeyState state;
    A action;
  };
  // The rows down to AskToQuit also set a flag that a later row acts on, so they pass only when
  // the earlier question is asked first. A popup that cannot be cancelled swallows the key. Past
  // the pre-wait, a player still waiting for others goes home, but in the tutorial to the title. A
  // state with nothing set leads to the title too.
  const Case cases[] = {
      {{.popupOpen = true, .popupCancels = true, .webViewOpen = true, .titleOpen = true}, A::CancelPopup},
      {{.popupOpen = true, .webViewOpen = true, .titleOpen = true}, A::Nothing},
      {{.webViewOpen = true, .secretTalkOpen = true, .titleOpen = true}, A::CloseWebViewToTitle},
      {{.secretTalkOpen = true, .titleOpen = true}, A::CloseSecretTalk},
      {{.titleOpen = true, .homeButtonShown = true}, A::AskToQuit},
      {{.homeButtonShown = true, .pastPreWait = true}, A::Home},
      {{.pastPreWait = true, .tutorial = true, .waitingForPlayers = true}, A::ToTitle},
      {{.pastPreWait = true, .waitingForPlayers = true}, A::Home},
      {{.pastPreWait = true}, A::Nothing},
      {{}, A::ToTitle},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(DecideBackKey(cases[i].state), cases[i].action) << "case " << i;
}

class RootTest : public testsupport::PlayerDataTest {
 protected:
  // The order matters: the layer slots are filled and the label is linked before Instantiate
  // brings the manager into the scene, and building the tree detached leaves room for that. The
  // bonus counter is static, so its value is noted first. root stays usable after the move, which
  // hands over the tree and does not copy it.
  void SetUp() override {
    PlayerDataTest::SetUp();
    bonusesBefore = CLoginGetItemManager::s_getBonusCount;
    for (int i = 0; i < CLayerController::kLayerCount; ++i) {
      engine::Object& o = scene.CreateObject("Layer");
      layers.m_layers[static_cast<size_t>(i)] = &o.Add<CLayerBase>();
      o.SetActive(false);
    }
    secret = &scene.CreateObject("Secret").Add<engine::Label>();
    secret->GetObject().SetActive(false);
    auto tree = engine::Object::MakeDetached("GameRoot");
    root = &tree->Add<CGameManager>();
    root->m_secretText = secret;
    scene.Instantiate(std::move(tree));
  }
  void Press(const std::vector<int>& ids) {
    for (int id : ids) root->OnClick_secretBtn(id);
  }

  engine::TweenSystem tweens{scene};
  // Created with the fixture, before SetUp runs and fills its slots.
  CLayerController& layers = scene.CreateObject("Layers").Add<CLayerController>();
  engine::Label* secret = nullptr;
  CGameManager* root = nullptr;
  int bonusesBefore = 0;
};

// The press is latched in the frame and taken by exactly one fixed step: frames of 1/60 s run a
// 0.02 s step only now and then, and a long frame runs several.
TEST_F(RootTest, BackIsTakenOnceByTheFixedStepWhateverTheFrameRuns) {
  // Back closes the secret talk first, so a press handled twice would show on the layer left open.
  layers.Open(LAYER_ID::SECRET_TALK, false);
  layers.Open(LAYER_ID::GACHA, false);
  scene.GetInput().PressKey(engine::Key::Back);
  // Six frames make 0.1 s, about five fixed steps, with the key held down all the while.
  scene.RunFrames(6);
  EXPECT_FALSE(layers.IsOpen(LAYER_ID::SECRET_TALK));
  EXPECT_TRUE(layers.IsOpen(LAYER_ID::GACHA)) << "a second handling would have gone on to the title";
  scene.GetInput().ReleaseKey(engine::Key::Back);

  // One frame now covers 4/60 s, about 0.067 s, which holds three steps of 0.02 s; only one of
  // them may take the press.
  scene.SetTimeScale(4.0f);  // several fixed steps in one frame
  scene.GetInput().PressKey(engine::Key::Back);
  scene.RunFrame();
  EXPECT_TRUE(layers.IsOpen(LAYER_ID::OPENING)) << "before the match, back is the title";
  EXPECT_FALSE(layers.IsOpen(LAYER_ID::GACHA));
}

TEST_F(RootTest, TheHiddenSequenceTogglesTheCountsAndAWrongPressStartsOver) {
  // The full sequence is 1, 1, 1, 0, 1, 1, 1. Six right presses and a wrong seventh put the count
  // back to 0.
  Press({1, 1, 1, 0, 1, 1, 0});
  EXPECT_EQ(root->m_secretCnt, 0);
  Press({1, 1, 1, 0, 1, 1, 1});
  EXPECT_TRUE(CGameManager::s_showRealPlayerNum);
  EXPECT_TRUE(secret->GetObject().ActiveSelf());
  EXPECT_EQ(secret->Text(), "Room:0 Player(inRoom):0 Player(All)0");
  Press({0});
  EXPECT_EQ(root->m_secretCnt, 0) << "a wrong first press is not a start";
  Press({1, 1, 1, 0, 1, 1, 1});
  EXPECT_FALSE(CGameManager::s_showRealPlayerNum);
  EXPECT_FALSE(secret->GetObject().ActiveSelf());
}

TEST_F(RootTest, SuperModeFillsTheOwnSuperGaugeOnlyWhenTurnedOn) {
  engine::Object& chara = scene.CreateObject("Own");
  CCharaStatus& status = chara.Add<CCharaStatus>();
  root->m_myCharaInfo = &chara.Add<CCharaController>();
  root->Debug_superMode();
  EXPECT_TRUE(CGameManager::s_debugSuper);
  EXPECT_EQ(status.m_super, CCharaStatus::kFullSuper);
  // Set below full, so that a refill on turning off would show.
  status.m_super = 20.0f;
  root->Debug_superMode();
  EXPECT_FALSE(CGameManager::s_debugSuper);
  EXPECT_EQ(status.m_super, 20.0f) << "turning it off leaves the gauge";
  // With the reference empty there is no gauge to fill, and the switch must still flip.
  root->m_myCharaInfo.Reset();
  root->Debug_superMode();
  EXPECT_TRUE(CGameManager::s_debugSuper) << "outside a match only the switch turns";
}

// The app died in a ranked match: the next start counts it as a loss, and only that start.
TEST_F(RootTest, AMatchLeftWithoutItsEndIsCountedOnceAtTheNextStart) {
  constexpr int kRate = 1000;
  CSaveData::s_rate = kRate;
  // Worked out with the game's own rule from the same rate, so the test fixes no number. It has to
  // be below 0, or a missed loss would look like a counted one.
  const int change = CRatingUtility::CalcAddRatingNew(999, 0, 0, 0, kRate);
  ASSERT_LT(change, 0) << "a rating this high loses some";
  // Gives the loss a winning streak to end, so the 0 read below is not just a default.
  SaveLoad::Save(SAVE_KEY::NUM_CONSECUTIVE_WIN, 3);
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::ABNORMAL_END_FLG, true);
  // The first start finds the flag, counts the loss and clears it; the second finds it cleared.
  // Counted twice, the rate would drop again and NUM_LOSE would be 2. No frame runs before the
  // checks, so the count must be done by the time StartRoutine returns.
  for (int start = 0; start < 2; ++start) root->StartRoutine(root->SetMasterDataValueCol());
  EXPECT_FALSE(SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::ABNORMAL_END_FLG));
  EXPECT_EQ(CSaveData::s_rate, kRate + change);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::RATE), kRate + change);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::NUM_CONSECUTIVE_WIN), 0);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE), 1);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE_ARROW), 1);
  EXPECT_TRUE(layers.IsOpen(LAYER_ID::OPENING));
}

// A scene without its consent popup still reaches the start-up bonus.
TEST_F(RootTest, AMissingConsentPopupDoesNotHoldBackTheBonus) {
  CSaveData::s_isLoadedSave = true;  // this root has no weapon table to finish the load with
  scene.RunFrames(3);
  EXPECT_FALSE(root->m_shownPrivacyPolicy);
  EXPECT_EQ(CLoginGetItemManager::s_getBonusCount, bonusesBefore + 1);
  EXPECT_FALSE(SaveLoad::Load<bool>(SAVE_KEY::IS_AGREE_PRIVACY)) << "asked again next time";
}

TEST_F(RootTest, TheRecordingCacheIsNeverLookedForOutsideAKnownFolder) {
  // Without a folder the result stays empty; simply joining the parts would give "/ReplayKit", a
  // path at the root of the disk.
  EXPECT_EQ(CGameManager::VideoCachePath(""), "");
  EXPECT_EQ(CGameManager::VideoCachePath("/data/app/files"), "/data/app/files/ReplayKit");
}

}  // namespace
