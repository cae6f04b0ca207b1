// A character's status record and what the weapon table reads from a character.
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CPlayerNameObjController.h"
#include "game/support/PlayerDataTest.h"

using namespace game;
using W = CWeaponInfoManager;

namespace {

class CharaStatusTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    manager.m_lastAttackDataManager = &weapons;
    // One level for each weapon. The 4 is read back below as the power bow's and the 7 as the
    // reflection shield's. The list has to be saved before LoadLastAttackData, which reads it.
    SaveLoad::SaveList(SAVE_KEY::WEAPON_LEVEL_LIST, std::vector<int>{1, 0, 4, 0, 1, 0, 7});
    weapons.LoadLastAttackData();
  }

  // The level given here goes only into the character's status. It is kept different from the
  // saved level where a test must tell which of the two was read.
  CCharaController& MakeCharacter(const char* name, W::TYPE_WEAPON weapon, int level) {
    engine::Object& o = scene.CreateObject(name);
    o.Add<CCharaStatus>().SetWeaponType(weapon, level);
    return o.Add<CCharaController>();
  }

  // The order of these members matters: the manager and the weapon table are added to root while
  // the fixture is being built.
  engine::Object& root = scene.CreateObject("GameRoot");
  CGameManager& manager = root.Add<CGameManager>();
  W& weapons = root.Add<W>();
};

TEST_F(CharaStatusTest, ResetRefillsTheMatchValuesAndKeepsTheLoadOut) {
  engine::Object& cap = scene.CreateObject("Cap");
  CCharaStatus& status = scene.CreateObject("Chara").Add<CCharaStatus>();
  EXPECT_EQ(status.GetSettedCapId(), -1);
  status.SetCap(&cap, 7);
  status.SetWeaponType(W::ARROW_POWER_BOW, 4);
  status.m_soldierType = CCharaStatus::SHIELD;
  status.m_hp = 3;
  status.m_isDeath = true;
  status.m_super = 80.0f;
  status.m_team = 1;
  // Everything set above differs from its starting value, so each check below tells a refilled
  // value from a kept one. The team goes back to 0 too, so a caller has to set it after Reset.
  status.Reset();
  EXPECT_EQ(status.m_hp, 100);
  EXPECT_FALSE(status.m_isDeath);
  EXPECT_EQ(status.m_team, 0);
  // The archer's speed is restored even though the soldier type is the shield's.
  EXPECT_FLOAT_EQ(status.m_speed, CCharaStatus::DEFAULT_SPEED_ARCHER);
  EXPECT_FLOAT_EQ(status.m_stamina, 100.0f);
  EXPECT_FLOAT_EQ(status.m_super, 0.0f);
  EXPECT_EQ(status.GetSettedCapObj(), &cap);
  EXPECT_EQ(status.GetSettedCapId(), 7);
  EXPECT_EQ(status.m_equipWeaponType, W::ARROW_POWER_BOW);
  EXPECT_EQ(status.m_weaponTypeForAI.m_level, 4);
  EXPECT_EQ(status.m_soldierType, CCharaStatus::SHIELD);
}

TEST_F(CharaStatusTest, AFirstTimeShieldSoldierGetsTheNormalShieldAndItIsSaved) {
  CCharaStatus& status = scene.CreateObject("Chara").Add<CCharaStatus>();
  // This static decides which saved equipment is read. No shield has been saved yet, so the normal
  // one is chosen and written back, as the load below shows.
  CLauncherScript::s_selectingType = CCharaStatus::SHIELD;
  status.SetSoldierTypeAndWeaponTypeFromSave();
  EXPECT_EQ(status.m_soldierType, CCharaStatus::SHIELD);
  EXPECT_EQ(status.m_equipWeaponType, W::SHIELD_NORMAL);
  EXPECT_EQ(status.m_weaponLevelAI, 1);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::WEAPON_EQUIP_SHIELD), W::SHIELD_NORMAL);

  CLauncherScript::s_selectingType = CCharaStatus::ARCHER;
  // With a saved bow the choice is the player's, and its level 4 comes from the fixture's list.
  SaveLoad::Save(SAVE_KEY::WEAPON_EQUIP_ARROW, static_cast<int>(W::ARROW_POWER_BOW));
  status.SetSoldierTypeAndWeaponTypeFromSave();
  EXPECT_EQ(status.m_equipWeaponType, W::ARROW_POWER_BOW);
  EXPECT_EQ(status.m_weaponTypeForAI.m_level, 4);
}

