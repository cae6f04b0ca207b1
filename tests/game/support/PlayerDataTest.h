#pragma once
// A fresh, empty save in a folder of its own, bound to the game's save facade, and the player
// state reset to what a launch starts from.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/SaveStore.h"
#include "game/app/CGameManager.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace testsupport {

class PlayerDataTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A folder of its own per run: two builds' tests may run side by side.
    folder = std::make_unique<TempDir>();
    dataDir = folder->Path();
    OpenStore();
    ResetPlayerState();
  }
  void TearDown() override {
    game::SaveLoad::Bind(nullptr);
    store.reset();
    folder.reset();
    EngineTest::TearDown();
  }

  // Opens the save in dataDir again, as a new launch would.
  void OpenStore() {
    if (store) store->Commit();
    store = std::make_unique<engine::SaveStore>(dataDir.string());
    store->Open();
    game::SaveLoad::Bind(store.get());
  }

  static void ResetPlayerState() {
    using game::CSaveData;
    CSaveData::s_isBan = false;
    CSaveData::s_name.reset();
    CSaveData::s_rate = CSaveData::s_coin = CSaveData::s_superBtnPos = 0;
    CSaveData::s_isEffectOff = false;
    CSaveData::s_haveItemList_body.clear();
    CSaveData::s_haveItemList_head.clear();
    CSaveData::s_haveItemList_accessory.clear();
    CSaveData::s_haveItemList_cap.clear();
    CSaveData::s_masterData.clear();
    CSaveData::s_settedLang = 0;
    CSaveData::s_isLoadedSave = false;
    CSaveData::s_banUserList.clear();
    CSaveData::s_myUniqueId = 0;
    CSaveData::s_battleWithBanPlayer = false;
    game::CGameManager::s_volume_bgm = game::CGameManager::s_volume_se = 0.5f;
  }

  std::unique_ptr<TempDir> folder;
  std::filesystem::path dataDir;
  std::unique_ptr<engine::SaveStore> store;
};

}  // namespace testsupport
