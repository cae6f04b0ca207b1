// Scenes that show the game play on a throwaway save: whatever happens in them (a cap knocked
// off, a leave confirmed, a sample result counted) never reaches the player's records.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "content/scenes/SceneCatalog.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/layers/CLayerController.h"
#include "game/app/popup/Popup.h"
#include "game/net/CNetworkActionManager.h"
#include "game/screens/CResultLayer.h"
#include "engine/render/ui/Label.h"
#include "engine/ui/Button.h"
#include "game/app/ProcessState.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "host/common/HostPaths.h"
#include "host/common/LocalDevice.h"
#include "host/common/SceneServices.h"
#include "host/headless/ManualClock.h"
#include "support/TempDir.h"

namespace {

using game::SAVE_KEY;

constexpr int kSettleFrames = 240;

class LookScenesTest : public ::testing::Test {
 protected:
  // A player with a record: rating, gold, a cap worn and a streak.
  void SetUp() override {
    engine::SaveStore store(data.Path().string());
    store.Open();
    game::SaveLoad::Bind(&store);
    game::SaveLoad::Save(SAVE_KEY::RATE, 700);
    game::SaveLoad::Save(SAVE_KEY::COIN, 5000);
    game::SaveLoad::Save(SAVE_KEY::NUM_CONSECUTIVE_WIN, 4);
    game::SaveLoad::Save(SAVE_KEY::IS_AGREE_PRIVACY, true);
    game::SaveLoad::SaveList(SAVE_KEY::HAVE_ITEM_LIST_CAP, std::vector<int>{3});
    game::SaveLoad::SaveList(SAVE_KEY::AVATAR, std::vector<int>{0, 0, -1, 3});
    store.Commit();
    game::SaveLoad::Bind(nullptr);
    saved = SaveFile();
  }

  std::string SaveFile() const {
    std::ifstream in(data.Path() / "save.json", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // The scene for a few seconds; `during` runs while it is up.
  void Look(const char* name, const std::function<void(engine::Scene&)>& during = {}) {
    game::ResetProcessState();
    engine::FolderFiles files(host::BuildResourceRoots(), data.Path().string());
    host::ManualClock clock({2026, 12, 29, 8, 0, 0});
    engine::Platform platform{&clock, &files, &device};
    engine::Scene scene(1);
    engine::Screen screen;
    scene.SetService(&screen);
    host::SceneServices services(scene, platform);
    ASSERT_TRUE(content::BuildScene(name, scene));
    scene.RunFrames(kSettleFrames);
    if (during) during(scene);
    scene.RunFrames(2);
  }

  testsupport::TempDir data;
  host::LocalDevice device{engine::Language::English};
  std::string saved;
};

TEST_F(LookScenesTest, ACapLostAndALeaveConfirmedInTheBattleSceneCostThePlayerNothing) {
  Look("battle", [](engine::Scene&) {
    game::CSaveData::RemoveCapAvatar(3);
    game::CGameManager::instance->ForceDisconnect(true, false, true);
    EXPECT_EQ(game::SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE), 1) << "counted where the scene can see it";
  });
  EXPECT_EQ(SaveFile(), saved);
}

TEST_F(LookScenesTest, TheSampleResultsLeaveThePlayersRecordsAlone) {
  for (const char* scene : {"results", "results:lose", "results:draw"}) {
    Look(scene);
    EXPECT_EQ(SaveFile(), saved) << scene;
  }
}

// A block button asks first; yes puts the player's unique id on the block list once, and a row
// whose player sent no unique id (a bot's too) asks nothing.
TEST_F(LookScenesTest, TheResultsBlockButtonPutsAPlayerOnTheBlockListOnce) {
  Look("results", [](engine::Scene&) {
    using Id = game::CLayerController::LAYER_ID;
    auto* result = game::CLayerController::instance()->GetLayer<game::CResultLayer>(Id::RESULT);
    auto* actions = game::CNetworkActionManager::instance();
    ASSERT_TRUE(result && actions);
    // Buttons 0 to 9 go down the left list, 10 to 19 down the right.
    int human = -1, unknown = -1;
    std::string name;
    for (int side = 0; side < 2; ++side) {
      const auto& rows = side == 0 ? result->m_resultListLeft : result->m_resultListRight;
      for (size_t i = 0; i < rows.size(); ++i) {
        const int index = side * 10 + static_cast<int>(i);
        if (rows[i].id < 1000 && human < 0 && i > 0) human = index, name = rows[i].name;
        else if (unknown < 0 && i > 0) unknown = index;
      }
    }
    ASSERT_GE(human, 0);
    ASSERT_GE(unknown, 0);
    const int humanId = (human < 10 ? result->m_resultListLeft : result->m_resultListRight)[static_cast<size_t>(human % 10)].id;
    actions->m_playersUniqIdList.push_back({humanId, 4242});
    const auto yes = [] {
      const std::vector<game::Popup*> open = game::GameUtility::OpenPopups();
      if (open.empty()) return std::string();
      game::Popup* top = open.back();
      const std::string text = top->m_text ? top->m_text->Text() : "";
      if (top->m_button_ok) top->m_button_ok->onClick.Invoke();
      return text;
    };
    result->OnClick_cheatBtn(unknown);
    EXPECT_TRUE(game::GameUtility::OpenPopups().empty()) << "nobody known to block";
    for (int twice = 0; twice < 2; ++twice) {
      result->OnClick_cheatBtn(human);
      EXPECT_NE(yes().find(name), std::string::npos) << "the question names the player";
      yes();  // the note after it
    }
    EXPECT_EQ(game::CSaveData::s_banUserList, std::vector<int>{4242});
    EXPECT_EQ(game::SaveLoad::LoadList<int>(SAVE_KEY::BAN_USER_ID_LIST), std::vector<int>{4242});
  });
}

}  // namespace
