// Shots, flights and landings, the roll and the super volley, and what they cost.
#include <cmath>

#include "game/battle/BattleTest.h"

using namespace game;

namespace {

class ArcherTest : public testsupport::BattleTest {
 protected:
  // The arrows in flight under the arena, in launch order.
  std::vector<CArrow*> Flying() {
    std::vector<CArrow*> out;
    // Landed arrows are switched off and drop out of this list, so a test that needs one after its
    // landing keeps a reference or searches with true as the second argument.
    arena.GetAllInChildren(out);
    return out;
  }
};

TEST_F(ArcherTest, ArrowSpeedsByLevel) {
  struct Row {
    int level;
    bool hold;
    float seconds;
  };
  // The third level's hold shot is held at the master value's floor of 1.2 s.
  for (const Row& row : {Row{1, false, 2.5f}, Row{1, true, 2.0f}, Row{2, false, 2.0f}, Row{2, true, 1.5f}, Row{3, false, 1.5f},
                         Row{3, true, 1.2f}}) {
    // Each level takes 0.5 s off the flight and a hold shot takes off another 0.5 s. Level 3 held
    // would come to 1.0 s, which is why the floor shows only there.
    manager.m_arrowSpeed = row.level;
    EXPECT_FLOAT_EQ(manager.GetArrowSpeed(row.hold), row.seconds) << row.level << (row.hold ? " hold" : "");
  }
}

TEST_F(ArcherTest, ThePowerBowsChargeShortensTheFlight) {
  struct Row {
    int charge, level;
    float seconds;
  };
  // At full charge the figures fit 2.0 - 0.06 x level: 1.94 s at level 1 and 1.4 s at level 10. A
  // charge of 300 gives no more than 100 does, and without charge the level has no effect on the
  // plain 2.5 s.
  for (const Row& row : {Row{100, 1, 1.94f}, Row{100, 10, 1.4f}, Row{0, 10, 2.5f}, Row{300, 1, 1.94f}})
    EXPECT_NEAR(CCharaSoldier_archer::PowerBowFlight(row.charge, row.level, 1), row.seconds, 1e-5f) << row.charge << " " << row.level;
}

TEST_F(ArcherTest, LandingDistancesByBow) {
  struct Row {
    W::TYPE_WEAPON bow;
    float distances[3];
  };
  // The super volley's margins: 2 x the big bow's master value 2, else 2 x 5.
  for (const Row& row : {Row{W::ARROW_BIG_BOW, {9.6f, 9.88f, 10.16f}}, Row{W::ARROW_NORMAL, {9.6f, 10.3f, 11.0f}}}) {
    const int margin = row.bow == W::ARROW_BIG_BOW ? 4 : 10;
    for (int k = 0; k < 3; ++k) {
      // A unit of margin adds 0.07 to the distance: 9.6 + 4 x 0.07 = 9.88 for the big bow and 9.6
      // + 10 x 0.07 = 10.3 for the normal one. The second argument only picks the side, so the two
      // results mirror each other.
      EXPECT_NEAR(CCharaSoldier_archer::LandingX(0, 1, k * margin), row.distances[k], 1e-5f);
      EXPECT_NEAR(CCharaSoldier_archer::LandingX(0, 0, k * margin), -row.distances[k], 1e-5f);
    }
  }
}

TEST_F(ArcherTest, AShotLocksTheArcherAndItsArrowLandsAcrossTheLineAfterThePause) {
  Chara& archer = MakeArcher(0, 5.0f);
  archer.Attack(10, 5.0f, 0, false, archer.m_myId, W::ARROW_NORMAL, 0, 0, false);
  EXPECT_TRUE(archer.m_cannotMove);
  EXPECT_FALSE(archer.m_canAttack_time);
  ASSERT_EQ(Flying().size(), 0u) << "the arrow leaves a frame later";
  Play(0.1f);
  ASSERT_EQ(Flying().size(), 1u);
  // The reference is kept because the arrow is no longer among those in flight once it has landed.
  CArrow& arrow = *Flying()[0];
  EXPECT_EQ(arrow.GetObject().LocalPosition(), glm::vec3(5, 1, 0)) << "still in its 0.2 s pause";
  EXPECT_EQ(manager.m_arrowCalcManager->m_arrowInfoList.size(), 1u);
  // The times add up from the shot: 0.55 s here, 1.05 s at the next step and 1.35 s at the
  // landing, each just past the limit it checks.
  Play(0.45f);
  EXPECT_FALSE(archer.m_cannotMove) << "free after 0.5 s";
  EXPECT_FALSE(archer.m_canAttack_time);
  Play(0.5f);
  EXPECT_TRUE(archer.m_canAttack_time) << "ready after 1 s";
  Play(0.3f);
  const glm::vec3 landed = arrow.GetObject().LocalPosition();
  // The shot starts at 5 and flies 9.6 to the left, so it lands at 5 - 9.6 = -4.6.
  EXPECT_NEAR(landed.x, -4.6f, 1e-4f);
  EXPECT_NEAR(landed.y, -1.0f, 1e-4f);
  EXPECT_FALSE(arrow.GetObject().ActiveSelf()) << "a landed arrow goes back to the pool";
}

TEST_F(ArcherTest, AReflectedArrowStartsHigherWithoutThePauseFromTheArenaLocalPoint) {
  // With the arena moved and scaled, world and local points differ: local x 3.5 is 2.8 in the
  // world. A launch from the world value would start at the wrong place, which an arena at scale 1
  // would hide.
  arena.SetLocalPosition({0, 2.6f, 0});
  arena.SetLocalScale(0.8f);
  Chara& reflector = MakeArcher(0, 4.0f);
  const glm::vec3 met = arena.TransformPoint({3.5f, 1.0f, 0.0f});  // where the shield met it, in the world
  const float x = CCharaSoldier_archer::ArenaLocalX(met);
  EXPECT_NEAR(x, 3.5f, 1e-5f);
  // The action goes straight into the queue of received actions, so the arrow leaves without the
  // reflector making an attack of its own.
  queue->m_attackInfoQueue.Enqueue({reflector.m_myId, 10, x, 0, W::ARROW_NORMAL, game::kReflectedArrow, 0, false});
  scene.RunFrames(2);
  ASSERT_EQ(Flying().size(), 1u);
  const glm::vec3 p = Flying()[0]->GetObject().LocalPosition();
  EXPECT_FLOAT_EQ(p.x, 3.5f) << "launched from the local point";
  EXPECT_FLOAT_EQ(p.y, 3.0f) << "two units above a plain launch";
  Play(0.15f);
  EXPECT_LT(Flying()[0]->GetObject().LocalPosition().x, 3.0f) << "no pause before the flight";
  Play(1.0f);
  std::vector<CArrow*> all;
  // The arrow has landed by now and is switched off, so the search has to include inactive
  // objects.
  arena.GetAllInChildren(all, true);
  EXPECT_NEAR(all[0]->GetObject().LocalPosition().x, 3.5f - 9.6f, 1e-4f) << "toward the reflector's enemies";
}

TEST_F(ArcherTest, TheBigBowsArrowGrowsWithTheLevel) {
  Chara& archer = MakeArcher(1, -3.0f, W::ARROW_BIG_BOW);
  // Called directly, without Attack, so the arrow exists at once and no frame has to run first.
  archer.GetObject().Get<CCharaSoldier_archer>()->CreateArrowAndShot(-3.0f, 1, 1.0f, archer.m_myId, 0, W::ARROW_BIG_BOW, 0, 5);
  ASSERT_EQ(Flying().size(), 1u);
  const glm::vec3 scale = Flying()[0]->GetObject().LocalScale();
  EXPECT_NEAR(scale.x, 1.7f, 1e-5f);
  EXPECT_NEAR(scale.y, 1.25f, 1e-5f);
  EXPECT_EQ(scale.z, 1.0f);
}

TEST_F(ArcherTest, TheSuperVolleyShootsThreeArrowsEachFurther) {
  Chara& archer = MakeArcher(0, 5.0f);
  archer.m_status->m_super = 100;
  archer.SuperAttack(5.0f, 0, archer.m_myId, nullptr, W::ARROW_NORMAL, 0, 1, 20);
  EXPECT_EQ(archer.m_status->m_super, 0.0f);
  // The first arrow leaves almost at once and the other two follow within 0.7 s.
  Play(0.05f);
  EXPECT_EQ(Flying().size(), 1u);
  Play(0.65f);
  ASSERT_EQ(Flying().size(), 3u);
  Play(3.0f);
  const auto& records = manager.m_arrowCalcManager->m_arrowInfoList;
  EXPECT_TRUE(records.empty());
  for (CArrow* a : Flying()) EXPECT_FALSE(a->GetObject().ActiveSelf());
  std::vector<CArrow*> all;
  arena.GetAllInChildren(all, true);
  ASSERT_EQ(all.size(), 3u);
  // The third arrow has a margin of 20, so it flies 9.6 + 20 x 0.07 = 11.0 and lands at 5 - 11 =
  // -6.
  EXPECT_NEAR(all[2]->GetObject().LocalPosition().x, -6.0f, 1e-4f);
}

TEST_F(ArcherTest, RollStaminaCostByLevelAndTheRollStopsAtTheCentre) {
  struct Row {
    int level;
    float cost;
  };
  // The cost falls by half a point per level: 12 at level 0 and 12 - 10 x 0.5 = 7 at level 10.
  for (const Row& row : {Row{10, 7.0f}, Row{0, 12.0f}}) {
    // The archer starts at 1.5, close enough to the centre for the roll to reach the limit there.
    Chara& archer = MakeArcher(0, 1.5f, W::ARROW_STEP_BOW, false, row.level);
    archer.Attack(20, 1.5f, 0, false, archer.m_myId, W::ARROW_STEP_BOW, 0, row.level, false);
    EXPECT_TRUE(archer.m_isMuteki);
    Play(0.4f);
    EXPECT_FLOAT_EQ(archer.m_status->m_stamina, 100.0f - row.cost) << row.level;
    EXPECT_FLOAT_EQ(archer.GetObject().LocalPosition().x, CGameManager::s_centerEndPosR) << "a roll never crosses the centre";
  }
}

TEST_F(ArcherTest, AnArcherFallingDuringItsVolleyIsLeftToItsDeathFlight) {
  Chara& archer = MakeArcher(0, 5.0f);
  archer.SuperAttack(5.0f, 0, archer.m_myId, nullptr, W::ARROW_NORMAL, 0, 1, 20);
  // The hit comes before any frame has run, so the rest of the volley is still pending. An x still
  // at 5 shows that its recoil does not move the falling body.
  archer.Damaged(Chara::DAMAGE_ARROW);
  Play(1.3f);  // the recoil would be over; the body still hangs at the top of its flight
  const glm::vec3 p = archer.GetObject().LocalPosition();
  EXPECT_NEAR(p.x, 5.0f, 1e-4f);
  EXPECT_NEAR(p.y, 3.0f, 1e-3f);
}

}  // namespace