TEST_F(CharaStatusTest, TheOwnCharacterReadsThePlayersLevelsAndOthersTheirStatus) {
  CCharaController& own = MakeCharacter("Own", W::SHIELD_REFLECTION_SHIELD, 2);
  EXPECT_EQ(weapons.GetEquipWeaponInfo(own), nullptr) << "no own character in the match yet";
  // The own character is looked up only once the manager knows it, and until then the answer is
  // null. A caller must be ready for that.
  manager.m_myCharaInfo = &own;
  ASSERT_NE(weapons.GetEquipWeaponInfo(own), nullptr);
  EXPECT_EQ(weapons.GetEquipWeaponInfo(own)->m_level, 7) << "the saved level, not the status copy";

  // The same shield at the same status level as the own character, so the differing answers, 2 and
  // 7, come from m_isAI alone.
  CCharaController& bot = MakeCharacter("Bot", W::SHIELD_REFLECTION_SHIELD, 2);
  bot.m_isAI = true;
  ASSERT_NE(weapons.GetEquipWeaponInfo(bot), nullptr);
  EXPECT_EQ(weapons.GetEquipWeaponInfo(bot)->m_level, 2);
  CCharaController& remote = MakeCharacter("Remote", W::ARROW_NORMAL, 5);
  remote.m_isMine = false;
  EXPECT_EQ(weapons.GetEquipWeaponInfo(remote)->m_level, 5);
}

TEST_F(CharaStatusTest, OnlyThePowerBowSendsItsCharge) {
  SaveLoad::LoadMasterData();
  W::Init();  // the longest counted charge comes from the master data
  CCharaController& power = MakeCharacter("Power", W::ARROW_POWER_BOW, 1);
  // The charge is sent in whole hundredths of a second and cut, not rounded: 0.456 s is 45.6 and
  // goes out as 45.
  power.m_arrowHoldTime = 0.456f;
  EXPECT_EQ(W::GetAdditionalVal(power), 45);
  CCharaController& normal = MakeCharacter("Normal", W::ARROW_NORMAL, 1);
  // The same hold time as above, so the 0 is due to the bow.
  normal.m_arrowHoldTime = 0.456f;
  EXPECT_EQ(W::GetAdditionalVal(normal), 0);
}

TEST_F(CharaStatusTest, TheNamePlateIsAsWideAsTheNameInNarrowLetters) {
  struct Row {
    const char* name;
    float width;
  };
  CCharaController& chara = MakeCharacter("Named", W::ARROW_NORMAL, 1);
  engine::Object& plateObj = chara.GetObject().CreateChild("Plate");
  auto& plate = plateObj.Add<CPlayerNameObjController>();
  plate.m_bg = &plateObj.CreateChild("Bg");
  plate.m_text = &plateObj.Add<engine::WorldLabel>();
  chara.m_playerNameController = &plate;
  // Latin letters and half-width katakana are narrow, kana and kanji wide.
  for (const Row& row : {Row{"Aoi12", 0.6f}, Row{"あいうえお", 1.2f}, Row{"ﾚﾝ太", 0.48f}, Row{"", 0.0f}}) {
    // The same plate is renamed for every row, so a width has to replace the last one, down to 0
    // for the empty name.
    chara.SetPlayerName(row.name);
    EXPECT_EQ(chara.m_ownerName, row.name);
    EXPECT_EQ(plate.m_text->Text(), row.name);
    EXPECT_NEAR(plate.m_bg->LocalScale().x, row.width, 1e-5f) << row.name;
    EXPECT_EQ(plate.m_bg->LocalScale().y, 1.0f);
    const float y = plateObj.LocalPosition().y;
    // The plate stands at one of two heights, and either will do here.
    EXPECT_TRUE(y == 2.0f || y == 2.3f) << y;
  }
  EXPECT_TRUE(plate.m_isSettedNameText);
  // The literal is split because a hex escape takes every hex digit that follows, so the b would
  // otherwise be read as part of it. The three counted are a, the broken byte and b.
  EXPECT_EQ(CPlayerNameObjController::NarrowWidth("a\xff" "b"), 3u) << "a broken byte counts one";
}

}  // namespace
