// Hits decided on the owner, damage applied from the queue, caps, invincibility and death.
#include "game/battle/BattleTest.h"

using namespace game;

namespace {

class CharaHitsTest : public testsupport::BattleTest {
 protected:
  // An arrow of the team shot so that it comes down on x.
  CArrow& ShootAt(int team, float x) {
    Chara& shooter = MakeArcher(team, team == 0 ? x + 9.6f : x - 9.6f, W::ARROW_NORMAL, true);
    shooter.GetObject().Get<CCharaSoldier_archer>()->CreateArrowAndShot(shooter.GetObject().LocalPosition().x, team, 0.5f,
                                                                        shooter.m_myId, 0, W::ARROW_NORMAL, 0, 0);
    std::vector<CArrow*> all;
    arena.GetAllInChildren(all, true);
    return *all.back();
  }
};

TEST_F(CharaHitsTest, DamageWithAndWithoutACap) {
  struct Row {
    bool cap;
    int hp;
    bool dead;
  };
  for (const Row& row : {Row{false, 0, true}, Row{true, 50, false}}) {
    const float x = row.cap ? -5.0f : -3.0f;  // clear of the first row's body
    // A bot: its cap leaves no save behind.
    Chara& target = MakeArcher(1, x, W::ARROW_NORMAL, row.cap);
    engine::Object* cap = row.cap ? &target.GetObject().CreateChild("Cap") : nullptr;
    const engine::Ref<engine::Object> capRef(cap);
    if (cap) target.m_status->SetCap(cap, 1007);
    CArrow& arrow = ShootAt(0, x);
    Play(1.0f);
    EXPECT_EQ(target.m_status->m_hp, row.hp) << (row.cap ? "cap" : "bare");
    EXPECT_EQ(target.m_status->m_isDeath, row.dead);
    EXPECT_FALSE(arrow.m_colliders[0]->Enabled()) << "a hit arrow hits nothing more";
    EXPECT_EQ(arrow.GetObject().Parent() == &target.GetObject(), !row.cap) << "stuck, unless a cap took it";
    if (row.cap) {
      EXPECT_EQ(target.m_status->GetSettedCapObj(), nullptr);
      Play(0.5f);
      EXPECT_FALSE(capRef) << "the cap flew off";
    }
  }
}

TEST_F(CharaHitsTest, ASecondArrowWithinASecondIsIgnoredAndAnOwnTeamArrowDoesNothing) {
  Chara& target = MakeArcher(1, -3.0f);
  target.m_status->m_hp = 1000;
  ShootAt(1, -3.0f);
  Play(1.0f);
  EXPECT_EQ(target.m_status->m_hp, 1000);
  ShootAt(0, -3.0f);
  Play(0.75f);
  ShootAt(0, -3.0f);
  Play(0.75f);
  EXPECT_EQ(target.m_status->m_hp, 900);
  ShootAt(0, -3.0f);
  Play(0.75f);
  EXPECT_EQ(target.m_status->m_hp, 800) << "the invincibility is over";
}

TEST_F(CharaHitsTest, ARollRightAfterAHitKeepsTheHitsInvincibility) {
  Chara& target = MakeArcher(1, -3.0f);
  target.SetMuteki(1.0f);
  Play(0.1f);
  target.SetMuteki(0.3f);
  Play(0.5f);
  EXPECT_TRUE(target.m_isMuteki);
  Play(0.5f);
  EXPECT_FALSE(target.m_isMuteki);
}

TEST_F(CharaHitsTest, ArrowsStuckInALivingBodyGoBackToThePool) {
  Chara& target = MakeArcher(1, -3.0f);
  target.m_status->m_hp = 10000;
  CArrow& first = ShootAt(0, -3.0f);
  for (int i = 0; i < 5; ++i) {
    if (i > 0) ShootAt(0, -3.0f);
    Play(1.1f);
  }
  EXPECT_EQ(target.m_status->m_hp, 9500);
  EXPECT_EQ(static_cast<int>(target.m_dethArrow.size()), Chara::kMaxStuckArrows);
  EXPECT_FALSE(first.GetObject().ActiveSelf());
  EXPECT_EQ(first.GetObject().Parent(), &arena);
  EXPECT_EQ(manager.m_objPoolManager->GetArrowData(W::ARROW_NORMAL, {}, &arena), &first.GetObject());
}

TEST_F(CharaHitsTest, ADeadBodyKeepsAtMostFourArrows) {
  Chara& target = MakeArcher(1, -3.0f);
  target.m_status->m_hp = 100;
  ShootAt(0, -3.0f);
  Play(5.0f);
  ASSERT_TRUE(target.m_status->m_isDeath);
  EXPECT_FALSE(target.m_isDeathJumping);
  for (int i = 0; i < 5; ++i) {
    ShootAt(0, -3.0f);
    Play(0.6f);
  }
  EXPECT_EQ(static_cast<int>(target.m_dethArrow.size()), Chara::kMaxStuckArrows);
  EXPECT_EQ(target.m_status->m_hp, 0) << "a dead character takes no damage";
}

}  // namespace
