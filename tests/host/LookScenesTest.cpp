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

}  // namespace
