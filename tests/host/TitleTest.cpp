// The title in the main scene, driven by taps as a player drives it: the first starts, the
// shield's unlock, the mode menu's gates, the friend room's name, the lucky offer and the
// developer tools.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "content/scenes/SceneCatalog.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/animation/Animator.h"
#include "engine/render/ui/Label.h"
#include "engine/render/ui/Widget.h"
#include "engine/ui/Pointable.h"
#include "game/battle/CCharaController.h"
#include "engine/store/SaveStore.h"
#include "game/app/AdsManager.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/DeveloperBuild.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/popup/Popup.h"
#include "game/app/layers/CLayerController.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CNetConnectManager.h"
#include "host/common/HostPaths.h"
#include "host/common/LocalDevice.h"
#include "host/common/Options.h"
#include "host/common/SceneServices.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/ManualClock.h"
#include "support/TempDir.h"
#include "MainSceneRun.h"

namespace {

using game::CLauncherScript;
using game::FIRST_FLAG_KEY;
using game::SAVE_KEY;
using game::SaveLoad;
using Id = game::CLayerController::LAYER_ID;

constexpr int kSettleFrames = testsupport::MainSceneRun::kSettleFrames;

using testsupport::SavedState;
using Game = testsupport::MainSceneRun;

class TitleTest : public ::testing::Test {
 protected:
  void Start(const SavedState& saved = {}) {
    Stop();
    run = std::make_unique<Game>(saved);
    layers = game::CLayerController::instance();
    title = CLauncherScript::instance();
    ASSERT_NE(layers, nullptr);
    ASSERT_NE(title, nullptr);
  }
  void Stop() {
    run.reset();
    CLauncherScript::s_selectingType = 0;
    game::AdsManager::s_rewardVideo = false;
  }
  void TearDown() override {
    Stop();
    game::DeveloperBuild::s_on = developerBuild;
  }

  engine::Scene& scene() { return run->scene; }
  engine::Object& TitleLayer() { return layers->GetLayer(Id::OPENING)->GetObject(); }
  engine::Object& Find(const char* path) {
    engine::Object* o = TitleLayer().Find(path);
    if (!o) throw std::runtime_error(std::string("no ") + path);
    return *o;
  }
  void Tap(engine::Object& widget) { run->Tap(widget); }
  void Tap(const char* path) { Tap(Find(path)); }
  static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }

  std::unique_ptr<Game> run;
  game::CLayerController* layers = nullptr;
  CLauncherScript* title = nullptr;
  const bool developerBuild = game::DeveloperBuild::s_on;
};

