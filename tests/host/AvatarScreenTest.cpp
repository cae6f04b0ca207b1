// The avatar screen in the main scene, driven by touches as a player would: wearing and taking
// off parts through the grid, the soldier switch, the pose, the record panel and the cheer-game
// switch (these through an input script, as the headless game takes a player's fingers), what
// the save keeps, and the layout on three screen shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "content/scenes/SceneCatalog.h"
#include "engine/animation/Animator.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Widget.h"
#include "engine/ui/Button.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/layers/CLayerController.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/avatar/CInfScrollControllerAvatar.h"
#include "game/avatar/ViewListIcon.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CShield.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "host/common/FrameLoop.h"
#include "host/common/HostPaths.h"
#include "host/common/InputScript.h"
#include "host/common/LocalDevice.h"
#include "host/common/SceneServices.h"
#include "MainSceneRun.h"

namespace {

using Id = game::CLayerController::LAYER_ID;
using Layer = game::CAvatarChangeLayer;
using Grid = game::CInfScrollControllerAvatar;
using game::CSaveData;
using game::SAVE_KEY;
using game::SaveLoad;

using game::CCharaStatus;
using game::CLauncherScript;
using game::FIRST_FLAG_KEY;

// Builds the real main scene and plays the avatar screen in it, checking widgets, preview
// character and save after each touch. A test calls Start, puts its items and settings into
// CSaveData or the save, and then calls OpenScreen, since much of the screen is filled in on
// opening. Touches go in either straight through the scene's input with Tap or as a timed input
// script with PlayTaps, and both run extra frames for what the touch starts. The last suite
// measures the layout at several screen sizes.
constexpr int kSettleFrames = 10;
constexpr double kTapSeconds = 0.1;    // a finger's touch, and the pause after it
constexpr float kSmallestTap = 72.0f;  // canvas units

// The pointers below are filled in by Start and OpenScreen, so nothing that uses them may run
// earlier. An ASSERT inside a helper ends only that helper, and the calling test goes on.
class AvatarScreenTest : public ::testing::Test, protected testsupport::DeviceUnderTest {
 protected:
  void Start(glm::ivec2 size = {1334, 750}) {
    // The device is prepared at the wanted size before the scene is built on it.
    Prepare(size);
    ASSERT_TRUE(content::BuildScene("main", scene));
    scene.RunFrames(kSettleFrames);
    layers = game::CLayerController::instance();
    ASSERT_NE(layers, nullptr);
  }
  void OpenScreen() {
    layers->OpenAvatarChangeLayer(Layer::kIntoBattle);
    scene.RunFrames(kSettleFrames);
    avatar = layers->GetLayer<Layer>(Id::AVATAR);
    ASSERT_NE(avatar, nullptr);
  }
  // The chosen soldier is static and outlives the scene. Without this, a test that ends on the
  // shield would start the next one with it.
  void TearDown() override { CLauncherScript::s_selectingType = CCharaStatus::ARCHER; }
  // Reopens the screen from the title, as a player coming back to it.
  void ReopenScreen() {
    // Going through the title closes the avatar screen, so the following OpenScreen really opens
    // it and reads the save and flags again.
    layers->Open(Id::OPENING, true);
    scene.RunFrames(kSettleFrames);
    OpenScreen();
  }

