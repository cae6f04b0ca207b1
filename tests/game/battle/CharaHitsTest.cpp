// Hits decided on the owner, damage applied from the queue, caps, invincibility and death.
#include "game/battle/BattleTest.h"
#include "engine/render/WorldLabel.h"
#include "rooms/replica/NetTransform.h"

using namespace game;

namespace {

// Some tests shoot and play until the arrow has landed, others call Damaged directly when only the
// outcome matters. The two back-row bots are member initialisers, so they stand in the arena
// before a test body begins.
class CharaHitsTest : public testsupport::BattleTest {
 protected:
  // An arrow of the team shot so that it comes down on x.
  CArrow& ShootAt(int team, float x) {
    // Every call adds another bot as shooter, 9.6 to the right of x for team 0 and to the left for
    // team 1. For x = -3 a team 0 shooter stands at 6.6. The distance belongs to the 0.5 passed to
    // the launch: change one alone and the arrow no longer comes down on x.
    Chara& shooter = MakeArcher(team, team == 0 ? x + 9.6f : x - 9.6f, W::ARROW_NORMAL, true);
    shooter.GetObject().Get<CCharaSoldier_archer>()->CreateArrowAndShot(shooter.GetObject().LocalPosition().x, team, 0.5f,
                                                                        shooter.m_myId, 0, W::ARROW_NORMAL, 0, 0);
    std::vector<CArrow*> all;
    arena.GetAllInChildren(all, true);
    // Relies on the order of the arena's children: the arrow just launched has to be the last one
    // found.
    return *all.back();
  }

