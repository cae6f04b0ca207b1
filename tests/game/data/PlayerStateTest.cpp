/*
 * Takes the player's saved state through a launch: starting values, stored values, language,
 * avatar changes and recovery from damaged files. Tests place raw values with SaveLoad, call
 * CSaveData, then compare its static fields with what the store holds. A load finishes only once
 * the weapon manager can be reached through the root's CGameManager, so tests that need it
 * finished set m_lastAttackDataManager by hand.
 */
#include "game/data/CSaveData.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "game/app/CGameManager.h"
#include "game/data/CWeaponInfoManager.h"

#include "game/support/PlayerDataTest.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

class PlayerStateTest : public testsupport::PlayerDataTest {
 protected:
  // Members are initialised in declaration order, so root must stay above manager, whose
  // initialiser adds a component to it.
  engine::Object& root = scene.CreateObject("GameRoot");
  CGameManager& manager = root.Add<CGameManager>();
};

TEST_F(PlayerStateTest, AFirstStartWritesTheStartingStateAndFinishesOnceTheWeaponManagerExists) {
  CSaveData::Load(true);
  EXPECT_EQ(CSaveData::s_haveItemList_body, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::HAVE_ITEM_LIST_HEAD), (std::vector<int>{0}));
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::AVATAR), (std::vector<int>{0, 0, -1, -1}));
  EXPECT_FLOAT_EQ(CGameManager::s_volume_bgm, 0.3f);
  EXPECT_FLOAT_EQ(SaveLoad::Load<float>(SAVE_KEY::SOUND_VOLUME_SE), 0.7f);
  EXPECT_FALSE(SaveLoad::IsExistKey(SAVE_KEY::HAVE_ITEM_LIST_CAP)) << "empty lists stay unsaved";
  EXPECT_FALSE(SaveLoad::IsExistKey(SAVE_KEY::HAVE_ITEM_LIST_ACCESSORY));
  EXPECT_FALSE(CSaveData::s_name.has_value());
  EXPECT_FALSE(CSaveData::s_isLoadedSave) << "the weapon manager does not exist yet";

  CWeaponInfoManager& weapons = root.Add<CWeaponInfoManager>();
  manager.m_lastAttackDataManager = &weapons;  // the root fetches its sibling
  // Load is not called a second time: with the link in place, one frame is enough to finish the
  // pending load.
  scene.RunFrame();
  EXPECT_TRUE(CSaveData::s_isLoadedSave);
  EXPECT_EQ(weapons.GetMyWeaponInfo(CWeaponInfoManager::SHIELD_REFLECTION_SHIELD)->m_level, 0);

  CSaveData::Save();
  ASSERT_TRUE(CSaveData::s_name.has_value());
  // Load leaves the name empty and Save fills it in. regex_match tests the whole string, so
  // exactly four digits must follow "Archer".
  EXPECT_TRUE(std::regex_match(*CSaveData::s_name, std::regex("Archer[0-9]{4}"))) << *CSaveData::s_name;
  EXPECT_EQ(SaveLoad::Load<std::string>(SAVE_KEY::USER_NAME), CSaveData::s_name);
}

TEST_F(PlayerStateTest, StoredValuesAreKeptEvenWhenTheyLookLikeDefaults) {
  SaveLoad::SaveList(SAVE_KEY::HAVE_ITEM_LIST_BODY, std::vector<int>{7});
  // A missing float also reads as 0, so only the key's presence can tell a muted volume from one
  // never saved. Testing the value instead would bring back the starting 0.3.
  SaveLoad::Save(SAVE_KEY::SOUND_VOLUME_BGM, 0.0f);
  manager.m_lastAttackDataManager = &root.Add<CWeaponInfoManager>();
  CSaveData::Load(true);
  EXPECT_TRUE(CSaveData::s_isLoadedSave) << "the weapon manager exists: done in the same call";
  EXPECT_EQ(CSaveData::s_haveItemList_body, (std::vector<int>{7}));
  EXPECT_EQ(CGameManager::s_volume_bgm, 0.0f);
}

TEST_F(PlayerStateTest, LanguageComesFromTheSaveElseTheSystem) {
  CSaveData::LoadLangSetting(engine::Language::Other);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::LANGUAGE), 0) << "a language without texts keeps column 0";
  SaveLoad::Save(SAVE_KEY::LANGUAGE, 1);
  CSaveData::LoadLangSetting(engine::Language::Japanese);
  EXPECT_EQ(CSaveData::s_settedLang, 1);
  SaveLoad::Save(SAVE_KEY::LANGUAGE, 7);
  // Column 1 is still set from the load above. Clearing it proves that the 1 expected below comes
  // from the English fallback, which also replaces the stored 7.
  CSaveData::s_settedLang = 0;
  CSaveData::LoadLangSetting(engine::Language::English);
  EXPECT_EQ(CSaveData::s_settedLang, 1) << "a damaged column choice falls back to the system's";
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::LANGUAGE), 1);
}

TEST_F(PlayerStateTest, ALanguageAskedForAtStartBeatsTheSavedOneWithoutSavingIt) {
  SaveLoad::Save(SAVE_KEY::LANGUAGE, 1);
  // With true as the second argument the given language outranks the save: Japanese selects column
  // 0 in memory while the store keeps 1.
  CSaveData::LoadLangSetting(engine::Language::Japanese, true);
  EXPECT_EQ(CSaveData::s_settedLang, 0);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::LANGUAGE), 1) << "the player's own choice stays saved";
  // Memory holds 0 from the call before, so the 1 expected here must have been read from the save
  // again.
  CSaveData::LoadLangSetting(engine::Language::Other, true);
  EXPECT_EQ(CSaveData::s_settedLang, 1) << "a language without texts asks for nothing";
}