// A first ten-player start teaches the chosen soldier first; once taught, it opens the avatar
// screen on the way into a match.
TEST_F(TitleTest, TheFirstTenPlayerStartOfEachSoldierTeachesItAndTheNextGoesToTheAvatarScreen) {
  struct Case {
    int soldier;
    bool taught;
    Id opens;
    bool shieldHelp;
  };
  const Case cases[] = {
      {0, false, Id::TUTORIAL, false},
      {0, true, Id::AVATAR, false},
      {1, false, Id::OPENING, true},
      {1, true, Id::AVATAR, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("soldier " + std::to_string(c.soldier) + (c.taught ? " taught" : " new"));
    const FIRST_FLAG_KEY lesson = c.soldier == 0 ? FIRST_FLAG_KEY::BOW_TUTORIAL_DONE : FIRST_FLAG_KEY::SHIELD_TUTORIAL_DONE;
    SavedState saved{.flags = {FIRST_FLAG_KEY::OPEN_SHIELD}};
    if (c.taught) saved.flags.push_back(lesson);
    Start(saved);
    if (c.soldier == 1) Tap("SoldierChoice/Shield");
    ASSERT_EQ(CLauncherScript::s_selectingType, c.soldier);
    Tap("Battle");
    Tap("ModeMenu/TenPlayers");
    EXPECT_TRUE(layers->IsOpen(c.opens));
    EXPECT_EQ(Shown(title->m_tutorialPopup_shield), c.shieldHelp);
    EXPECT_TRUE(SaveLoad::LoadFirstFlag(lesson)) << "the lesson counts as given";
    EXPECT_EQ(game::CNetConnectManager::s_selectGameMode, 0);
  }
}

// The shield opens once, at a rating of 300: the lock plays its unlock and the flag is kept.
TEST_F(TitleTest, TheShieldUnlocksOnceAtARatingOf300) {
  struct Case {
    int rate;
    bool open;
    bool unlockPlays, openAfter, lockShown;
  };
  const Case cases[] = {
      {299, false, false, false, true},
      {300, false, true, true, false},
      {300, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rate " + std::to_string(c.rate) + (c.open ? " open" : " locked"));
    SavedState saved{.ints = {{SAVE_KEY::RATE, c.rate}}};
    if (c.open) saved.flags.push_back(FIRST_FLAG_KEY::OPEN_SHIELD);
    Start(saved);
    EXPECT_EQ(title->m_shieldBtn->LocalScale().x < 1.0f, c.unlockPlays) << "the button waits to bounce in";
    EXPECT_EQ(SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::OPEN_SHIELD), c.openAfter);
    scene().RunFrames(300);
    EXPECT_EQ(Shown(title->m_notOpenMark_shield), c.lockShown);
    EXPECT_FLOAT_EQ(title->m_shieldBtn->LocalScale().x, 1.0f);
    Tap("SoldierChoice/Shield");
    EXPECT_EQ(CLauncherScript::s_selectingType, c.openAfter ? 1 : 0);
    EXPECT_EQ(Shown(title->m_notOpenPopUp_shield), !c.openAfter) << "a locked shield says when it opens";
  }
}

// The avatar screen lets a player pick the shield once the rating reaches 300, before the title
// has opened it: back at the title the shield opens first and stays chosen, without the note.
TEST_F(TitleTest, AShieldChosenOnReachingItsRatingIsKeptWithoutTheLockNote) {
  const struct {
    int rate;
    int chosenAfter;
  } cases[] = {{300, 1}, {299, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("rate " + std::to_string(c.rate));
    Stop();
    CLauncherScript::s_selectingType = 1;
    run = std::make_unique<Game>(SavedState{.ints = {{SAVE_KEY::RATE, c.rate}}});
    title = CLauncherScript::instance();
    ASSERT_NE(title, nullptr);
    scene().RunFrames(kSettleFrames);
    EXPECT_FALSE(Shown(title->m_notOpenPopUp_shield));
    EXPECT_EQ(CLauncherScript::s_selectingType, c.chosenAfter) << "a shield the lock still holds falls back to the archer";
    EXPECT_TRUE(Shown(title->m_selectMark[static_cast<size_t>(c.chosenAfter)]));
  }
}

TEST_F(TitleTest, TheModeMenuShowsItsTitleAndTheTwoOnTwoButtonByGamesAndPlayersOnline) {
  struct Case {
    int games;
    bool bowTaught;
    int openTwoOnTwoBelow;  // the master value
    std::string heading;
    bool twoOnTwo;
  };
  const Case cases[] = {
      {0, false, 0, "TUTORIAL", false},
      {1, true, 5, "Choose a battle", false},
      {2, true, 0, "Choose a battle", false},
      {3, true, 5, "Choose a battle", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("games " + std::to_string(c.games) + " master " + std::to_string(c.openTwoOnTwoBelow));
    SavedState saved{.ints = {{SAVE_KEY::NUM_PLAY_GAME, c.games}}};
    if (c.bowTaught) saved.flags.push_back(FIRST_FLAG_KEY::BOW_TUTORIAL_DONE);
    Start(saved);
    game::CSaveData::s_masterData[static_cast<size_t>(game::MASTER_DATA_KEY::OPEN_2on2_NUM)] = c.openTwoOnTwoBelow;
    Tap("Battle");
    EXPECT_TRUE(Shown(title->m_selectModePlate));
    EXPECT_EQ(title->m_startTitleText->Text(), c.heading);
    EXPECT_EQ(Shown(title->m_startBtn2), c.twoOnTwo);
    // Close goes back a step at a time: the friend plate to the menu, the menu to the title.
    Tap("ModeMenu/Friends");
    EXPECT_TRUE(Shown(title->m_createRoomPlate));
    EXPECT_FALSE(Shown(title->m_selectModePlate));
    Tap("MenuShade/Close");
    EXPECT_FALSE(Shown(title->m_createRoomPlate));
    EXPECT_TRUE(Shown(title->m_selectModePlate));
    Tap("MenuShade/Close");
    EXPECT_FALSE(Shown(title->m_selectModePlate));
    EXPECT_FALSE(Shown(title->m_selectMenuCloseBtn));
  }
}

// A friend room needs its name; without one the plate stays, its way back included.
TEST_F(TitleTest, AFriendRoomStartsOnlyWithARoomName) {
  Start({.flags = {FIRST_FLAG_KEY::BOW_TUTORIAL_DONE}});
  game::CNetConnectManager::s_selectGameMode = 0;
  Tap("Battle");
  Tap("ModeMenu/Friends");
  Tap("FriendRoom/CreateRoom");
  const std::vector<game::Popup*> popups = game::GameUtility::OpenPopups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(game::CNetConnectManager::s_selectGameMode, 0);
  EXPECT_TRUE(Shown(title->m_createRoomPlate));
  EXPECT_TRUE(Shown(title->m_selectMenuCloseBtn));
  popups.back()->PressCancel();
  scene().RunFrames(kSettleFrames * 3);

  title->m_settedRoomName->SetText("castle");
  Tap("FriendRoom/JoinRoom");
  EXPECT_EQ(game::CNetConnectManager::s_selectGameMode, 3);
  EXPECT_EQ(game::CNetConnectManager::s_passWord, "castle");
  EXPECT_TRUE(layers->IsOpen(Id::AVATAR));
}

// One in n: n of 1 or less (a master value of 0) always wins; 2 gives both.
TEST_F(TitleTest, TheLuckyDrawOfOneInNeverDrawsFromAnEmptyRange) {
  engine::RandomStream random(7);
  for (int n : {-1, 0, 1})
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(CLauncherScript::DrawLucky(n, random)) << n;
  int wins = 0;
  for (int i = 0; i < 200; ++i) wins += CLauncherScript::DrawLucky(2, random) ? 1 : 0;
  EXPECT_GT(wins, 50);
  EXPECT_LT(wins, 150);
}

// The offer is drawn once between two match starts, and only while a video is loaded: without
// one it stays open for a later start-up.
TEST_F(TitleTest, TheLuckyOfferWaitsForALoadedVideo) {
  Start({.ints = {{SAVE_KEY::NUM_PLAY_GAME, 3}}});
  EXPECT_FALSE(SaveLoad::Load<bool>(SAVE_KEY::IS_DONE_LOT_LUCKY_CM));
  game::AdsManager::s_rewardVideo = true;
  layers->Open(Id::OPENING, true);
  scene().RunFrames(kSettleFrames);
  EXPECT_TRUE(SaveLoad::Load<bool>(SAVE_KEY::IS_DONE_LOT_LUCKY_CM));
  // Taking it gives three caps, saved.
  title->m_cmBtn->SetActive(true);
  const size_t capsBefore = game::CSaveData::s_haveItemList_cap.size();
  Tap(*title->m_cmBtn);
  EXPECT_EQ(game::CSaveData::s_haveItemList_cap.size(), capsBefore + 3);
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::HAVE_ITEM_LIST_CAP).size(), capsBefore + 3);
  EXPECT_FALSE(Shown(title->m_cmBtn));
}

TEST_F(TitleTest, TheDeveloperTalkShowsAfterMoreThanAHundredGames) {
  for (int games : {100, 101}) {
    Start({.ints = {{SAVE_KEY::NUM_PLAY_GAME, games}}});
    EXPECT_EQ(Shown(title->m_secretTalkBtn), games > 100) << games;
  }
}

// Resetting the login day makes today's princess talk available at once.
TEST_F(TitleTest, ResettingTheLoginDayShowsThePrincessTalkAgain) {
  Start({.flags = {FIRST_FLAG_KEY::BOW_TUTORIAL_DONE, FIRST_FLAG_KEY::HIME_TALK_DONE}});
  EXPECT_FALSE(Shown(title->m_himeTalkBtnObj));
  game::CGameManager::instance->Debug_Onclick_loginBonusDayReset();
  EXPECT_TRUE(Shown(title->m_himeTalkBtnObj));
}

// Each feature prompt asks in a popup of its own words, at the size of the language; yes opens the
// game's store page, no only closes it.
TEST_F(TitleTest, TheFeaturePromptsAskAndOnlyYesOpensTheStorePage) {
  Start();
  for (int idx : {0, 1}) {
    for (bool yes : {false, true}) {
      SCOPED_TRACE(std::to_string(idx) + (yes ? " yes" : " no"));
      const size_t opened = run->device.openedUrls.size();
      Tap(("Feature" + std::to_string(idx)).c_str());
      std::vector<game::Popup*> popups = game::GameUtility::OpenPopups();
      ASSERT_EQ(popups.size(), 1u);
      const std::string& text = game::CSaveData::s_textTable.GetTextData(idx == 0 ? 68 : 69);
      EXPECT_EQ(popups[0]->m_title->Text(), game::CSaveData::s_textTable.GetTextData(idx == 0 ? 70 : 71));
      EXPECT_EQ(popups[0]->m_text->Text(), text);
      EXPECT_FLOAT_EQ(popups[0]->m_text->Style().size, 32.0f) << "English";
      Tap((yes ? popups[0]->m_button_ok : popups[0]->m_button_cancel)->GetObject());
      scene().RunFrames(kSettleFrames * 3);
      EXPECT_TRUE(game::GameUtility::OpenPopups().empty());
      EXPECT_EQ(run->device.openedUrls.size(), opened + (yes ? 1 : 0));
    }
  }
}

// The login-bonus panel bounces in from half its size over its backdrop, and shrinks away.
TEST_F(TitleTest, TheLoginBonusPanelBouncesInAndShrinksAway) {
  Start();
  engine::Object& panel = *title->m_loginBonusMenu;
  title->OpenLoginBonusMenu();
  EXPECT_TRUE(Shown(title->m_loginMenuBlackBG));
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.5f);
  scene().RunFrames(60);
  EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0f);
  title->CloseLoginBonusMenu();
  EXPECT_FALSE(Shown(title->m_loginMenuBlackBG));
  scene().RunFrames(60);
  EXPECT_FALSE(panel.ActiveSelf());
}

