#include "game/data/CSaveData.h"

#include <regex>

#include "game/support/PlayerDataTest.h"

using namespace game;

namespace {

class PlayerStateTest : public testsupport::PlayerDataTest {
 protected:
  engine::Object& root = scene.CreateObject("GameRoot");
  CGameManager& manager = root.Add<CGameManager>();
};

TEST_F(PlayerStateTest, AFirstStartWritesTheStartingStateAndFinishesOnceTheWeaponManagerExists) {
  CSaveData::Load(true);
  EXPECT_EQ(CSaveData::s_haveItemList_body, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(SaveLoad::LoadList(SAVE_KEY::HAVE_ITEM_LIST_HEAD), (std::vector<int>{0}));
  EXPECT_EQ(SaveLoad::LoadList(SAVE_KEY::AVATAR), (std::vector<int>{0, 0, -1, -1}));
  EXPECT_FLOAT_EQ(CGameManager::s_volume_bgm, 0.3f);
  EXPECT_FLOAT_EQ(SaveLoad::LoadFloat(SAVE_KEY::SOUND_VOLUME_SE), 0.7f);
  EXPECT_FALSE(SaveLoad::IsExistKey(SAVE_KEY::HAVE_ITEM_LIST_CAP)) << "empty lists stay unsaved";
  EXPECT_FALSE(CSaveData::s_name.has_value());
  EXPECT_FALSE(CSaveData::s_isLoadedSave) << "the weapon manager does not exist yet";

  CWeaponInfoManager& weapons = root.Add<CWeaponInfoManager>();
  CWeaponInfoManager::SetInstance(&weapons);
  scene.RunFrame();
  EXPECT_TRUE(CSaveData::s_isLoadedSave);
  EXPECT_EQ(weapons.GetMyWeaponInfo(CWeaponInfoManager::SHIELD_REFLECTION_SHIELD)->m_level, 0);

  CSaveData::Save();
  ASSERT_TRUE(CSaveData::s_name.has_value());
  EXPECT_TRUE(std::regex_match(*CSaveData::s_name, std::regex("Archer[0-9]{4}"))) << *CSaveData::s_name;
  EXPECT_EQ(SaveLoad::LoadString(SAVE_KEY::USER_NAME), CSaveData::s_name);
}

TEST_F(PlayerStateTest, StoredValuesAreKeptEvenWhenTheyLookLikeDefaults) {
  SaveLoad::SaveList(SAVE_KEY::HAVE_ITEM_LIST_BODY, std::vector<int>{7});
  SaveLoad::Save(SAVE_KEY::SOUND_VOLUME_BGM, 0.0f);
  CWeaponInfoManager::SetInstance(&root.Add<CWeaponInfoManager>());
  CSaveData::Load(true);
  EXPECT_TRUE(CSaveData::s_isLoadedSave) << "the weapon manager exists: done in the same call";
  EXPECT_EQ(CSaveData::s_haveItemList_body, (std::vector<int>{7}));
  EXPECT_EQ(CGameManager::s_volume_bgm, 0.0f);
}

TEST_F(PlayerStateTest, LanguageComesFromTheSaveElseTheSystem) {
  CSaveData::LoadLangSetting(engine::Language::Other);
  EXPECT_EQ(SaveLoad::LoadInt(SAVE_KEY::LANGUAGE), 0) << "a language without texts keeps column 0";
  SaveLoad::Save(SAVE_KEY::LANGUAGE, 1);
  CSaveData::LoadLangSetting(engine::Language::Japanese);
  EXPECT_EQ(CSaveData::s_settedLang, 1);
}

TEST_F(PlayerStateTest, RemovingTheCapTakesOneCopyAndPadsAShortAvatarList) {
  CSaveData::s_haveItemList_cap = {1003, 5, 1003};
  SaveLoad::SaveList(SAVE_KEY::AVATAR, std::vector<int>{4, 2});
  CSaveData::RemoveCapAvatar(1003);
  EXPECT_EQ(CSaveData::s_haveItemList_cap, (std::vector<int>{5, 1003}));
  EXPECT_EQ(SaveLoad::LoadList(SAVE_KEY::HAVE_ITEM_LIST_CAP), (std::vector<int>{5, 1003}));
  EXPECT_EQ(SaveLoad::LoadList(SAVE_KEY::AVATAR), (std::vector<int>{4, 2, -1, -1}));
}

}  // namespace
