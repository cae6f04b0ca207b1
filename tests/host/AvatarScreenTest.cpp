// The avatar screen in the main scene, driven by touches as a player would: wearing and taking
// off parts through the grid, what the save keeps, and the layout on three screen shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/SceneCatalog.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Widget.h"
#include "engine/ui/Button.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/layers/CLayerController.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/avatar/CInfScrollControllerAvatar.h"
#include "game/avatar/ViewListIcon.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "host/common/HostPaths.h"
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

constexpr int kSettleFrames = 10;
constexpr float kSmallestTap = 72.0f;  // canvas units

class AvatarScreenTest : public ::testing::Test, protected testsupport::DeviceUnderTest {
 protected:
  void Start(glm::ivec2 size = {1334, 750}) {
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

  void Tap(engine::Object& widget) {
    const glm::vec2 at = ScreenPointOf(widget);
    scene.GetInput().TouchDown(0, at);
    scene.RunFrame();
    scene.GetInput().TouchUp(0, at);
    scene.RunFrames(kSettleFrames);
  }
  Grid& TheGrid() { return *avatar->m_view.m_infScrollController; }
  // The cell view showing the record of part `id`, and its record's place.
  game::ViewListIcon* CellOf(int id) {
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
  SaveLoad::SaveList(SAVE_KEY::AVATAR, std::vector<int>{0, 0, -1, -1});
  OpenScreen();  // on the caps
  ASSERT_EQ(TheGrid().Records().size(), 80u);
  TapPart(3);
  EXPECT_EQ(Saved(SAVE_KEY::AVATAR), (std::vector<int>{0, 0, -1, 3}));
  EXPECT_EQ(avatar->m_charaPartsStatus.m_helmet, "m_CrownHat02");
  EXPECT_TRUE(CellOf(3)->m_selectIconObj->ActiveSelf()) << "the worn frame";

  TapPart(1005);
  EXPECT_EQ(Saved(SAVE_KEY::AVATAR), (std::vector<int>{0, 0, -1, 1005}));
  EXPECT_FALSE(CellOf(3)->m_selectIconObj->ActiveSelf()) << "one cell is framed at a time";

  TapPart(1005);
  EXPECT_EQ(Saved(SAVE_KEY::AVATAR), (std::vector<int>{0, 0, -1, -1}));
  EXPECT_EQ(avatar->m_charaPartsStatus.m_helmet, "");
  for (const Grid::Data& d : TheGrid().Records()) EXPECT_FALSE(d.isEquip) << d.idx;

  // Opened again, the screen dresses the preview from what was saved.
  layers->Open(Id::OPENING, true);
  scene.RunFrames(kSettleFrames);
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
  SaveLoad::SaveList(SAVE_KEY::NEW_MARK_AVATAR_LIST, std::vector<int>{140, 1005});
  OpenScreen();
  avatar->OnClick_tab(Layer::BODY);
  scene.RunFrames(kSettleFrames);
  ASSERT_NE(CellOf(140), nullptr);
  EXPECT_TRUE(CellOf(140)->m_newMark->ActiveSelf());
  TapPart(140);
  TapPart(140);
  EXPECT_EQ(Saved(SAVE_KEY::AVATAR)[0], 140) << "a body is never taken off";
  EXPECT_EQ(avatar->m_charaPartsStatus.m_bodyPartsName, Layer::NAME_PARTS_BODY[140]);
  EXPECT_EQ(Saved(SAVE_KEY::NEW_MARK_AVATAR_LIST), std::vector<int>{1005}) << "only the tapped part's code goes";
  EXPECT_FALSE(CellOf(140)->m_newMark->ActiveSelf());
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
  Tap(cell->m_favButton->GetObject());
  EXPECT_EQ(Saved(SAVE_KEY::FAV_CAP_ID_LIST), std::vector<int>{1005});
  EXPECT_TRUE(CellOf(1005)->m_favMark->ActiveSelf());
  EXPECT_EQ(Saved(SAVE_KEY::AVATAR)[3], -1) << "the heart is not the cell: nothing is worn";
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
  for (int frame = 0; frame < 600 && !layers->IsOpen(Id::PLAYER_WAITING); ++frame) scene.RunFrame();
  EXPECT_TRUE(layers->IsOpen(Id::PLAYER_WAITING));
  EXPECT_FALSE(layers->IsOpen(Id::AVATAR));
}

TEST_F(AvatarScreenTest, ThePlayersTextsAndTheGoldCountingUp) {
  Start();
  CSaveData::s_coin = 300;
  CSaveData::s_rate = 0;
  CSaveData::s_name = "";
  OpenScreen();
  EXPECT_EQ(avatar->m_view.m_coinText->Text(), "300");
  EXPECT_EQ(avatar->m_view.m_rateNumText->Text(), "0");
  EXPECT_EQ(avatar->m_view.m_userNameText->Text(), "NO NAME");
  CSaveData::s_coin = 1800;
  avatar->ReloadCoinUI();
  scene.RunFrames(30);
  const int halfway = std::stoi(avatar->m_view.m_coinText->Text());
  EXPECT_GT(halfway, 300);
  EXPECT_LT(halfway, 1800) << "counted up, not jumped";
  scene.RunFrames(120);
  EXPECT_EQ(avatar->m_view.m_coinText->Text(), "1800");
}

TEST_F(AvatarScreenTest, LeavingWhileATabLoadsLeavesNoLoadingMarkBehind) {
  Start();
  layers->OpenAvatarChangeLayer(Layer::kIntoBattle);
  EXPECT_GT(game::GameUtility::s_loadingViewNum, 0);
  layers->Open(Id::OPENING, true);  // before the cells were built
  scene.RunFrames(kSettleFrames);
  EXPECT_EQ(game::GameUtility::s_loadingViewNum, 0);
}

// Every tappable is at least a finger wide and inside the screen, and the two columns keep
// apart, on 4:3, 16:9 and 21:9.
class AvatarScreenShapeTest : public AvatarScreenTest, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(AvatarScreenShapeTest, EveryTappableIsAFingerWideAndOnTheScreen) {
  {
    Start(GetParam());
    OpenScreen();
    engine::Canvas& canvas = *game::CGameManager::instance->m_mainCanvas;
    canvas.Layout();
    const engine::CanvasRect full = canvas.FullRect();
    auto rectOf = [&](const engine::Object& o) {
      const engine::CanvasRect local = o.Get<engine::Widget>()->LocalRect();
      const glm::vec2 low = canvas.WorldToCanvas(o.TransformPoint(glm::vec3(local.min, 0.0f)));
      const glm::vec2 high = canvas.WorldToCanvas(o.TransformPoint(glm::vec3(local.max, 0.0f)));
      return engine::CanvasRect{glm::min(low, high), glm::max(low, high)};
    };
    std::vector<engine::Button*> buttons;
    avatar->GetObject().GetAllInChildren(buttons);
    ASSERT_FALSE(buttons.empty());
    for (const engine::Button* b : buttons) {
      const engine::CanvasRect r = rectOf(b->GetObject());
      if (b->GetObject().Name() == "Heart") continue;  // a mark on a cell that is itself a tappable
      EXPECT_GE(r.Size().x, kSmallestTap - 0.5f) << b->GetObject().Name();
      EXPECT_GE(r.Size().y, kSmallestTap - 0.5f) << b->GetObject().Name();
      EXPECT_GE(r.min.x, full.min.x) << b->GetObject().Name();
      EXPECT_LE(r.max.x, full.max.x) << b->GetObject().Name();
      EXPECT_GE(r.min.y, full.min.y) << b->GetObject().Name();
      EXPECT_LE(r.max.y, full.max.y) << b->GetObject().Name();
    }
    const engine::CanvasRect stage = rectOf(*avatar->GetObject().Find("Stage"));
    const engine::CanvasRect shelf = rectOf(*avatar->GetObject().Find("Shelf"));
    EXPECT_LT(stage.max.x, shelf.min.x) << "the character's column and the grid's do not meet";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AvatarScreenShapeTest,
                         ::testing::Values(glm::ivec2{1024, 768}, glm::ivec2{1334, 750}, glm::ivec2{1600, 686}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& shape) {
                           return std::to_string(shape.param.x) + "x" + std::to_string(shape.param.y);
                         });

}  // namespace