// Free rating and gold belong to developer builds: a player's build has no such button, and the
// handler gives nothing there. The panel itself opens only in a developer build, even by the
// scene that asks for it.
TEST_F(TitleTest, FreeRatingAndGoldExistOnlyInADeveloperBuild) {
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "developer build" : "release build");
    game::DeveloperBuild::s_on = developer;
    Start({.ints = {{SAVE_KEY::RATE, 50}, {SAVE_KEY::COIN, 7}}});
    engine::Object& panel = *game::CGameManager::instance->m_debugObj;
    EXPECT_EQ(panel.Find("RateAndGold") != nullptr, developer);
    title->DebugGetRateAndCoin();
    EXPECT_EQ(game::CSaveData::s_rate, developer ? 60 : 50);
    EXPECT_EQ(game::CSaveData::s_coin, developer ? 10007 : 7);

    Stop();
    run = std::make_unique<Game>(SavedState{}, glm::ivec2{1334, 750}, "main:debug");
    EXPECT_EQ(game::CGameManager::instance->m_debugObj->ActiveInHierarchy(), developer);
  }
}

// The sample jumps in from below the left edge, lands, and dances while the title shows; leaving
// the title hides it and its dance stops.
TEST_F(TitleTest, TheSampleCharacterJumpsInAndDances) {
  Start();
  engine::Object& sample = *title->m_sampleCharaObj;
  EXPECT_TRUE(sample.ActiveSelf());
  EXPECT_LT(sample.LocalPosition().y, title->DEFAULT_POS_SAMPLE_CHARA.y) << "still below, waiting to jump";
  scene().RunFrames(150);
  EXPECT_NEAR(sample.LocalPosition().x, -6.0f, 1e-4f);
  EXPECT_NEAR(sample.LocalPosition().y, title->DEFAULT_POS_SAMPLE_CHARA.y, 1e-4f);
  const engine::Animator& animator = *title->m_charaCon->GetAnimator();
  EXPECT_EQ(std::string(animator.CurrentStateName()).rfind("Base Layer.DANCE", 0), 0u) << animator.CurrentStateName();
  layers->Open(Id::SETTING, true);
  scene().RunFrame();
  EXPECT_FALSE(sample.ActiveSelf());
  EXPECT_FALSE(title->m_danceSeq.IsActive());
}