  // Taps on the centres of widgets, written as an input script and fed frame by frame the way
  // the headless game feeds a player's fingers, then the frames for what they start.
  void PlayTaps(std::initializer_list<const engine::Object*> widgets) {
    engine::Canvas& canvas = *game::CGameManager::instance->m_mainCanvas;
    // Positions are only current after a layout, and all of them are read before the first tap
    // plays. A widget that an earlier tap in the list moves would therefore be missed.
    canvas.Layout();
    std::string script;
    // Script times are on the scene's unscaled clock, so they start from its present value, not
    // from 0.
    double at = scene.GetTime().unscaledTime + kTapSeconds;
    for (const engine::Object* w : widgets) {
      // The middle of the widget's rectangle, wherever its pivot is.
      const engine::CanvasRect local = w->Get<engine::Widget>()->LocalRect();
      // From the widget's own space to the world, then to canvas units, then to screen pixels,
      // which is what a touch is given in.
      const glm::vec2 p = canvas.CanvasToScreen(canvas.WorldToCanvas(w->TransformPoint(glm::vec3((local.min + local.max) * 0.5f, 0.0f))));
      script += fmt::format("at {:.3f} touch 1 down {:.0f} {:.0f}\n", at, p.x, p.y);
      script += fmt::format("at {:.3f} touch 1 up {:.0f} {:.0f}\n", at + kTapSeconds, p.x, p.y);
      // A tap takes two steps, one held and one released. Starting from time t, the first finger
      // goes down at t + 0.1 and up at t + 0.2, and the next goes down at t + 0.3.
      at += 2.0 * kTapSeconds;
    }
    host::ParsedScript parsed = host::ParseInputScript(script);
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    // The player takes over the parsed events. The loop then runs single frames until the script
    // is used up, so its length follows from the number of taps.
    host::InputScriptPlayer player(std::move(parsed.events));
    host::FrameLoop loop({.scene = &scene, .script = &player});
    while (!player.Done()) loop.Run(1);
    loop.Run(kSettleFrames);
  }
  // A reference has to be returned, so a wrong path throws, which fails the test with the path in
  // the message.
  engine::Object& Part(const std::string& path) {
    engine::Object* o = avatar->GetObject().Find(path);
    if (!o) throw std::runtime_error("no " + path + " on the avatar screen");
    return *o;
  }
  game::CCharaController& Preview() { return *avatar->m_view.m_charaObj->Get<game::CCharaController>(); }
  // The weapons in the preview's two fists: the bow's and the shield's.
  std::pair<size_t, size_t> HeldWeapons() {
    // The left fist comes first and holds the bow, so an archer reads as 1, 0 and a shield soldier
    // as 0, 1.
    const engine::Object& chara = *avatar->m_view.m_charaObj;
    return {chara.FindDeep(game::CAvatarChangeHelper::kLeftPropName)->ChildCount(),
            chara.FindDeep(game::CAvatarChangeHelper::kRightPropName)->ChildCount()};
  }
  static std::string Row(int id) { return CSaveData::s_textTable.GetTextData(id); }

  void Tap(engine::Object& widget) {
    const glm::vec2 at = ScreenPointOf(widget);
    scene.GetInput().TouchDown(0, at);
    // One frame passes between down and up, so the press is seen before the release.
    scene.RunFrame();
    scene.GetInput().TouchUp(0, at);
    scene.RunFrames(kSettleFrames);
  }
  Grid& TheGrid() { return *avatar->m_view.m_infScrollController; }
  // The cell view showing the record of part `id`, and its record's place.
  game::ViewListIcon* CellOf(int id) {
    // Looks up the record first, skipping locked ones, then the cell view that carries its index.
    // Null means that the part has no unlocked record or that no view shows it at the moment.
    // Cells are looked up anew after a change because a view may be given another record.
    const std::vector<Grid::Data>& records = TheGrid().Records();
    auto it = std::find_if(records.begin(), records.end(), [id](const Grid::Data& d) { return d.idx == id && !d.isLock; });
    if (it == records.end()) return nullptr;
    const int index = static_cast<int>(it - records.begin());
    std::vector<game::ViewListIcon*> views;
    TheGrid().GetObject().GetAllInChildren(views);
    for (game::ViewListIcon* v : views)
      if (v->m_index == index) return v;
    return nullptr;
  }
  void TapPart(int id) {
    game::ViewListIcon* cell = CellOf(id);
    ASSERT_NE(cell, nullptr) << id;
    Tap(cell->m_button->GetObject());
  }
  static std::vector<int> Saved(SAVE_KEY key) { return SaveLoad::LoadList<int>(key); }

