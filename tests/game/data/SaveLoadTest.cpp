/*
 * Checks the keyed storage beneath the player's state: the path a SAVE_KEY maps to, what missing
 * keys read as, and what is still there after a restart. Tests write through SaveLoad and call
 * OpenStore to stand for a new launch before reading the same keys back. First flags, once flags
 * and master data have rules of their own, checked through their own calls and, for the two lists,
 * through the raw stored values.
 */
#include "game/data/SaveLoad.h"

#include "game/data/CSaveData.h"
#include "game/support/PlayerDataTest.h"

using namespace game;

namespace {

class SaveLoadTest : public testsupport::PlayerDataTest {};

TEST_F(SaveLoadTest, MissingKeysReadAsDefaultsAndStoreNothing) {
  EXPECT_TRUE(SaveLoad::LoadList<int>(SAVE_KEY::HAVE_ITEM_LIST_CAP).empty());
  EXPECT_FALSE(SaveLoad::IsExistKey(SAVE_KEY::HAVE_ITEM_LIST_CAP));
  // A missing string reads as an empty optional, while a missing float reads as plain 0. For
  // numbers only IsExistKey can tell "never saved" from a saved zero.
  EXPECT_FALSE(SaveLoad::Load<std::string>(SAVE_KEY::USER_NAME).has_value());
  EXPECT_EQ(SaveLoad::Load<float>(SAVE_KEY::SOUND_VOLUME_BGM), 0.0f);
  EXPECT_FALSE(SaveLoad::IsExistKey(SAVE_KEY::SOUND_VOLUME_BGM));
  EXPECT_EQ(SaveLoad::Load<engine::DateTime>(SAVE_KEY::LAST_LOGIN_DAY).year, 1);
}

TEST_F(SaveLoadTest, KeysMapToTheirTagsAndSurviveARestart) {
  // Tags can't be worked out from the enumerator names: COIN has no underscore in its tag, and
  // WEAPON_EQUIP_SHIELD gains ATTACK. Changing a tag would leave values saved under the old one
  // unread.
  EXPECT_EQ(SaveLoad::PathOf(SAVE_KEY::COIN), "someFile?tag=KEYCOIN");
  EXPECT_EQ(SaveLoad::PathOf(SAVE_KEY::RATE), "someFile?tag=KEY_RATE");
  EXPECT_EQ(SaveLoad::PathOf(SAVE_KEY::WEAPON_EQUIP_SHIELD), "someFile?tag=KEY_WEAPON_ATTACK_EQUIP_SHIELD");
  SaveLoad::Save(SAVE_KEY::COIN, 1234);
  SaveLoad::Save(SAVE_KEY::SOUND_VOLUME_SE, 0.7f);
  SaveLoad::Save(SAVE_KEY::USER_NAME, "Ren");
  SaveLoad::Save(SAVE_KEY::LAST_LOGIN_DAY, engine::DateTime{2026, 12, 29, 8, 0, 0});
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::COIN), 1234) << "a write is readable at once";
  // No explicit Commit comes before this reopening, yet all four values must be readable
  // afterwards.
  OpenStore();
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::COIN), 1234);
  EXPECT_EQ(SaveLoad::Load<float>(SAVE_KEY::SOUND_VOLUME_SE), 0.7f);
  EXPECT_EQ(SaveLoad::Load<std::string>(SAVE_KEY::USER_NAME), "Ren");
  EXPECT_EQ(SaveLoad::Load<engine::DateTime>(SAVE_KEY::LAST_LOGIN_DAY), (engine::DateTime{2026, 12, 29, 8, 0, 0}));
}

// A number no row names (the gap at 17, past the last, below 0) is refused rather than read and
// written under an empty tag or past the table.
TEST_F(SaveLoadTest, ANumberThatNamesNoKeyIsAProgrammingError) {
  for (const int number : {17, 69, 1000, -1}) {
    SCOPED_TRACE(number);
    const auto key = static_cast<SAVE_KEY>(number);
    EXPECT_THROW(SaveLoad::PathOf(key), std::logic_error);
    EXPECT_THROW(SaveLoad::Save(key, 1), std::logic_error);
    EXPECT_THROW(SaveLoad::Load<int>(key), std::logic_error);
  }
  EXPECT_FALSE(store->Has("")) << "nothing went under an empty tag";
}

TEST_F(SaveLoadTest, FirstFlagsGrowTheirListAndReadFalsePastItsEnd) {
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::IS_SEASON4_EFFECT, true);
  const std::vector<bool> flags = SaveLoad::LoadList<bool>(SAVE_KEY::FIRST_FLAGS_LIST);
  // IS_SEASON4_EFFECT is flag 17, so saving it into an absent list makes 18 entries, with the 17
  // before it filled with false.
  std::vector<bool> expected(18, false);
  expected[17] = true;
  EXPECT_EQ(flags, expected);
  EXPECT_FALSE(SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::DONE_GOLD_REWARD));
  // Saving a lower flag writes inside the list and must not shorten it.
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::BOW_TUTORIAL_DONE, false);
  EXPECT_EQ(SaveLoad::LoadList<bool>(SAVE_KEY::FIRST_FLAGS_LIST).size(), 18u);
}

TEST_F(SaveLoadTest, OnceFlagsAreFalseOnceAndGoWithDeleteAll) {
  // The call returns the old state and sets the flag in one step, so the first call gives false
  // and the next true.
  EXPECT_FALSE(SaveLoad::GetOneceFlgAndSetTrue(kOnceFlagCapBlendPopup));
  EXPECT_TRUE(SaveLoad::GetOneceFlgAndSetTrue(kOnceFlagCapBlendPopup));
  OpenStore();
  EXPECT_TRUE(SaveLoad::GetOneceFlgAndSetTrue(kOnceFlagCapBlendPopup));
  SaveLoad::Save(SAVE_KEY::COIN, 5);
  SaveLoad::DeleteAll();
  // Reopening shows that the deletion reached the stored data and not just the values in memory.
  OpenStore();
  EXPECT_FALSE(SaveLoad::IsExistKey(SAVE_KEY::COIN));
  EXPECT_FALSE(SaveLoad::GetOneceFlgAndSetTrue(kOnceFlagCapBlendPopup));
}

TEST_F(SaveLoadTest, MasterDataIsWrittenOnceAndAStoredListIsUsedAsItIs) {
  // With nothing stored, the defaults go both to the store and to CSaveData, where GetMasterData
  // reads them.
  SaveLoad::LoadMasterData();
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::MASTER_DATA_INT_LIST),
            std::vector<int>(kMasterDataDefaults.begin(), kMasterDataDefaults.end()));
  EXPECT_EQ(CSaveData::GetMasterData(MASTER_DATA_KEY::LoseAddRate3), -40);

  // A shorter stored list is not topped up from the defaults, so ShieldHP, beyond its ten entries,
  // reads 0.
  SaveLoad::SaveList(SAVE_KEY::MASTER_DATA_INT_LIST, std::vector<int>{8, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  SaveLoad::LoadMasterData();
  EXPECT_EQ(CSaveData::GetMasterData(MASTER_DATA_KEY::MaxAINum), 8);
  EXPECT_EQ(CSaveData::GetMasterData(MASTER_DATA_KEY::ShieldHP), 0);

  SaveLoad::SaveList(SAVE_KEY::MASTER_DATA_INT_LIST, std::vector<int>{});
  SaveLoad::LoadMasterData();
  EXPECT_EQ(CSaveData::s_masterData.size(), 96u) << "an empty stored list counts as absent";
}

}  // namespace