  // A bot a side standing far back, out of every arrow's way, so that no death here ends the match.
  Chara& backRow = MakeArcher(1, -8.0f, W::ARROW_NORMAL, true);
  Chara& enemyBackRow = MakeArcher(0, 8.0f, W::ARROW_NORMAL, true);
};

TEST_F(CharaHitsTest, DamageWithAndWithoutACap) {
  struct Row {
    bool cap;
    int hp;
    bool dead;
  };
  // An arrow takes 100 from a bare head, which is all of it. A cap halves that to 50 and is lost.
  for (const Row& row : {Row{false, 0, true}, Row{true, 50, false}}) {
    const float x = row.cap ? -5.0f : -3.0f;  // clear of the first row's body
    // A bot: its cap leaves no save behind.
    Chara& target = MakeArcher(1, x, W::ARROW_NORMAL, row.cap);
    engine::Object* cap = row.cap ? &target.GetObject().CreateChild("Cap") : nullptr;
    // The Ref turns false when its object is destroyed, which the plain pointer could not tell
    // after the cap has gone.
    const engine::Ref<engine::Object> capRef(cap);
    if (cap) target.m_status->SetCap(cap, 1007);
    if (cap) target.StaminaOutAction(nullptr);  // a cap hit ends the tiredness at once
    CArrow& arrow = ShootAt(0, x);
    Play(1.0f);
    EXPECT_EQ(target.m_status->m_hp, row.hp) << (row.cap ? "cap" : "bare");
    EXPECT_EQ(target.m_status->m_isDeath, row.dead);
    EXPECT_FALSE(arrow.m_colliders[0]->Enabled()) << "a hit arrow hits nothing more";
    EXPECT_EQ(arrow.GetObject().Parent() == &target.GetObject(), !row.cap) << "stuck, unless a cap took it";
    if (row.cap) {
      EXPECT_FALSE(target.m_staminaOut);
      EXPECT_EQ(target.m_status->GetSettedCapObj(), nullptr);
      // The status lets go of the cap at the hit, but the object lives on for its flight. Only
      // after this extra time is it gone.
      Play(0.5f);
      EXPECT_FALSE(capRef) << "the cap flew off";
    }
  }
}

// Each hit shows its damage over the target; a number that has shrunk away is switched off and
// shown again, whole, by the next hit, so hits make no objects of their own.
TEST_F(CharaHitsTest, DamageNumbersAreReusedWholeOnceTheyHaveShrunkAway) {
  // Stands in for the real prefab with the least the code needs: a root that is scaled and
  // switched, and a label in a child. That is why the test reaches the number through the label's
  // Parent().
  templates.Register("Prefab/Battle/DamageNumber", [] {
    auto root = engine::Object::MakeDetached("DamageNumber");
    root->CreateChild("Text").Add<engine::WorldLabel>("0", engine::TextStyle{});
    return root;
  });
  Chara& target = MakeArcher(1, -3.0f);
  // Enough for two hits of 100, since a dead target would take no second one.
  target.m_status->m_hp = 1000;
  std::vector<engine::WorldLabel*> numbers;
  for (int hit = 1; hit <= 2; ++hit) {
    SCOPED_TRACE(hit);
    // The play after this shot goes frame by frame and stops once the hit has landed, at 900 and
    // then at 800, so the number is seen before it shrinks. The limit of 10 s is on the scene's
    // whole time and ends the loop if an arrow misses.
    ShootAt(0, -3.0f);
    while (target.m_status->m_hp > 1000 - 100 * hit && scene.GetTime().unscaledTime < 10.0) Play(1.0f / 60);
    numbers.clear();
    arena.GetAllInChildren(numbers, true);
    ASSERT_EQ(numbers.size(), 1u) << "the first hit's number, reused";
    const engine::Object& number = *numbers[0]->GetObject().Parent();
    EXPECT_TRUE(number.ActiveInHierarchy());
    EXPECT_EQ(number.LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(numbers[0]->Text(), "100");
    // Long enough for the number to shrink away, and also for the second's invincibility to end,
    // so that the next arrow counts.
    Play(1.5f);
    EXPECT_FALSE(number.ActiveSelf()) << "switched off once it has shrunk away";
    // Switched off but not destroyed, which is what lets the next hit take the same object.
    EXPECT_FALSE(number.PendingDestroy());
  }
}

TEST_F(CharaHitsTest, ASecondArrowWithinASecondIsIgnoredAndAnOwnTeamArrowDoesNothing) {
  Chara& target = MakeArcher(1, -3.0f);
  target.m_status->m_hp = 1000;
  ShootAt(1, -3.0f);
  Play(1.0f);
  EXPECT_EQ(target.m_status->m_hp, 1000);
  // These three arrows fly the same path, so they land as far apart as they were shot. The second
  // lands 0.75 s after the first, inside the second of invincibility, and the third 1.5 s after
  // it, outside: 1000, 900, 900, 800.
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
  // Taken alone this would end at 0.4 s. The later end wins, so the target is still invincible at
  // 0.6 s and no longer at 1.1 s.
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
  // Shots 1.1 s apart outlast the invincibility, so all five count: 10000 becomes 9500. The first
  // arrow was shot above, hence the check on i.
  for (int i = 0; i < 5; ++i) {
    if (i > 0) ShootAt(0, -3.0f);
    Play(1.1f);
  }
  EXPECT_EQ(target.m_status->m_hp, 9500);
  EXPECT_EQ(static_cast<int>(target.m_dethArrow.size()), Chara::kMaxStuckArrows);
  // The fifth arrow is one more than the body may carry, so the oldest is taken off, switched off
  // and hung back under the arena.
  EXPECT_FALSE(first.GetObject().ActiveSelf());
  EXPECT_EQ(first.GetObject().Parent(), &arena);
  // Asked last, because taking the arrow from the pool puts it into use again and would upset the
  // two checks above.
  EXPECT_EQ(manager.m_objPoolManager->GetArrowData(W::ARROW_NORMAL, {}, &arena), &first.GetObject());
}

TEST_F(CharaHitsTest, ADeadBodyKeepsAtMostFourArrows) {
  Chara& target = MakeArcher(1, -3.0f);
  target.m_status->m_hp = 100;
  ShootAt(0, -3.0f);
  // The one hit kills, and five seconds see the death flight through, so the next arrows meet a
  // body lying still.
  Play(5.0f);
  ASSERT_TRUE(target.m_status->m_isDeath);
  EXPECT_FALSE(target.m_isDeathJumping);
  // With the arrow that killed, six are shot in all, two more than the body may keep.
  for (int i = 0; i < 5; ++i) {
    ShootAt(0, -3.0f);
    Play(0.6f);
  }
  EXPECT_EQ(static_cast<int>(target.m_dethArrow.size()), Chara::kMaxStuckArrows);
  EXPECT_EQ(target.m_status->m_hp, 0) << "a dead character takes no damage";
}

TEST_F(CharaHitsTest, OnlyTheRoomMasterEndsTheMatchWhenTheLastOfATeamFalls) {
  testsupport::NotMaster guest;
  BattleCalls::Install(&guest);
  backRow.Damaged(Chara::DAMAGE_ARROW);
  // The guest object is local, so it is taken out again as soon as it is no longer needed. From
  // here on this device acts as the room's master again.
  BattleCalls::Install(nullptr);
  EXPECT_TRUE(manager.IsGamePlaying()) << "a guest waits for the master's word";

  // backRow has already fallen, so this is team 1's only living character. Two cap hits of 50 take
  // its 100.
  Chara& last = MakeArcher(1, -3.0f);
  last.Damaged(Chara::kCapHitDamage);
  EXPECT_TRUE(manager.IsGamePlaying()) << "hurt, not down";
  last.Damaged(Chara::kCapHitDamage);
  EXPECT_FALSE(manager.IsGamePlaying()) << "team 1 is wiped out";
}

TEST_F(CharaHitsTest, ADeadBodyIsNoLongerSynchronisedAndLandsWhereItFell) {
  Chara& target = MakeArcher(1, -3.0f);
  engine::Object& body = target.GetObject();
  body.Add<rooms::replica::NetTransform>();
  // Death removes the NetTransform at once, and the body's height and position in the checks below
  // come from the death flight alone.
  target.Damaged(Chara::DAMAGE_ARROW);
  EXPECT_EQ(body.Get<rooms::replica::NetTransform>(), nullptr);
  EXPECT_TRUE(target.m_isDeathJumping);
  Play(1.0f);
  EXPECT_NEAR(body.LocalPosition().y, 3.0f, 1e-3f) << "up, and waiting";
  // This makes 3.2 s since the death. The body is down again by then, at the x where it was hit.
  Play(2.2f);
  EXPECT_FALSE(target.m_isDeathJumping);
  EXPECT_NEAR(body.LocalPosition().x, -3.0f, 1e-4f);
  EXPECT_NEAR(body.LocalPosition().y, 0.0f, 1e-4f);
}

TEST_F(CharaHitsTest, AThrownShieldIsKnockedOffABodyInItsDeathFlightAndPassesOneLyingStill) {
  for (bool flying : {true, false}) {
    Chara& target = MakeArcher(1, flying ? -3.0f : -5.5f);
    target.Damaged(Chara::DAMAGE_ARROW);
    // The flight is over after little more than three seconds, so four leave the body lying. The
    // flying case skips this wait.
    if (!flying) Play(4.0f);
    ASSERT_EQ(target.m_isDeathJumping, flying);
    Play(0.3f);
    // Read after the 0.3 s, because a body in flight has moved since it was hit and the shield has
    // to appear on it.
    const glm::vec3 at = target.GetObject().LocalPosition() + glm::vec3(0, 0.8f, 0);
    CArrow& shield = *ArrowOf(manager.m_objPoolManager->GetArrowData(W::ARROW_NORMAL, at, &arena));
    shield.m_ownerTeam = 0;
    // An ordinary arrow from the pool becomes a thrown shield through this flag. Its owner's team
    // is set to the target's opponents.
    shield.m_isSuperModeShield = true;
    const engine::Ref<engine::Object> ref(&shield.GetObject());
    Play(0.1f);
    EXPECT_EQ(shield.m_colliders[0]->Enabled(), !flying) << (flying ? "flying" : "lying");
    Play(0.5f);
    // Unlike a stuck arrow, a shield that is knocked off is destroyed and does not go back to the
    // pool.
    EXPECT_EQ(static_cast<bool>(ref), !flying) << "knocked away and gone";
    EXPECT_TRUE(target.m_dethArrow.size() <= 1u) << "a shield never sticks";
  }
}

}  // namespace