  game::CLayerController* layers = nullptr;
  Layer* avatar = nullptr;
};

TEST_F(AvatarScreenTest, ATappedCapIsWornAndSavedAndASecondTapTakesItOff) {
  Start();
  // Owned in the save as well as in memory: the title reloads the save when it opens again.
  CSaveData::s_haveItemList_cap = {1005, 3, 3};
  SaveLoad::SaveList(SAVE_KEY::HAVE_ITEM_LIST_CAP, CSaveData::s_haveItemList_cap);
  // Four slots, of which the first is the body and the last the cap, with -1 for nothing worn.
  SaveLoad::SaveList(SAVE_KEY::AVATAR, std::vector<int>{0, 0, -1, -1});
  OpenScreen();  // on the caps
  // The grid lists far more than the two different caps owned here, so the number of records says
  // nothing about ownership.
  ASSERT_EQ(TheGrid().Records().size(), 80u);
  TapPart(3);
  EXPECT_EQ(Saved(SAVE_KEY::AVATAR), (std::vector<int>{0, 0, -1, 3}));
  EXPECT_EQ(avatar->m_charaPartsStatus.m_helmet, "m_CrownHat02");
  EXPECT_TRUE(CellOf(3)->m_selectIconObj->ActiveSelf()) << "the worn frame";

  // A second cap replaces the first in the same slot, with no need to take the old one off.
  TapPart(1005);
  EXPECT_EQ(Saved(SAVE_KEY::AVATAR), (std::vector<int>{0, 0, -1, 1005}));
  EXPECT_FALSE(CellOf(3)->m_selectIconObj->ActiveSelf()) << "one cell is framed at a time";

  TapPart(1005);
  EXPECT_EQ(Saved(SAVE_KEY::AVATAR), (std::vector<int>{0, 0, -1, -1}));
  EXPECT_EQ(avatar->m_charaPartsStatus.m_helmet, "");
  // Checks all records, not only the cells with a view, so a part still marked as worn outside the
  // visible rows would be found.
  for (const Grid::Data& d : TheGrid().Records()) EXPECT_FALSE(d.isEquip) << d.idx;

  // Opened again, the screen dresses the preview from what was saved.
  layers->Open(Id::OPENING, true);
  scene.RunFrames(kSettleFrames);
  // The save is changed while the title is showing. The crown can then come only from the save, as
  // the screen last had no cap on.
  SaveLoad::SaveList(SAVE_KEY::AVATAR, std::vector<int>{0, 0, -1, 3});
  OpenScreen();
  EXPECT_EQ(avatar->m_charaPartsStatus.m_helmet, "m_CrownHat02");
  game::ViewListIcon* worn = CellOf(3);
  ASSERT_NE(worn, nullptr);
  EXPECT_TRUE(worn->m_selectIconObj->ActiveSelf());
}

TEST_F(AvatarScreenTest, ABodyStaysOnWhenTappedAgainAndANewMarkGoesForGood) {
  Start();
  CSaveData::s_haveItemList_body = {140, 0};
  SaveLoad::SaveList(SAVE_KEY::AVATAR, std::vector<int>{0, 0, -1, -1});
  // One code for the body tapped below and one for a cap that is never touched, to show that only
  // the first is removed.
  SaveLoad::SaveList(SAVE_KEY::NEW_MARK_AVATAR_LIST, std::vector<int>{140, 1005});
  OpenScreen();
  avatar->OnClick_tab(Layer::BODY);
  scene.RunFrames(kSettleFrames);
  ASSERT_NE(CellOf(140), nullptr);
  EXPECT_TRUE(CellOf(140)->m_newMark->ActiveSelf());
  // The first tap puts the body on. The second would take a cap off, but a body has to stay.
  TapPart(140);
  TapPart(140);
  EXPECT_EQ(Saved(SAVE_KEY::AVATAR)[0], 140) << "a body is never taken off";
  EXPECT_EQ(avatar->m_charaPartsStatus.m_bodyPartsName, Layer::NAME_PARTS_BODY[140]);
  EXPECT_EQ(Saved(SAVE_KEY::NEW_MARK_AVATAR_LIST), std::vector<int>{1005}) << "only the tapped part's code goes";
  EXPECT_FALSE(CellOf(140)->m_newMark->ActiveSelf());
  // Leaving the tab and coming back fills the cells again, which would bring the mark back if it
  // had only been hidden.
  avatar->OnClick_tab(Layer::HEAD);  // shown again from the save, still without its mark
  scene.RunFrames(kSettleFrames);
  avatar->OnClick_tab(Layer::BODY);
  scene.RunFrames(kSettleFrames);
  EXPECT_FALSE(CellOf(140)->m_newMark->ActiveSelf());
}

TEST_F(AvatarScreenTest, AHeartMakesACapAFavouriteAndTakesItBack) {
  Start();
  CSaveData::s_haveItemList_cap = {3, 1005};
  OpenScreen();
  game::ViewListIcon* cell = CellOf(1005);
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->m_favMark->ActiveSelf());
  // The heart lies on the cell, so this tap also tests which of the two receives it.
  Tap(cell->m_favButton->GetObject());
  EXPECT_EQ(Saved(SAVE_KEY::FAV_CAP_ID_LIST), std::vector<int>{1005});
  EXPECT_TRUE(CellOf(1005)->m_favMark->ActiveSelf());
  EXPECT_EQ(Saved(SAVE_KEY::AVATAR)[3], -1) << "the heart is not the cell: nothing is worn";
  // The cell is looked up again instead of using the earlier pointer, since the grid may have
  // refreshed its views after the first tap.
  Tap(CellOf(1005)->m_favButton->GetObject());
  EXPECT_TRUE(Saved(SAVE_KEY::FAV_CAP_ID_LIST).empty());
  EXPECT_FALSE(CellOf(1005)->m_favMark->ActiveSelf());
}

