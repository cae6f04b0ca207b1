// The teams' name lists: the order by points, and what each row shows at the start and at the result.
#include <gtest/gtest.h>

#include "engine/render/ui/Label.h"
#include "game/data/CSaveData.h"

#include "game/battle/BattleTest.h"
#include "game/battle/CContributionManager.h"
#include "game/screens/AnnounceLists.h"
#include "game/screens/CAnnounce.h"

using namespace game;
using namespace game::announce;

namespace {

class AnnounceListsTest : public testsupport::BattleTest {
 protected:
  AnnounceListsTest() { points = &root.Add<CContributionManager>(); }
  CContributionManager* points = nullptr;
};

TEST_F(AnnounceListsTest, ATeamIsOrderedByPointsAndEqualPointsKeepTheirOrder) {
  const int a = MakeArcher(0, 2.0f).m_myId, b = MakeArcher(0, 3.0f).m_myId, c = MakeArcher(0, 4.0f).m_myId;
  MakeArcher(1, -3.0f);
  points->DeffenceArrow(b, W::SHIELD_NORMAL, false);
  const std::vector<Info> result = TeamList(manager, 0, true);
  ASSERT_EQ(result.size(), 3u);
  EXPECT_EQ(result[0].id, b);
  EXPECT_EQ(result[1].id, a);
  EXPECT_EQ(result[2].id, c);
  EXPECT_FLOAT_EQ(result[0].contri, 3.0f);
  EXPECT_FLOAT_EQ(TeamList(manager, 0, false)[1].contri, 0.0f) << "no points at the start";
}

TEST(AnnounceRows, MedalsPlacesStreaksAndTheBlockButton) {
  std::vector<Info> team;
  for (int i = 0; i < 5; ++i) team.push_back({.id = i + 1, .contri = 10.0f - i, .streakWinsNum = 1, .weaponLv = i});
  const std::vector<RowLook> result = Rows(team, true, 0, 0, 2, false);
  ASSERT_EQ(result.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(result[i].medal, i);
  EXPECT_EQ(result[3].place, "4");
  EXPECT_EQ(result[4].place, "5");
  EXPECT_EQ(result[0].contri, "10.0");
  EXPECT_EQ(result[0].weaponLevel, "Lv.-");
  EXPECT_EQ(result[3].weaponLevel, "Lv.3");
  EXPECT_EQ(result[0].streak, 2) << "a winner's streak goes on";
  EXPECT_TRUE(result[0].streakShown);
  EXPECT_TRUE(result[1].ownMark);
  EXPECT_FALSE(result[1].blockButton) << "nobody blocks themselves";
  EXPECT_TRUE(result[0].blockButton);

  const RowLook loser = Rows(team, true, 1, 0, 2, false)[0];
  EXPECT_EQ(loser.streak, 0);
  EXPECT_FALSE(loser.streakShown);
  const RowLook start = Rows(team, false, -1, 0, 2, false)[0];
  EXPECT_EQ(start.medal, -1);
  EXPECT_EQ(start.place, "");
  EXPECT_EQ(start.contri, "");
  EXPECT_FALSE(start.blockButton);
  EXPECT_EQ(start.streak, 1);
  team[0].streakWinsNum = 3;
  EXPECT_FALSE(Rows(team, false, -1, 0, 2, true)[0].streakShown) << "friend rooms show no streak";
}

TEST(AnnounceRows, ALongListIsCutToTheRowsAndABadWeaponIsThePlainBow) {
  const std::vector<Info> many(14);
  EXPECT_EQ(Rows(many, true, 0, 0, -1, false).size(), kRowsPerSide);
  EXPECT_EQ(ValidWeapon(7), CWeaponInfoManager::ARROW_NORMAL);
  EXPECT_EQ(ValidWeapon(-1), CWeaponInfoManager::ARROW_NORMAL);
  EXPECT_EQ(ValidWeapon(6), CWeaponInfoManager::SHIELD_REFLECTION_SHIELD);
}

}  // namespace

namespace {

class AnnounceTest : public testsupport::BattleTest {
 protected:
  AnnounceTest() {
    CSaveData::s_textTable.LoadInner("h#21,0,hit {0},hit {0}#22,0,someone,someone#250,0,ally up,ally up#", true);
    engine::Object& o = root.CreateChild("Announce");
    line = &o.CreateChild("Line").Add<engine::Label>();
    announce = &o.Add<CAnnounce>();
    announce->m_announceText = line;
  }
  engine::Label* line = nullptr;
  CAnnounce* announce = nullptr;
};

TEST_F(AnnounceTest, AHitWithoutANameNamesSomebodyAndAGhostsSuccessShowsOnceInHalfASecond) {
  announce->SetHitText("");
  EXPECT_EQ(line->Text(), "hit someone");
  announce->YureiSuccessText(true);
  EXPECT_EQ(line->Text(), "ally up");
  announce->SetHitText("Ren");
  announce->YureiSuccessText(true);
  EXPECT_EQ(line->Text(), "hit Ren") << "a second success within 0.5 s shows nothing";
  Play(0.6f);
  announce->YureiSuccessText(true);
  EXPECT_EQ(line->Text(), "ally up");
}

}  // namespace
