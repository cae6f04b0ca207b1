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

// TeamList is handed only the battle manager, yet it reports points earned through this component,
// so the component has to be in the scene before a test scores anything.
class AnnounceListsTest : public testsupport::BattleTest {
 protected:
  AnnounceListsTest() { points = &root.Add<CContributionManager>(); }
  CContributionManager* points = nullptr;
};

TEST_F(AnnounceListsTest, ATeamIsOrderedByPointsAndEqualPointsKeepTheirOrder) {
  // The three initialisers run from left to right, so a, b and c are created in that order. The
  // tie between a and c further down is judged against it.
  const int a = MakeArcher(0, 2.0f).m_myId, b = MakeArcher(0, 3.0f).m_myId, c = MakeArcher(0, 4.0f).m_myId;
  // One archer on the other side: the list of exactly three shows that team 1 is left out.
  MakeArcher(1, -3.0f);
  // Blocking one arrow with the plain shield earns b 3 points. That lifts b from the middle to the
  // front, while a and c stay tied at 0, so a sort that did not keep equal entries in order could
  // swap them.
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
  // Row i gets id i + 1, 10 - i points and weapon level i, so each expected text below can be
  // traced to its row. All streaks start at 1.
  for (int i = 0; i < 5; ++i) team.push_back({.id = i + 1, .contri = 10.0f - i, .streakWinsNum = 1, .weaponLv = i});
  // Team 0 is listed and team 0 has won, the own id is 2, and the last flag says this is no friend
  // room. A winner of -1, used further down, means there is no result yet.
  const std::vector<RowLook> result = Rows(team, true, 0, 0, 2, false);
  ASSERT_EQ(result.size(), 5u);
  // The first three rows carry medal indices 0 to 2. From the fourth on the place is written out
  // as the row index plus one, so index 3 reads "4".
  for (int i = 0; i < 3; ++i) EXPECT_EQ(result[i].medal, i);
  EXPECT_EQ(result[3].place, "4");
  EXPECT_EQ(result[4].place, "5");
  EXPECT_EQ(result[0].contri, "10.0");
  // Level 0 is written as a dash, while other levels show their number: row 3 has level 3 and
  // reads "Lv.3".
  EXPECT_EQ(result[0].weaponLevel, "Lv.-");
  EXPECT_EQ(result[3].weaponLevel, "Lv.3");
  EXPECT_EQ(result[0].streak, 2) << "a winner's streak goes on";
  EXPECT_TRUE(result[0].streakShown);
  // Id 2 sits at index 1, so that row takes the own mark and loses the block button.
  EXPECT_TRUE(result[1].ownMark);
  EXPECT_FALSE(result[1].blockButton) << "nobody blocks themselves";
  EXPECT_TRUE(result[0].blockButton);

  // The same team with side 1 as the winner: a loss takes the streak from 1 to 0, and a streak of
  // 0 is not shown.
  const RowLook loser = Rows(team, true, 1, 0, 2, false)[0];
  EXPECT_EQ(loser.streak, 0);
  EXPECT_FALSE(loser.streakShown);
  // Without a result the streak stays as it came in, neither raised nor cleared, and a medal of -1
  // stands for none.
  const RowLook start = Rows(team, false, -1, 0, 2, false)[0];
  EXPECT_EQ(start.medal, -1);
  EXPECT_EQ(start.place, "");
  EXPECT_EQ(start.contri, "");
  EXPECT_FALSE(start.blockButton);
  EXPECT_EQ(start.streak, 1);
  // The streak is raised to 3 first, so that a streak of 0 cannot be the reason it is hidden.
  team[0].streakWinsNum = 3;
  EXPECT_FALSE(Rows(team, false, -1, 0, 2, true)[0].streakShown) << "friend rooms show no streak";
}

TEST(AnnounceRows, ALongListIsCutToTheRowsAndABadWeaponIsThePlainBow) {
  const std::vector<Info> many(14);
  EXPECT_EQ(Rows(many, true, 0, 0, -1, false).size(), kRowsPerSide);
  // Id 6 still has a weapon of its own. The next one up, 7, falls back to the plain bow, and so
  // does a negative id.
  EXPECT_EQ(ValidWeapon(7), CWeaponInfoManager::ARROW_NORMAL);
  EXPECT_EQ(ValidWeapon(-1), CWeaponInfoManager::ARROW_NORMAL);
  EXPECT_EQ(ValidWeapon(6), CWeaponInfoManager::SHIELD_REFLECTION_SHIELD);
  const Info unrated{.rate = -50}, lowest{.rate = 0};
  EXPECT_EQ(LookOf(unrated, 0, true, 0, 0, -1, false).rank, LookOf(lowest, 0, true, 0, 0, -1, false).rank)
      << "a rating below zero reads as none";
}

}  // namespace