TEST_F(AvatarScreenTest, TheStartButtonGoesOnToTheWaitingRoom) {
  Start();
  OpenScreen();
  engine::Button* start = avatar->m_view.m_startWarBtn.TryGet();
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(start->GetObject().ActiveSelf()) << "shown on the way into a battle";
  Tap(start->GetObject());
  // The change of screen takes a number of frames that the test does not fix. It stops as soon as
  // the waiting room is open, and gives up after 600.
  for (int frame = 0; frame < 600 && !layers->IsOpen(Id::PLAYER_WAITING); ++frame) scene.RunFrame();
  EXPECT_TRUE(layers->IsOpen(Id::PLAYER_WAITING));
  EXPECT_FALSE(layers->IsOpen(Id::AVATAR));
}

TEST_F(AvatarScreenTest, ThePlayersTextsAndTheGoldCountingUp) {
  Start();
  // Set before the screen opens, so the gold starts at 300 without counting.
  CSaveData::s_coin = 300;
  CSaveData::s_rate = 0;
  CSaveData::s_name = "";
  OpenScreen();
  EXPECT_EQ(avatar->m_view.m_coinText->Text(), "300");
  EXPECT_EQ(avatar->m_view.m_rateNumText->Text(), "0");
  EXPECT_EQ(avatar->m_view.m_userNameText->Text(), "NO NAME");
  // The new amount shows only once ReloadCoinUI is called. After 30 frames the number must lie
  // strictly between 300 and 1800, and after 120 more it must have arrived.
  CSaveData::s_coin = 1800;
  avatar->ReloadCoinUI();
  scene.RunFrames(30);
  const int halfway = std::stoi(avatar->m_view.m_coinText->Text());
  EXPECT_GT(halfway, 300);
  EXPECT_LT(halfway, 1800) << "counted up, not jumped";
  scene.RunFrames(120);
  EXPECT_EQ(avatar->m_view.m_coinText->Text(), "1800");
}

