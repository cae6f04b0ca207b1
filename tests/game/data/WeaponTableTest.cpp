/*
 * Checks the player's weapon levels, models and equipped weapons, and the fixed table of names and
 * strengths, through CWeaponInfoManager and the save store. Levels are read in by
 * LoadLastAttackData and written back by SaveLastAttackData, so the load has to come first. The
 * fixed table is static and is built from the language, the text rows and the master data; a
 * master value changed later shows only once W::Init runs again.
 */
#include "game/data/CWeaponInfoManager.h"

#include "game/data/CSaveData.h"
#include "game/support/PlayerDataTest.h"

using namespace game;
using W = CWeaponInfoManager;

namespace {

class WeaponTableTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    SaveLoad::LoadMasterData();
    // Only rows 210 and 214 exist here, each with its Japanese text before its English one, so
    // language 1 picks "Longbow" and "Wooden Shield".
    CSaveData::s_textTable.LoadInner("h#210,0,ふつうの弓,Longbow#214,0,木の盾,Wooden Shield#", true);
  }
  // Member initialisers run before SetUp, so the component is added before the master data and the
  // text rows are loaded.
  W& weapons = scene.CreateObject("Root").Add<W>();
};

TEST_F(WeaponTableTest, AnEmptyStoreGivesLockedLevelsAndTheNormalShield) {
  weapons.LoadLastAttackData();
  for (int t = 0; t < W::NUM; ++t) {
    const CWeaponInfo* info = weapons.GetMyWeaponInfo(static_cast<W::TYPE_WEAPON>(t));
    ASSERT_NE(info, nullptr) << t;
    EXPECT_EQ(info->m_level, 0) << t;
    EXPECT_EQ(info->m_modelType, 0) << t;
  }
  EXPECT_EQ(W::GetEquipedWeaponType(false), W::ARROW_NORMAL);
  // Asking for the bow answers with the default but leaves the key absent, whereas the shield's
  // default does end up in the save.
  EXPECT_FALSE(SaveLoad::IsExistKey(SAVE_KEY::WEAPON_EQUIP_ARROW));
  EXPECT_EQ(W::GetEquipedWeaponType(true), W::SHIELD_NORMAL);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::WEAPON_EQUIP_SHIELD), 4);
}

TEST_F(WeaponTableTest, AShortLevelListIsPaddedAndSavedWithSevenEntries) {
  // The list is indexed by weapon type: the power bow takes the third entry, 5, and the normal
  // shield at index 4 lies past the end and reads 0.
  SaveLoad::SaveList(SAVE_KEY::WEAPON_LEVEL_LIST, std::vector<int>{3, 0, 5});
  weapons.LoadLastAttackData();
  EXPECT_EQ(weapons.GetMyWeaponInfo(W::ARROW_POWER_BOW)->m_level, 5);
  EXPECT_EQ(weapons.GetMyWeaponInfo(W::SHIELD_NORMAL)->m_level, 0);
  EXPECT_TRUE(weapons.SaveLastAttackData());
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::WEAPON_LEVEL_LIST), (std::vector<int>{3, 0, 5, 0, 0, 0, 0}));
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::WEAPON_MODEL_LIST).size(), 7u);
}

TEST_F(WeaponTableTest, SavingBeforeTheFirstLoadIsRefusedAndKeepsTheSavedLevels) {
  SaveLoad::SaveList(SAVE_KEY::WEAPON_LEVEL_LIST, std::vector<int>{3, 2, 1, 0, 0, 0, 0});
  // No load has run, so the component does not hold the saved levels yet; writing at this point
  // would replace 3, 2, 1 with levels the player never had.
  EXPECT_FALSE(weapons.SaveLastAttackData());
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::WEAPON_LEVEL_LIST), (std::vector<int>{3, 2, 1, 0, 0, 0, 0}));
}

TEST_F(WeaponTableTest, FixedTableFollowsTheLanguageAndTheMasterData) {
  const W::WEAPON_FIXED_INFO* bow = W::GetFixedWeaponInfo(W::ARROW_NORMAL);
  ASSERT_NE(bow, nullptr);
  EXPECT_EQ(bow->weaponModelpath, "Prefab/Weapon/Longbow 01 Black");
  EXPECT_EQ(W::WEAPON_FIXED_INFO_DIC().at(W::SHIELD_NORMAL).shieldNum, 3);
  // A type past the seven known ones gives null, not a default entry, so callers need to check the
  // pointer.
  EXPECT_EQ(W::GetFixedWeaponInfo(static_cast<W::TYPE_WEAPON>(9)), nullptr);
  CSaveData::s_settedLang = 1;
  W::Init();
  EXPECT_EQ(W::GetFixedWeaponInfo(W::ARROW_NORMAL)->weaponName, "Longbow");
  EXPECT_EQ(W::GetFixedWeaponInfo(W::SHIELD_NORMAL)->weaponName, "Wooden Shield");

  // The table already holds 3 for this shield, so the new master value 8 has no effect until Init
  // rebuilds it.
  CSaveData::s_masterData[static_cast<size_t>(MASTER_DATA_KEY::S2_SHIELD_HP_REFLEC)] = 8;
  EXPECT_EQ(W::GetFixedWeaponInfo(W::SHIELD_REFLECTION_SHIELD)->shieldNum, 3) << "built once";
  W::Init();
  EXPECT_EQ(W::GetFixedWeaponInfo(W::SHIELD_REFLECTION_SHIELD)->shieldNum, 8);
}

TEST_F(WeaponTableTest, PowerBowChargeAndPrices) {
  W::Init();
  // The charge becomes whole hundredths with the rest cut off, 0.456 to 45, and stops at 100,
  // where 2.5 would give 250. The normal bow has no such value and gives 0.
  EXPECT_EQ(W::GetAdditionalVal(W::ARROW_POWER_BOW, 0.456f), 45);
  EXPECT_EQ(W::GetAdditionalVal(W::ARROW_POWER_BOW, 2.5f), 100);
  EXPECT_EQ(W::GetAdditionalVal(W::ARROW_NORMAL, 2.5f), 0);
  EXPECT_EQ(weapons.GetLevelUpNeedGold(0), 1000);
  EXPECT_EQ(weapons.GetLevelUpNeedGold(1), 500);
  EXPECT_TRUE(W::IsArrowType(W::ARROW_STEP_BOW));
  EXPECT_FALSE(W::IsArrowType(W::SHIELD_NORMAL));
  EXPECT_TRUE(W::IsDefaultWeaponType(W::SHIELD_NORMAL));
}

}  // namespace
