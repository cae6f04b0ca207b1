#pragma once
// A fresh, empty save in a folder of its own, bound to the game's save facade, and the game's
// process-wide state as a launch finds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/SaveStore.h"
#include "game/data/SaveLoad.h"
#include "game/support/FreshProcess.h"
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

  FreshProcess fresh;  // first of the members: a fixture's own root comes after it
  std::unique_ptr<TempDir> folder;
  std::filesystem::path dataDir;
  std::unique_ptr<engine::SaveStore> store;
};

}  // namespace testsupport