TEST_F(AvatarScreenTest, TheSoldierSwitchKeepsTheArcherUntilTheShieldOpensThenSwapsTheWeapon) {
  Start();
  // One point below the second entry of the rating table, the last rating at which the shield
  // stays locked.
  CSaveData::s_rate = game::CRatingUtility::NEED_RATE[1] - 1;
  OpenScreen();
  engine::Object& soldierSwitch = Part("Stage/SoldierSwitch");
  PlayTaps({&soldierSwitch});
  EXPECT_EQ(CLauncherScript::s_selectingType, CCharaStatus::ARCHER) << "one point short of rank C";
  // Searched for under the switch itself, because the note is attached to the widget that was
  // tapped.
  const engine::Object* note = soldierSwitch.FindDeep("TextPopup");
  ASSERT_NE(note, nullptr) << "the lock's note floats over the switch";
  EXPECT_EQ(note->GetInChildren<engine::Label>()->Text(), Row(Layer::kShieldLockedRow));
  EXPECT_EQ(HeldWeapons(), std::make_pair(size_t{1}, size_t{0})) << "still the bow";

  // Rank C opens it here, before the title has seen the rating.
  CSaveData::s_rate = game::CRatingUtility::NEED_RATE[1];
  PlayTaps({&soldierSwitch});
  EXPECT_EQ(CLauncherScript::s_selectingType, CCharaStatus::SHIELD);
  // The choice must reach three places: the static selection, the preview's status and the weapon
  // in its hand. The weapon pictures follow it, with index 0 for the bow and 1 for the shield.
  EXPECT_EQ(Preview().m_status->m_soldierType, CCharaStatus::SHIELD);
  EXPECT_FALSE(avatar->m_view.m_weaponImg[0]->ActiveSelf());
  EXPECT_TRUE(avatar->m_view.m_weaponImg[1]->ActiveSelf());
  EXPECT_EQ(HeldWeapons(), std::make_pair(size_t{0}, size_t{1}));
  EXPECT_NE(Preview().m_weaponModel->GetInChildren<game::CShield>(true), nullptr);

  // Back to the archer is never locked, whatever the rating.
  CSaveData::s_rate = 0;
  // The rating is now below the limit again, so this tap shows that the lock guards only the way
  // to the shield.
  PlayTaps({&soldierSwitch});
  EXPECT_EQ(CLauncherScript::s_selectingType, CCharaStatus::ARCHER);
  EXPECT_TRUE(avatar->m_view.m_weaponImg[0]->ActiveSelf());
  EXPECT_EQ(HeldWeapons(), std::make_pair(size_t{1}, size_t{0}));
}

TEST_F(AvatarScreenTest, ThePoseDrawsTheBowOrRaisesTheShieldAndTheNextTapRests) {
  Start();
  // This flag opens the shield without any rating, so the switch further down works for a new
  // player.
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::OPEN_SHIELD, true);
  OpenScreen();
  engine::Object& pose = Part("Stage/PoseButton");
  // Fetched on each call instead of being kept, because changing the body below can leave an
  // earlier animator out of date.
  auto animator = [&] { return Preview().GetAnimator(); };
  EXPECT_FALSE(animator()->GetBool(Layer::kArcherPoseFlag)) << "the screen opens at rest";
  PlayTaps({&pose});
  EXPECT_TRUE(animator()->GetBool(Layer::kArcherPoseFlag));
  PlayTaps({&pose});
  EXPECT_FALSE(animator()->GetBool(Layer::kArcherPoseFlag));
  EXPECT_TRUE(animator()->GetBool("IDLE"));

  PlayTaps({&Part("Stage/SoldierSwitch")});
  // A new body comes without the fighter's motions: the preview must get them back.
  CSaveData::s_haveItemList_body = {0, 1};
  avatar->OnClick_tab(Layer::BODY);
  scene.RunFrames(kSettleFrames);
  TapPart(1);
  // Taken after the body change, so it is the shield the preview holds now. Its angles at rest are
  // kept to compare with the raised pose and with the return.
  const engine::Object& plate = Preview().m_weaponModel->GetInChildren<game::CShield>(true)->GetObject();
  const glm::vec3 rest = plate.LocalEuler();
  PlayTaps({&pose});
  EXPECT_TRUE(animator()->IsInState("SHIELD"));
  EXPECT_NE(plate.LocalEuler(), rest) << "raised";
  PlayTaps({&pose});
  EXPECT_TRUE(animator()->IsInState("IDLE"));
  // The angles must match exactly, so a pose that left the shield slightly turned would fail.
  EXPECT_EQ(plate.LocalEuler(), rest);
}