namespace {

class AnnounceTest : public testsupport::BattleTest {
 protected:
  AnnounceTest() {
    // Entry 21 is the hit line, with {0} replaced by the name, 22 is the word used when the name
    // is empty, and 250 is the ghost's success. The table is static, so it is not tied to the life
    // of this fixture.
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
  // The hit line overwrites the success text, so a second success that got through would be seen
  // on the label.
  announce->SetHitText("Ren");
  announce->YureiSuccessText(true);
  EXPECT_EQ(line->Text(), "hit Ren") << "a second success within 0.5 s shows nothing";
  Play(0.6f);
  announce->YureiSuccessText(true);
  EXPECT_EQ(line->Text(), "ally up");
}

// The chance battle's banner widens in, shows its rate a second later, and narrows away.
TEST_F(AnnounceTest, TheChanceBattlesBannerShowsItsRateAndGoes) {
  engine::Object& banner = root.CreateChild("Banner");
  engine::Label& rate = banner.CreateChild("Rate").Add<engine::Label>();
  announce->m_chanceBattleObj = banner;
  announce->m_chanceBattleRate = rate;
  // The rate comes in hundredths: 150 is shown as 1.5.
  announce->ShowChanceBattleLayer(150);
  EXPECT_EQ(rate.Text(), "1.5");
  EXPECT_TRUE(banner.ActiveSelf());
  EXPECT_FALSE(rate.GetObject().ActiveSelf()) << "the rate waits";
  EXPECT_FLOAT_EQ(banner.LocalScale().x, 0.0f);
  // The clock runs on through the steps: at 0.5 s the banner is at full width without its rate, at
  // 1.5 s the rate is up, and at 6 s the width is back to 0.
  Play(0.5f);
  EXPECT_NEAR(banner.LocalScale().x, 1.0f, 1e-3f);
  EXPECT_FALSE(rate.GetObject().ActiveSelf());
  Play(1.0f);
  EXPECT_TRUE(rate.GetObject().ActiveSelf());
  Play(4.5f);
  EXPECT_FLOAT_EQ(banner.LocalScale().x, 0.0f) << "narrowed away after four seconds more";
}

}  // namespace

namespace {

// The layer with its rows as plain objects: each row's slide at its place, a name and a place
// number, three medals, the own mark and the block button.
class NameRowsTest : public testsupport::BattleTest {
 protected:
  // Not zero, so that a slide which lost its height while moving sideways would fail the final
  // position check.
  static constexpr float kRowY = -40.0f;

  NameRowsTest() {
    engine::Object& layer = root.CreateChild("Announce");
    announce = &layer.Add<CAnnounce>();
    engine::Object& lists = layer.CreateChild("Lists");
    announce->m_resuleObjParent = &lists.Add<engine::AlphaGroup>();
    engine::Object& centre = layer.CreateChild("Centre");
    announce->m_centerObjParent = &centre.Add<engine::AlphaGroup>();
    for (auto* side : {&announce->m_nameSetArrLeft, &announce->m_nameSetArrRight})
      for (size_t i = 0; i < kRowsPerSide; ++i) {
        ViewNameSet row;
        engine::Object& o = lists.CreateChild("Row");
        // A row is switched on and off through this object, while the roll-in moves only the slide
        // below it. The two must stay separate objects.
        row.row = &o;
        engine::Object& slide = o.CreateChild("Slide");
        slide.SetLocalPosition({0, kRowY, 0});
        row.slide = &slide;
        row.m_name = &slide.CreateChild("Name").Add<engine::Label>();
        row.m_num = &slide.CreateChild("Place").Add<engine::Label>();
        row.m_contri = &slide.CreateChild("Points").Add<engine::Label>();
        for (auto& medal : row.m_noMarkArr) medal = &slide.CreateChild("Medal");
        row.m_myMark = &slide.CreateChild("Own");
        row.m_cheatBtn = &slide.CreateChild("Block");
        // The vector stores a copy, so all the fields have to be filled in before this line.
        side->push_back(row);
      }
  }
  // Members are already in order of points: ids and names count up from 1 while points fall from
  // 10 by one each.
  static std::vector<Info> Team(size_t n) {
    std::vector<Info> team;
    for (size_t i = 0; i < n; ++i) team.push_back({.id = static_cast<int>(i) + 1, .name = "P" + std::to_string(i + 1), .contri = 10.0f - i});
    return team;
  }
  float SlideX(size_t i) const { return announce->m_nameSetArrLeft[i].slide->LocalPosition().x; }
  CAnnounce* announce = nullptr;
};

TEST_F(NameRowsTest, AResultTeamOfFiveShowsMedalsThenPlacesAndTheOwnRowsRollInBottomFirst) {
  // Team 1 fills the left rows. The own id 4 lands at index 3, just below the medals, so the own
  // row is one with a written place.
  announce->ShowNameList(1, Team(5), {.showContri = true, .winTeamId = 1, .ownId = 4, .ownTeam = 1});
  const auto& rows = announce->m_nameSetArrLeft;
  for (size_t i = 0; i < kRowsPerSide; ++i) EXPECT_EQ(rows[i].row->ActiveSelf(), i < 5) << "row " << i;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(rows[i].m_noMarkArr[i]->ActiveSelf());
    EXPECT_EQ(rows[i].m_num->Text(), "");
  }
  EXPECT_EQ(rows[3].m_num->Text(), "4");
  EXPECT_EQ(rows[4].m_name->Text(), "P5");
  EXPECT_EQ(rows[0].m_contri->Text(), "10.0");
  EXPECT_TRUE(rows[3].m_myMark->ActiveSelf());
  EXPECT_FALSE(rows[2].m_myMark->ActiveSelf());
  for (size_t i = 0; i < kRowsPerSide; ++i) EXPECT_EQ(rows[i].m_cheatBtn->ActiveSelf(), i < 5 && i != 3) << "others' rows only";