// A short saved list wears nothing, so taking the cap off leaves a whole list of nothing.
TEST_F(PlayerStateTest, RemovingTheCapTakesOneCopyAndMendsAShortAvatarList) {
  // The id 1003 is owned twice and only its first copy goes, leaving 5 and 1003 in their order,
  // both in memory and in the store. The saved avatar has two of its four entries, so its 4 and 2
  // are not carried over.
  CSaveData::s_haveItemList_cap = {1003, 5, 1003};
  SaveLoad::SaveList(SAVE_KEY::AVATAR, std::vector<int>{4, 2});
  CSaveData::RemoveCapAvatar(1003);
  EXPECT_EQ(CSaveData::s_haveItemList_cap, (std::vector<int>{5, 1003}));
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::HAVE_ITEM_LIST_CAP), (std::vector<int>{5, 1003}));
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::AVATAR), (std::vector<int>{-1, -1, -1, -1}));
}

TEST_F(PlayerStateTest, SavingTheAvatarStoresItsPartIds) {
  CSaveData::SaveAvatar({"Female Black Archer 01 Black", "Hair Male 03 Old Black", "Halo 01", "Second_m_BeachHat01"});
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::AVATAR), (std::vector<int>{7, 143, 80, 1005}));
  CSaveData::SaveAvatar({"Male White Naked", "No Such Hair", "", "m_TurbanHelmet01"});
  // A name that is unknown or empty is stored as -1 in its own slot. Later slots do not move up,
  // so the helmet's 25 stays fourth.
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::AVATAR), (std::vector<int>{0, -1, -1, 25}));
}

TEST_F(PlayerStateTest, TheWeaponManagerIsTheRootsAndReadsNoneOnceRemoved) {
  CWeaponInfoManager& weapons = root.Add<CWeaponInfoManager>();
  // Adding the component is not enough: instance() follows the pointer held by the root's manager.
  EXPECT_EQ(CWeaponInfoManager::instance(), nullptr) << "the root has not fetched it yet";
  manager.m_lastAttackDataManager = &weapons;
  EXPECT_EQ(CWeaponInfoManager::instance(), &weapons);
  root.RemoveComponent(weapons);
  // The removal is checked after a frame has run. The test does not clear m_lastAttackDataManager
  // itself, yet instance() must read null.
  scene.RunFrame();
  EXPECT_EQ(CWeaponInfoManager::instance(), nullptr);
}

// A save that can't be read at start is never replaced quietly: the unreadable bytes are kept
// aside, the backup (or nothing) is loaded, and the player is told once, in their language.
TEST_F(PlayerStateTest, ADamagedSaveIsKeptAsideAndThePlayerIsToldOnce) {
  // The main file is damaged in each case. backupDamaged decides whether the 1234 gold comes back
  // from the backup or the count starts again at 0, and language selects the notice's text.
  struct Case {
    bool backupDamaged;
    int language;
    int goldAfter;
    const char* notice;
  };
  const Case cases[] = {
      {false, 0, 1234, kSaveRecoveredNoticeJa},  // the backup still holds the last commit
      {true, 1, 0, kSaveRecoveredNoticeEn},      // nothing readable: a first start
  };
  CWeaponInfoManager& weapons = root.Add<CWeaponInfoManager>();
  const std::string damaged = "{\"values\": [broken";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backupDamaged ? "backup damaged too" : "backup readable");
    SaveLoad::DeleteAll();
    SaveLoad::Save(SAVE_KEY::COIN, 1234);
    store->Commit();
    // Both paths are copied out because the store is destroyed next. It has to be closed before
    // its files are overwritten, so that OpenStore meets the damaged bytes on disk.
    const std::string mainPath = store->MainPath(), backupPath = store->BackupPath();
    store.reset();
    std::ofstream(mainPath, std::ios::binary | std::ios::trunc) << damaged;
    if (c.backupDamaged) std::ofstream(backupPath, std::ios::binary | std::ios::trunc) << damaged;

    // A new launch with the same root: the process's state as it starts, then the save.
    game::ResetProcessState();
    // The manager object lives through the pretend restart, so the static pointer is set to it
    // again after the reset.
    CGameManager::instance = &manager;
    OpenStore();
    // The language must be set before Load, which logs the notice in that language.
    CSaveData::s_settedLang = c.language;
    manager.m_lastAttackDataManager = &weapons;
    {
      // The capture covers Load alone, so a warning logged by the later Commit would not enter the
      // comparison.
      testsupport::LogCapture log;
      CSaveData::Load(true);
      EXPECT_EQ(log.warnings, std::vector<std::string>{c.notice}) << "the launch's load tells the player, once";
    }
    store->Commit();
    EXPECT_EQ(CSaveData::s_coin, c.goldAfter);
    EXPECT_EQ(SaveLoad::TakeLoadNotice(), std::optional<std::string>(c.notice));
    EXPECT_EQ(SaveLoad::TakeLoadNotice(), std::nullopt) << "shown once";

    const std::vector<std::string>& copies = store->LastLoad().damagedCopies;
    // Each unreadable file leaves one copy: the main file alone gives 1, main and backup together
    // give 2. The copies are read in binary mode to compare them byte for byte.
    ASSERT_EQ(copies.size(), c.backupDamaged ? 2u : 1u);
    for (const std::string& copy : copies) {
      std::ifstream in(copy, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged) << copy;
    }
  }
}

}  // namespace