TEST_F(AvatarScreenTest, TheRecordPanelShowsThisSeasonAndEachPastSeasonByItsTab) {
  Start();
  // Three wins and one loss give 75.0 overall. The archer's 1 win in 3 reads 33.0, and the shield
  // has no games, so it reads as a dash and not as 0.
  const std::pair<SAVE_KEY, int> counters[] = {{SAVE_KEY::NUM_PLAY_GAME, 9}, {SAVE_KEY::NUM_KILL, 14},
                                               {SAVE_KEY::MAX_NUM_CONSECUTIVE_WIN, 3}, {SAVE_KEY::NUM_WIN, 3},
                                               {SAVE_KEY::NUM_LOSE, 1}, {SAVE_KEY::NUM_WIN_ARROW, 1},
                                               {SAVE_KEY::NUM_LOSE_ARROW, 2}};
  for (const auto& [key, value] : counters) SaveLoad::Save(key, value);
  // In order: best place 12, win rates of 33.33, 50.00 and 0.00 percent stored as hundredths, and
  // a best streak of 7. A stored 0 is a real rate and reads 0.0.
  SaveLoad::SaveList(SAVE_KEY::SCORE_SEASON3_LIST, std::vector<int>{12, 3333, 5000, 0, 7});
  CSaveData::s_haveItemList_cap.clear();
  for (int cap = 0; cap < 20; ++cap) CSaveData::s_haveItemList_cap.push_back(cap);  // the grid under the panel, all owned
  OpenScreen();
  const game::ViewAvatarChangeLayer& v = avatar->m_view;
  // Reads the labels at the moment of the call, in a fixed order that the expected lists below
  // have to follow.
  auto shown = [&] {
    return std::vector<std::string>{v.m_totalPlayNum->Text(), v.m_killNum->Text(), v.m_consecutiveVictoriesNum->Text(),
                                    v.m_avatarNum->Text(), v.m_winRate->Text(), v.m_winRate_arrow->Text(),
                                    v.m_winRate_shield->Text(), v.m_mostHighRankTitle->Text(), v.m_topRank->Text()};
  };
  auto highlighted = [&] {
    std::vector<bool> on;
    for (const auto& h : v.m_seasonBG) on.push_back(h->ActiveSelf());
    return on;
  };
  const std::vector<std::string> thisSeason{"9", "14", "3", "4/643", "75.0", "33.0", "-", Row(Layer::kBestRankRow), "-"};

  PlayTaps({&Part("Stage/RecordButton")});
  ASSERT_TRUE(v.m_myInfoPanel->ActiveSelf());
  EXPECT_EQ(v.m_titleText->Text(), Row(Layer::kRecordTitleRow));
  EXPECT_FALSE(v.m_haveNumText->GetObject().Parent()->ActiveSelf());
  EXPECT_EQ(shown(), thisSeason) << "the new player's three bodies and hair, of 222 + 257 + 164";

  engine::Object& record = *v.m_myInfoPanel;
  const std::vector<int> worn = Saved(SAVE_KEY::AVATAR);
  // Both spots lie over the grid, whose caps are all owned. A touch passing through the panel
  // would put one on and change the saved avatar.
  PlayTaps({record.Find("Games"), record.Find("WinRate")});
  EXPECT_EQ(Saved(SAVE_KEY::AVATAR), worn) << "a tap on the panel never reaches the grid's cells under it";
  // Tabs count from 0 and the save keys from 1, so this tab shows the season 3 list saved above.
  PlayTaps({record.Find("Season2")});
  EXPECT_EQ(shown(), (std::vector<std::string>{"9", "14", "7", "4/643", "33.3", "50.0", "0.0", Row(Layer::kSeasonBestRankRow), "12"}))
      << "the season's own record; this season's games and kills stay";
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, true, false}));

  PlayTaps({record.Find("Season0")});
  EXPECT_EQ(shown(), (std::vector<std::string>{"9", "14", "-", "4/643", "-", "-", "-", Row(Layer::kSeasonBestRankRow), "-"}))
      << "a season never played shows nothing of this one's";
  // The record arrives while its tab is already selected. Tapping that tab again does not read the
  // save, so the dash stays until the panel is opened anew and the same tab then shows 3.
  SaveLoad::SaveList(SAVE_KEY::SCORE_SEASON1_LIST, std::vector<int>{3, 9000, 9000, 9000, 20});
  PlayTaps({record.Find("Season0")});
  EXPECT_EQ(v.m_topRank->Text(), "-") << "the tab shown does nothing";

  PlayTaps({&Part("Shelf/Tabs/Tab0")});
  EXPECT_FALSE(v.m_myInfoPanel->ActiveSelf()) << "a part tab takes the grid back";
  EXPECT_EQ(v.m_titleText->Text(), Row(Layer::kTitleRows[Layer::BODY]));

  // Opened again, the panel is on this season, and the past one it showed opens from its tab.
  PlayTaps({&Part("Stage/RecordButton")});
  EXPECT_EQ(shown(), thisSeason);
  // The fourth highlight stands for this season and the first three for the past ones.
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, false, true}));
  PlayTaps({record.Find("Season0")});
  EXPECT_EQ(v.m_topRank->Text(), "3");
}