  // Every row starts outside on the left; the bottom row moves at once, the one above it 0.6 s
  // later, and the medal rows together after five steps.
  for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(SlideX(i), -CAnnounce::kSlideDistance) << "row " << i;
  // At 0.3 s only the bottom row is under way, since the next one waits until 0.6 s.
  Play(0.3f);
  EXPECT_GT(SlideX(4), -CAnnounce::kSlideDistance);
  EXPECT_FLOAT_EQ(SlideX(3), -CAnnounce::kSlideDistance);
  // Now 2.9 s have passed. The medal rows start at 5 x 0.6 = 3.0 s, so they must still be outside.
  Play(2.6f);
  EXPECT_FLOAT_EQ(SlideX(3), 0.0f);
  EXPECT_FLOAT_EQ(SlideX(0), -CAnnounce::kSlideDistance) << "the medals come last, after 3 s";
  Play(0.8f);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(rows[i].slide->LocalPosition(), glm::vec3(0, kRowY, 0)) << "row " << i;
}

TEST_F(NameRowsTest, AtTheStartRowsShowNoMedalPlaceOrPointsAndStayPut) {
  // Points and winner are left at their defaults, which is the state before a match. Twelve
  // members are more than the rows can hold, so P11 and P12 are dropped.
  announce->ShowNameList(1, Team(12), {.ownId = 2, .ownTeam = 1});
  const auto& rows = announce->m_nameSetArrLeft;
  for (const ViewNameSet& row : rows) {
    EXPECT_TRUE(row.row->ActiveSelf()) << "a long list fills every row";
    EXPECT_EQ(row.m_num->Text(), "");
    EXPECT_EQ(row.m_contri->Text(), "");
    for (const auto& medal : row.m_noMarkArr) EXPECT_FALSE(medal->ActiveSelf());
    EXPECT_FALSE(row.m_cheatBtn->ActiveSelf()) << "nobody to block before the match";
  }
  EXPECT_EQ(rows.back().m_name->Text(), "P10");
  EXPECT_FLOAT_EQ(SlideX(0), 0.0f);
  // A shorter list later hides the rows it leaves over.
  announce->ShowNameList(1, Team(2), {.ownTeam = 0});
  EXPECT_FALSE(rows[2].row->ActiveSelf());
}

TEST_F(NameRowsTest, TheStartsListsGiveTheMatchViewBackAfterAWhile) {
  announce->ShowNameListAndFadeout();
  Play(0.1f);
  EXPECT_TRUE(announce->m_resuleObjParent->GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(announce->m_centerObjParent->alpha, 0.0f);
  // By now the centre is whole again, but the lists are still active: they are switched off only
  // after the overlap and their own fade, so the two views cross.
  Play(CAnnounce::kListFade + CAnnounce::kListHold + CAnnounce::kListFade);
  EXPECT_FLOAT_EQ(announce->m_centerObjParent->alpha, 1.0f);
  EXPECT_TRUE(announce->m_resuleObjParent->GetObject().ActiveSelf());
  Play(CAnnounce::kListOverlap + CAnnounce::kListFade + 0.1f);
  EXPECT_FALSE(announce->m_resuleObjParent->GetObject().ActiveSelf());
}

}  // namespace