// On the smallest phone held sideways (844 x 390 CSS pixels) every tappable of the title, its
// menus and notes, and the screens reached from it is at least a fingertip (44 CSS pixels) across.
TEST(WayInFingertipTest, EveryTappableOnTheWayInIsAFingertipOnASmallPhone) {
  constexpr float kFingertip = 44.0f;
  testsupport::MainSceneRun run(testsupport::SavedState{.ints = {{SAVE_KEY::NUM_PLAY_GAME, 120}},
                                                        .flags = {FIRST_FLAG_KEY::BOW_TUTORIAL_DONE}},
                                {844, 390});
  game::CLayerController& layers = *game::CLayerController::instance();
  CLauncherScript& title = *CLauncherScript::instance();
  auto check = [&](const std::string& where) {
    run.scene.RunFrames(30);
    engine::Canvas& canvas = *game::CGameManager::instance->m_mainCanvas;
    canvas.Layout();
    std::vector<engine::Pointable*> tappables;
    canvas.GetObject().GetAllInChildren(tappables);
    int seen = 0;
    for (engine::Pointable* p : tappables) {
      const engine::Widget* widget = p->GetObject().Get<engine::Widget>();
      if (!widget || !p->TakesPress() || p->GetObject().Name().rfind("BlockBG", 0) == 0) continue;
      // As drawn: a popup's own scale counts, the canvas's placing in the world does not.
      const glm::vec2 scale = glm::vec2(p->GetObject().LossyScale()) / glm::vec2(canvas.GetObject().LossyScale());
      const glm::vec2 size = widget->Size() * scale * canvas.Fit().screenPerUnit;
      EXPECT_GE(std::min(size.x, size.y), kFingertip) << where << ": " << p->GetObject().Name();
      ++seen;
    }
    EXPECT_GT(seen, 0) << where;
  };
  check("title");
  title.OnClick_showSelectMenu();
  check("mode menu");
  title.OnClick_friendBattle();
  check("friend room");
  title.OnClick_closeSelectMenu();
  title.OnClick_closeSelectMenu();
  title.OnClick_Shield();
  check("locked shield");
  title.OnClick_closeShieldLock();
  for (Id id : {Id::SETTING, Id::INPUT_NAME, Id::SECRET_TALK, Id::RANKING}) {
    layers.Open(id, true);
    check(std::string(game::CLayerController::LayerName(id)));
  }
}