TEST_F(AvatarScreenTest, TheCheerSwitchIsOfferedAfterTheCheerGameWithoutGhostsAndFlipsTheMode) {
  Start();
  game::CGameManager& root = *game::CGameManager::instance;
  // Two conditions decide whether the switch is offered: the player has met the cheer game, and
  // ghosts are off. The first two openings each fail one of them, and the third meets both.
  root.m_isYureiSystem = false;
  OpenScreen();
  const game::ViewAvatarChangeLayer& v = avatar->m_view;
  EXPECT_FALSE(v.m_superOuenBtnParent->ActiveSelf()) << "not before the player has met the cheer game";
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::SUPER_OUEN, true);
  root.m_isYureiSystem = true;
  ReopenScreen();
  EXPECT_FALSE(v.m_superOuenBtnParent->ActiveSelf()) << "with ghosts a fallen player never cheers";

  root.m_isYureiSystem = false;
  // The conditions are read when the screen opens, so changing them calls for a reopening.
  ReopenScreen();
  ASSERT_TRUE(v.m_superOuenBtnParent->ActiveSelf());
  EXPECT_TRUE(v.m_superOuenNotMark->ActiveSelf()) << "off until switched on";
  EXPECT_TRUE(v.m_firstExpSuperOuen->GetObject().ActiveSelf()) << "the first time, a hint says what it is";
  // Showing the hint also saves that it was shown, which is what keeps it away at the last
  // reopening.
  EXPECT_TRUE(SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::SUPER_OUEN_EXP));

  auto hint = [&] { return v.m_superOuenExplain->GetObject().GetInChildren<engine::Label>(true)->Text(); };
  // One tap changes the saved mode, the crossing mark and the hint's text together, and the mark
  // shows while the mode is off. The second tap has to undo all three.
  PlayTaps({&*v.m_superOuenBtnParent});
  EXPECT_TRUE(SaveLoad::Load<bool>(SAVE_KEY::IS_SUPER_OUEN_MODE));
  EXPECT_FALSE(v.m_superOuenNotMark->ActiveSelf());
  EXPECT_TRUE(v.m_superOuenExplain->GetObject().ActiveSelf());
  EXPECT_EQ(hint(), Row(Layer::kCheerOnRow));
  PlayTaps({&*v.m_superOuenBtnParent});
  EXPECT_FALSE(SaveLoad::Load<bool>(SAVE_KEY::IS_SUPER_OUEN_MODE));
  EXPECT_TRUE(v.m_superOuenNotMark->ActiveSelf());
  EXPECT_EQ(hint(), Row(Layer::kCheerOffRow));

  // Without this wait, a first hint still fading from before could be mistaken for one shown
  // again.
  scene.RunFrames(300);  // the hints have gone
  ReopenScreen();
  EXPECT_FALSE(v.m_firstExpSuperOuen->GetObject().ActiveSelf()) << "the first hint shows once";
}

TEST_F(AvatarScreenTest, LeavingWhileATabLoadsLeavesNoLoadingMarkBehind) {
  Start();
  // Opened directly and not through OpenScreen, which would run frames and let the loading finish.
  layers->OpenAvatarChangeLayer(Layer::kIntoBattle);
  EXPECT_GT(game::GameUtility::s_loadingViewNum, 0);
  layers->Open(Id::OPENING, true);  // before the cells were built
  scene.RunFrames(kSettleFrames);
  // The loading views are counted in a static number. A screen closed halfway must give back what
  // it took, or the mark would stay over the title.
  EXPECT_EQ(game::GameUtility::s_loadingViewNum, 0);
}