// The headless game with an input script, as a player's taps on a 1334 x 750 screen: a new
// player's Battle and ten-player start reach the archer's lesson; Settings, the effects switch and
// the way back turn the effects off. Each run's save keeps what the taps did.
TEST(TitleInputScriptTest, TapsOnTheHeadlessGameReachTheLessonAndTheSettings) {
  struct Case {
    const char* what;
    const char* script;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"the lesson",
       "at 1.0 touch 1 down 967 421\n"  // Battle, at (300, -46)
       "at 1.1 touch 1 up 967 421\n"
       "at 2.0 touch 1 down 667 355\n"  // the ten-player start, at (0, 40)
       "at 2.1 touch 1 up 667 355\n",
       [] { return SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::BOW_TUTORIAL_DONE); }},
      {"the effects off",
       "at 1.0 touch 1 down 1215 68\n"  // Settings, in the top-right corner
       "at 1.1 touch 1 up 1215 68\n"
       "at 2.0 touch 1 down 1196 423\n"  // the effects switch, the third of the right column
       "at 2.1 touch 1 up 1196 423\n"
       "at 2.5 touch 1 down 119 68\n"  // the way back, in the top-left corner
       "at 2.6 touch 1 up 119 68\n",
       [] { return SaveLoad::Load<bool>(SAVE_KEY::SETTING_EFFECT_OFF); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir data;
    {
      engine::SaveStore store(data.Path().string());
      store.Open();
      SaveLoad::Bind(&store);
      SaveLoad::Save(SAVE_KEY::IS_AGREE_PRIVACY, true);
      store.Commit();
      SaveLoad::Bind(nullptr);
    }
    const std::filesystem::path script = data.Path() / "taps.txt";
    std::ofstream(script) << c.script;
    host::HostOptions options;
    options.headless = true;
    options.frames = 200;
    options.dataDir = data.Path().string();
    options.inputFile = script.string();
    options.language = engine::Language::English;
    ASSERT_EQ(host::RunHeadless(options), 0);

    engine::SaveStore store(data.Path().string());
    store.Open();
    SaveLoad::Bind(&store);
    EXPECT_TRUE(c.done());
    SaveLoad::Bind(nullptr);
  }
}

}  // namespace