// Every tappable is at least a finger wide and inside the screen, and the two columns keep
// apart, on 4:3, 16:9 and 21:9.
class AvatarScreenShapeTest : public AvatarScreenTest, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(AvatarScreenShapeTest, EveryTappableIsAFingerWideAndOnTheScreen) {
  {
    Start(GetParam());
    // With ghosts off and the cheer game met, the cheer switch is on the screen and gets measured
    // with the rest.
    game::CGameManager::instance->m_isYureiSystem = false;
    SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::SUPER_OUEN, true);
    OpenScreen();
    avatar->OnClick_myInfoPanel();  // its season tabs with the rest
    scene.RunFrames(kSettleFrames);
    engine::Canvas& canvas = *game::CGameManager::instance->m_mainCanvas;
    canvas.Layout();
    const engine::CanvasRect full = canvas.FullRect();
    auto rectOf = [&](const engine::Object& o) {
      const engine::CanvasRect local = o.Get<engine::Widget>()->LocalRect();
      // Both corners are mapped to canvas units and then sorted, so the result has its low corner
      // first even if the mapping swaps them.
      const glm::vec2 low = canvas.WorldToCanvas(o.TransformPoint(glm::vec3(local.min, 0.0f)));
      const glm::vec2 high = canvas.WorldToCanvas(o.TransformPoint(glm::vec3(local.max, 0.0f)));
      return engine::CanvasRect{glm::min(low, high), glm::max(low, high)};
    };
    std::vector<engine::Button*> buttons;
    avatar->GetObject().GetAllInChildren(buttons);
    ASSERT_FALSE(buttons.empty());
    for (const engine::Button* b : buttons) {
      const engine::CanvasRect r = rectOf(b->GetObject());
      // Left out of the size and edge checks only. The cell around it is measured in its own
      // right.
      if (b->GetObject().Name() == "Heart") continue;  // a mark on a cell that is itself a tappable
      // Half a unit of slack allows for rounding in the mapping, so 71.5 passes and 71 fails.
      EXPECT_GE(r.Size().x, kSmallestTap - 0.5f) << b->GetObject().Name();
      EXPECT_GE(r.Size().y, kSmallestTap - 0.5f) << b->GetObject().Name();
      EXPECT_GE(r.min.x, full.min.x) << b->GetObject().Name();
      EXPECT_LE(r.max.x, full.max.x) << b->GetObject().Name();
      EXPECT_GE(r.min.y, full.min.y) << b->GetObject().Name();
      EXPECT_LE(r.max.y, full.max.y) << b->GetObject().Name();
    }
    // The screen's own buttons never overlap one another (the grid's cells are a list of their own).
    std::vector<std::pair<std::string, engine::CanvasRect>> own;
    for (const engine::Button* b : buttons)
      if (!b->GetObject().GetInParent<game::ViewListIcon>()) own.emplace_back(b->GetObject().Name(), rectOf(b->GetObject()));
    // Starting the inner loop at i + 1 compares each pair once and no button with itself.
    for (size_t i = 0; i < own.size(); ++i)
      for (size_t j = i + 1; j < own.size(); ++j) {
        const engine::CanvasRect& a = own[i].second;
        const engine::CanvasRect& b = own[j].second;
        // Two rectangles are apart if a gap separates them along either axis. Shared edges are
        // allowed: one ending at x 72 and another starting there do not overlap.
        const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
        EXPECT_TRUE(apart) << own[i].first << " and " << own[j].first;
      }
    const engine::CanvasRect stage = rectOf(*avatar->GetObject().Find("Stage"));
    const engine::CanvasRect shelf = rectOf(*avatar->GetObject().Find("Shelf"));
    // Strictly less, so unlike the buttons the two columns may not even touch.
    EXPECT_LT(stage.max.x, shelf.min.x) << "the character's column and the grid's do not meet";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AvatarScreenShapeTest,
                         ::testing::Values(glm::ivec2{1024, 768}, glm::ivec2{1334, 750}, glm::ivec2{1600, 686}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& shape) {
                           // The suffix becomes part of the test's name, which may hold only
                           // letters, digits and underscores. The first shape reads 1024x768.
                           return std::to_string(shape.param.x) + "x" + std::to_string(shape.param.y);
                         });

}  // namespace
