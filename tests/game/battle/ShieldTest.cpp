// The shield soldier and its shields: the numbers, blocks and breaks, repair counted only while
// standing, renewals from the owner alone, thrown shields and reflection.
#include <optional>
#include <vector>

#include "game/battle/BattleTest.h"
#include "game/battle/CCharaSoldier_shield.h"
#include "game/battle/CContributionManager.h"
#include "game/battle/CDeffenceArrow.h"
#include "game/battle/CShield.h"
#include "game/battle/ShieldRules.h"
#include "game/net/NetReceiveRules.h"

using namespace game;

namespace {

// Puts shield soldiers in the arena, brings arrows or thrown shields onto them and checks what
// follows: blocks, breaks, repair, renewal, points and counters. A test usually raises the shield
// with Attack or a still step, places something on it, plays a little time and reads the result.
// Recording stands in as the current BattleCalls, notes what is sent and passes it on, so messages
// still travel through the queue and take effect once time is played. The tables of plain numbers
// come from shield_rules, and the scene tests rely on the same values.
constexpr float kShieldHeight = 2.0f;

// Counts what the shields send and keeps the last attack sent.
class Recording final : public testsupport::Forwarding {
 public:
  // The info is noted and then forwarded. Without the forward the counter arrow would never be
  // launched, and in the same way a renewal would never come back to raise the shield again.
  void SendStartAttack(const AttackInfo& info) override {
    sent = info;
    Forwarding::SendStartAttack(info);
  }
  void SendRenewShield(int id) override {
    ++renewals;
    Forwarding::SendRenewShield(id);
  }
  void SendDestroyShield(int id) override {
    ++breaks;
    Forwarding::SendDestroyShield(id);
  }
  // Empty until an attack goes out, so a test can tell that nothing was sent from an attack full
  // of defaults.
  std::optional<AttackInfo> sent;
  int renewals = 0, breaks = 0;
};

class ShieldTest : public testsupport::BattleTest {
 protected:
  ShieldTest() {
    points = &root.Add<CContributionManager>();
    BattleCalls::Install(&calls);
    templates.Register(W::MissileModelPathOf(W::SHIELD_NORMAL), [] { return MakeThrownShield(); });
    templates.Register(CDeffenceArrow::kPath, [] {
      auto wall = engine::Object::MakeDetached("Barrier");
      // The box is 2.7 high with its centre at 1.35, so the barrier stands on the ground and
      // covers the height below a raised shield. It starts switched off, and the barrier's own
      // code has to turn it on.
      wall->Add<engine::BoxCollider>(glm::vec3(1.5f, 2.7f, 0.5f), glm::vec3(0, 1.35f, 0)).SetEnabled(false);
      wall->Add<CDeffenceArrow>();
      return wall;
    });
  }
  // The installed pointer leads to a member of this fixture. It has to be taken out before that
  // member is destroyed, or later calls would reach a dead object.
  ~ShieldTest() override { BattleCalls::Install(nullptr); }

  // A thrown shield is both things at once: CArrow gives it its flight and the arrow tag, CShield
  // its hit points and its break. The caller owns the detached object.
  static std::unique_ptr<engine::Object> MakeThrownShield() {
    auto o = engine::Object::MakeDetached("ThrownShield");
    o->SetTag(CArrow::kTag);
    auto& shield = o->Add<CShield>();
    shield.m_boxColider = &o->Add<engine::BoxCollider>(glm::vec3(1.1f, 1.1f, 0.4f));
    shield.m_boxColider->SetEnabled(false);
    o->Add<CArrow>();
    return o;
  }

  // A shield soldier of the team at x with its held shield over its head.
  Chara& MakeShielder(int team, float x, W::TYPE_WEAPON type = W::SHIELD_NORMAL, bool bot = false, int level = 5) {
    engine::Object& o = arena.CreateChild("Shielder" + std::to_string(nextId));
    o.SetLocalPosition({x, 0, 0});
    auto& status = o.Add<CCharaStatus>();
    status.Reset();
    status.m_team = static_cast<uint8_t>(team);
    status.m_soldierType = CCharaStatus::SHIELD;
    status.m_charaType = CCharaStatus::SHIELDER;
    status.SetWeaponType(type, level);
    auto& archer = o.Add<CCharaSoldier_archer>();  // what a reflection shield throws back leaves with it
    auto& soldier = o.Add<CCharaSoldier_shield>();
    Chara& chara = o.Add<Chara>();
    archer.Init();
    chara.m_myId = static_cast<short>(nextId++);
    chara.m_isAI = bot;
    chara.m_ctrlBtn = buttons;
    engine::Object& plate = o.CreateChild("Shield");
    // The tests measure from this height: an arrow put 0.4 lower, at y 1.6, meets the raised
    // plate, while one at 0.8 passes under it.
    plate.SetLocalPosition({0, kShieldHeight, 0});
    auto& box = plate.Add<engine::BoxCollider>(glm::vec3(1.6f, 0.5f, 1.6f));
    box.SetEnabled(false);
    auto& shield = plate.Add<CShield>();
    shield.m_boxColider = &box;
    // Setup comes after the id and the bot flag are set on the character. The soldier then gets
    // the shield before its own Init runs. A test that changes m_isMine afterwards has to run the
    // shield's Init again.
    shield.Setup(chara);
    soldier.SetShield(shield);
    soldier.Init();
    return Enlist(chara);
  }
  // Get is dereferenced unchecked, so both helpers are only for characters from MakeShielder. The
  // held shield can still be reached after it breaks, because a break hides it and does not
  // destroy it.
  static CCharaSoldier_shield& SoldierOf(Chara& c) { return *c.GetObject().Get<CCharaSoldier_shield>(); }
  static CShield& ShieldOf(Chara& c) { return *SoldierOf(c).Shield(); }

  // An enemy arrow of the team placed on the held shield (or at y), still.
  CArrow& ArrowAt(int team, float x, float y, W::TYPE_WEAPON type = W::ARROW_NORMAL) {
    // The arrow is taken from the pool and never launched, so it stays where it is put. The
    // position is in the arena's space, which matters when a test moves the arena.
    engine::Object* o = manager.m_objPoolManager->GetArrowData(type, {x, y, 0}, &arena);
    CArrow& arrow = *o->Get<CArrow>();
    arrow.m_ownerTeam = team;
    // Flight time in tenths of a second. A reflection shield works out the counter's flight from
    // it.
    arrow.m_speedIntX10 = 25;
    arrow.m_modelType = type;
    return arrow;
  }

  Recording calls;
  CContributionManager* points = nullptr;
};

TEST_F(ShieldTest, TheShieldsNumbers) {
  using namespace shield_rules;
  for (W::TYPE_WEAPON type : {W::SHIELD_NORMAL, W::SHIELD_HIGH_GURD_SHIELD, W::SHIELD_REFLECTION_SHIELD})
    EXPECT_EQ(HeldHp(type), 3) << type;
  EXPECT_EQ(BlockCost(false), 1);
  // The true case is a thrown shield. One of them uses up a fresh held shield, 3 - 3 = 0, where it
  // takes three arrows to do the same.
  EXPECT_EQ(BlockCost(true), 3);
  struct Repair {
    W::TYPE_WEAPON type;
    float perSecond;
  };
  // The repair runs to 100, so a normal shield needs 100 / 20 = 5 s and the other two about 5.7 s.
  for (const Repair& r : {Repair{W::SHIELD_NORMAL, 20.0f}, Repair{W::SHIELD_HIGH_GURD_SHIELD, 17.5f},
                          Repair{W::SHIELD_REFLECTION_SHIELD, 17.5f}})
    EXPECT_FLOAT_EQ(RepairPerSecond(r.type), r.perSecond) << r.type;
  struct Reflect {
    int speedX10, level, sent;
  };
  // The result is again a flight time, so less is faster. For an arrow of 25 it falls from 35 at
  // level 0 to 20 at level 10: a low level sends back a slower arrow than came in, a high one a
  // faster arrow.
  for (const Reflect& r : {Reflect{25, 1, 33}, Reflect{25, 10, 20}, Reflect{5, 1, 9}, Reflect{25, 0, 35}})
    EXPECT_EQ(ReflectedFlightX10(r.speedX10, r.level), r.sent) << r.speedX10 << " at level " << r.level;
  struct Draw {
    int draw, level;
    bool success;
  };
  // The rows fit a draw of at most ten times the level: at level 1 a draw of 10 succeeds and 11
  // fails. Level 0 still succeeds on a draw of 0.
  for (const Draw& d : {Draw{0, 0, true}, Draw{1, 0, false}, Draw{10, 1, true}, Draw{11, 1, false}, Draw{99, 10, true}})
    EXPECT_EQ(ReflectSucceeds(d.draw, d.level), d.success) << d.draw << " at level " << d.level;
  struct Barrier {
    int level;
    float seconds;
  };
  // The rows fit 0.2 s plus 0.15 s a level: level 3 gives 0.2 + 0.45 = 0.65.
  for (const Barrier& b : {Barrier{0, 0.2f}, Barrier{3, 0.65f}, Barrier{10, 1.7f}})
    EXPECT_FLOAT_EQ(BarrierSeconds(b.level), b.seconds) << b.level;
  struct Flight {
    float given;
    int arrowSpeed;
    float seconds;
  };
  // A given time of 2.0 or 0 leaves the choice to the arrow speed, which gives 2.5, 2.0 and 1.5 s
  // for speeds 1 to 3. Another time, such as 1.2, is kept as it is.
  for (const Flight& f : {Flight{2.0f, 1, 2.5f}, Flight{2.0f, 2, 2.0f}, Flight{2.0f, 3, 1.5f}, Flight{0.0f, 1, 2.5f},
                          Flight{1.2f, 1, 1.2f}})
    EXPECT_FLOAT_EQ(ThrownFlightSeconds(f.given, f.arrowSpeed), f.seconds) << f.given << " at speed " << f.arrowSpeed;
}

TEST_F(ShieldTest, ARaisedShieldStopsThreeArrowsAndBreaksOnTheThird) {
  Chara& own = MakeShielder(1, -4.0f);
  Hold(0);
  own.m_canAttack_move = true;  // as after a first run
  Play(0.2f);
  ASSERT_TRUE(own.Soldier()->IsShielding()) << "a shield soldier raises its shield on the first still step";
  CShield& shield = ShieldOf(own);
  const engine::Ref<engine::Object> plate(&shield.GetObject());
  for (int n = 1; n <= 3; ++n) {
    CArrow& arrow = ArrowAt(0, -4.0f, kShieldHeight - 0.4f);
    Play(0.1f);
    EXPECT_EQ(shield.GetShieldHP(), 3 - n) << "arrow " << n;
    EXPECT_FALSE(arrow.Enabled()) << "arrow " << n << " was stopped";
  }
  // Long enough for the break to pass through the queue, and far too short for the 5 s repair to
  // bring the plate back.
  Play(1.0f);
  EXPECT_EQ(own.m_status->m_hp, CCharaStatus::kFullHp) << "no arrow reached the body";
  EXPECT_FALSE(plate->ActiveSelf()) << "broken";
  EXPECT_EQ(calls.breaks, 1);
  EXPECT_TRUE(SoldierOf(own).IsFixing()) << "the break starts the repair";
  EXPECT_FLOAT_EQ(own.m_status->m_speed, CCharaSoldier_shield::SPEED_CHARA_NO_SHIELD);
  // Each block earns 3 points, so 3 x 3 = 9.
  EXPECT_FLOAT_EQ(points->PointsOf(own.m_myId), 9.0f) << "three blocks by a normal shield";
}

TEST_F(ShieldTest, RepairCountsOnlyStandingAndUntiredTime) {
  Chara& own = MakeShielder(1, -4.0f);
  CCharaSoldier_shield& soldier = SoldierOf(own);
  ShieldOf(own).ShieldDestroyAction(false);
  ASSERT_TRUE(soldier.IsFixing());
  Play(2.0f);  // 40 of 100
  Hold(2);     // running pauses the repair
  Play(1.0f);
  EXPECT_FALSE(soldier.IsFixing());
  EXPECT_NEAR(soldier.m_fixRate, 40.0f, 1.0f) << "the progress stays";
  Hold(0);
  Play(0.1f);
  ASSERT_TRUE(soldier.IsFixing()) << "stopping continues the repair";
  own.m_staminaOut = true;  // tired: no progress
  const float before = soldier.m_fixRate;
  Play(1.0f);
  EXPECT_FLOAT_EQ(soldier.m_fixRate, before);
  own.m_staminaOut = false;
  // Standing, untired time is now 2.0 + 0.1 + 2.7 = 4.8 s, or 96 of 100. The 0.4 s played next
  // carries it past 100. The second of running and the tired second count for nothing.
  Play(2.7f);
  EXPECT_FALSE(ShieldOf(own).IsActive()) << "not yet: 5 s of standing in all";
  Play(0.4f);
  EXPECT_TRUE(ShieldOf(own).IsActive()) << "renewed at full strength";
  EXPECT_EQ(ShieldOf(own).GetShieldHP(), 3);
  EXPECT_FLOAT_EQ(own.m_status->m_speed, CCharaSoldier_shield::SPEED_CHARA_WITH_SHIELD);
  EXPECT_EQ(calls.renewals, 1);
}

// Every device repairs its copy; only the owner's renewal goes out, and the copy waits for it.
TEST_F(ShieldTest, OnlyTheOwningDeviceSendsTheRenewal) {
  Chara& copy = MakeShielder(0, 4.0f);
  copy.m_isMine = false;
  Chara& bot = MakeShielder(0, 6.0f, W::SHIELD_NORMAL, true);
  for (Chara* c : {&copy, &bot}) ShieldOf(*c).ShieldDestroyAction(false);
  // Half a second more than the full repair takes, which leaves time for the bot's renewal to go
  // out and come back.
  Play(5.5f);
  EXPECT_EQ(calls.renewals, 1) << "the bot's owner alone";
  EXPECT_FALSE(ShieldOf(copy).IsActive()) << "the copy waits for its owner's renewal";
  // The copy has finished its count as well. It stops repairing and stays without a shield, and
  // does not start over.
  EXPECT_FALSE(SoldierOf(copy).IsFixing());
  EXPECT_TRUE(ShieldOf(bot).IsActive()) << "the bot's renewal came back through the queue";
  EXPECT_TRUE(SoldierOf(bot).IsShielding()) << "and a bot raises it again at once";
}

TEST_F(ShieldTest, AThrownShieldStoppedByAHeldShieldCostsThreeAndIsDestroyed) {
  Chara& own = MakeShielder(1, -4.0f);
  CShield& held = ShieldOf(own);
  // Raised from 3 so that the held shield survives the hit: 5 - 3 = 2. At its usual strength it
  // would break and there would be no remainder to check.
  held.m_shieldHP = 5;
  // For a shield soldier Attack raises the held shield, and it does so within the call.
  SoldierOf(own).Attack(0, 0, 1, false, own.m_myId, W::SHIELD_NORMAL, 0, 0, false);
  Chara& thrower = MakeShielder(0, 4.0f, W::SHIELD_NORMAL, true);
  SoldierOf(thrower).CreateShieldAndShot(0, thrower.m_myId, 4.0f, 0, 0, 2.0f, W::SHIELD_NORMAL);
  std::vector<CShield*> shields;
  // The search includes inactive objects and also returns both soldiers' held shields. Weapon mode
  // is what marks the thrown one.
  arena.GetAllInChildren(shields, true);
  CShield* thrown = nullptr;
  for (CShield* s : shields)
    if (s->IsWeaponMode()) thrown = s;
  ASSERT_NE(thrown, nullptr);
  // The Ref turns false once its object is destroyed, so it can be asked afterwards, when a plain
  // pointer would dangle.
  const engine::Ref<engine::Object> ref(&thrown->GetObject());
  // The flight has to be stopped first, or its sequence would carry the shield away from the spot
  // it is put on. That spot is a world position, hence SetPosition and not the local setter.
  ref->Get<CArrow>()->KillMoveSeq();
  ref->SetPosition(held.GetShieldWorldPos());
  Play(0.1f);
  EXPECT_EQ(held.GetShieldHP(), 2);
  Play(1.0f);
  EXPECT_FALSE(ref) << "a stopped thrown shield is destroyed, not left hidden";
  // One block earns the same 3 points as stopping an arrow, although it cost three hit points.
  EXPECT_FLOAT_EQ(points->PointsOf(own.m_myId), 3.0f) << "the held shield's block";
  EXPECT_FLOAT_EQ(points->PointsOf(thrower.m_myId), 0.0f) << "a thrown shield's catch earns nothing";
}

// A thrown shield that breaks late finds its thrower as it is now.
TEST_F(ShieldTest, ABreakingThrownShieldLeavesARenewedThrowerAlone) {
  for (bool renewed : {true, false}) {
    Chara& thrower = MakeShielder(0, renewed ? 3.0f : 5.0f, W::SHIELD_NORMAL, true);
    CCharaSoldier_shield& soldier = SoldierOf(thrower);
    if (!renewed) ShieldOf(thrower).ShieldDestroyAction(false);
    soldier.CreateShieldAndShot(0, thrower.m_myId, 3.0f, 0, 0, 2.0f, W::SHIELD_NORMAL);
    std::vector<CShield*> shields;
    arena.GetAllInChildren(shields, true);
    // The newest child comes last. In the second round the arena also holds the first thrower and
    // its shields, so the last entry is the one just thrown.
    CShield* thrown = shields.back();
    ASSERT_TRUE(thrown->IsWeaponMode());
    thrown->ShieldDestroyAction(true);
    // The break of a thrown shield may leave its thrower repairing only if the held shield is
    // still gone. A soldier with its shield back must keep both the shield and the speed that goes
    // with it.
    EXPECT_EQ(soldier.IsFixing(), !renewed) << (renewed ? "renewed" : "still broken");
    EXPECT_FLOAT_EQ(thrower.m_status->m_speed, renewed ? CCharaSoldier_shield::SPEED_CHARA_WITH_SHIELD
                                                       : CCharaSoldier_shield::SPEED_CHARA_NO_SHIELD);
    EXPECT_TRUE(ShieldOf(thrower).IsActive() == renewed);
  }
}

// The arena's characters stand under a parent moved off the world's origin: the counter leaves
// from where the arrow met the shield in that parent's space, and flies back.
TEST_F(ShieldTest, AReflectedArrowLeavesFromTheMeetingPointInTheArenasSpace) {
  arena.SetLocalPosition({3.0f, 0.0f, 0.0f});
  Chara& own = MakeShielder(1, -4.0f, W::SHIELD_REFLECTION_SHIELD, false, 10);  // level 10 always reflects
  SoldierOf(own).Attack(0, 0, 1, false, own.m_myId, W::SHIELD_REFLECTION_SHIELD, 0, 0, false);
  Play(0.1f);
  ArrowAt(0, -4.0f, kShieldHeight - 0.4f);
  Play(0.1f);
  ASSERT_TRUE(calls.sent.has_value());
  EXPECT_EQ(calls.sent->_additionalVal, kReflectedArrow);
  EXPECT_EQ(calls.sent->arrowSpeed, 20) << "25 tenths at level 10";
  EXPECT_NEAR(calls.sent->pos, -4.0f, 0.3f) << "a local x, not the world's -1";
  // The attack was only sent so far. This time lets the queue deliver it and launch the counter.
  Play(0.1f);
  std::vector<CArrow*> arrows;
  arena.GetAllInChildren(arrows, false);
  bool flying = false;
  // The owner id tells the counter from the enemy arrow placed above, and the active sequence
  // shows that it is in flight and not just lying in the pool.
  for (CArrow* a : arrows) flying |= a->Enabled() && a->m_ownerId == own.m_myId && a->m_moveSeq.IsActive();
  EXPECT_TRUE(flying) << "the counter was launched from the queue";
}

TEST_F(ShieldTest, AHighGuardBlockRaisesABarrierForItsLevelsTime) {
  Chara& own = MakeShielder(1, -4.0f, W::SHIELD_HIGH_GURD_SHIELD, false, 3);
  // Plenty of hit points, so that no break can disturb the barrier's timing.
  ShieldOf(own).m_shieldHP = 9;
  SoldierOf(own).Attack(0, 0, 1, false, own.m_myId, W::SHIELD_HIGH_GURD_SHIELD, 0, 0, false);
  Play(0.1f);
  ArrowAt(0, -4.0f, kShieldHeight - 0.4f);
  Play(0.1f);
  std::vector<CDeffenceArrow*> walls;
  arena.GetAllInChildren(walls, true);
  ASSERT_EQ(walls.size(), 1u);
  engine::Object& wall = walls[0]->GetObject();
  CArrow& low = ArrowAt(0, -4.0f, 0.8f);  // under the raised shield: the barrier stops it
  Play(0.1f);
  // Either switch being off is enough to show that the arrow was stopped.
  EXPECT_FALSE(low.Enabled() && low.m_colliders[0]->Enabled());
  EXPECT_EQ(own.m_status->m_hp, CCharaStatus::kFullHp);
  EXPECT_FLOAT_EQ(points->PointsOf(own.m_myId), 2.4f) << "the shield's block and the barrier's, 1.2 each";
  Play(0.3f);  // 0.6 s in: still standing
  EXPECT_GT(wall.LocalScale().x, 0.9f);
  Play(0.5f);  // past 0.65 s and its shrink
  EXPECT_LT(wall.LocalScale().x, 0.01f);
}

}  // namespace

namespace {

TEST_F(ShieldTest, TheSuperThrowBreaksTheHeldShieldAndTheThrownOneLandsAndGoes) {
  Chara& bot = MakeShielder(0, 4.0f, W::SHIELD_NORMAL, true);
  // The checks right below run before any time is played, so the held shield must break inside
  // this call and not by way of the queue.
  bot.SuperAttack(4.0f, 0, bot.m_myId, nullptr, W::SHIELD_NORMAL, 0, 0, shield_rules::kSuperFlightX10);
  EXPECT_FALSE(ShieldOf(bot).IsActive()) << "the held shield breaks for the throw";
  EXPECT_TRUE(SoldierOf(bot).IsFixing());
  EXPECT_FLOAT_EQ(bot.m_status->m_speed, CCharaSoldier_shield::SPEED_CHARA_NO_SHIELD);
  std::vector<CShield*> shields;
  arena.GetAllInChildren(shields, true);
  ASSERT_TRUE(shields.back()->IsWeaponMode());
  const engine::Ref<engine::Object> thrown(&shields.back()->GetObject());
  EXPECT_EQ(shields.back()->GetShieldHP(), shield_rules::kThrownHp);
  Play(2.5f);  // the drop, then 2.5 s of flight at arrow speed 1
  // The drop comes out of the 2.5 s just played, so the flight is not quite over and the object
  // must still exist. The next line reads its position.
  ASSERT_TRUE(thrown);
  EXPECT_LT(thrown->LocalPosition().x, -4.0f) << "across the centre line";
  Play(1.5f);
  EXPECT_FALSE(thrown) << "gone after its landing";
}

}  // namespace

namespace {

TEST_F(ShieldTest, ATiredSoldiersShieldIsDown) {
  Chara& own = MakeShielder(1, -4.0f);
  SoldierOf(own).Attack(0, 0, 1, false, own.m_myId, W::SHIELD_NORMAL, 0, 0, false);
  ASSERT_TRUE(own.Soldier()->IsShielding());
  own.StaminaOutAction(nullptr);
  // Tiredness lowers the shield within the call, before the arrow is placed. The shield is only
  // down, not broken, so it keeps all 3 hit points.
  EXPECT_FALSE(own.Soldier()->IsShielding());
  CArrow& arrow = ArrowAt(0, -4.0f, kShieldHeight - 0.4f);
  Play(0.1f);
  EXPECT_TRUE(arrow.Enabled()) << "a lowered shield stops nothing";
  EXPECT_EQ(ShieldOf(own).GetShieldHP(), 3);
}

}  // namespace

namespace {

// A thrown shield that a reflection shield sends back leaves at once; a thrown one drops first.
TEST_F(ShieldTest, AReflectedThrownShieldSkipsTheDrop) {
  Chara& soldier = MakeShielder(1, -4.0f, W::SHIELD_REFLECTION_SHIELD, true);
  for (int additionalVal : {0, kReflectedShield}) {
    SoldierOf(soldier).CreateShieldAndShot(1, soldier.m_myId, -4.0f, additionalVal, 0, 2.0f, W::SHIELD_NORMAL);
    std::vector<CShield*> shields;
    arena.GetAllInChildren(shields, true);
    engine::Object& thrown = shields.back()->GetObject();
    // The height is read before any time is played. The 0.2 s that follow are short enough to show
    // only the first movement, down for an ordinary throw and up for a reflected one.
    const float startY = thrown.LocalPosition().y;
    Play(0.2f);
    if (additionalVal == kReflectedShield)
      EXPECT_GT(thrown.LocalPosition().y, startY) << "on its way up at once";
    else
      EXPECT_LT(thrown.LocalPosition().y, startY) << "dropping first";
  }
}

}  // namespace

namespace {

// Another device's copy blocks too, but counts from far above and breaks only by message.
TEST_F(ShieldTest, ACopysShieldBlocksWithoutBreakingOnItsOwn) {
  Chara& copy = MakeShielder(1, -4.0f);
  copy.m_isMine = false;
  // MakeShielder set this shield up as the device's own. Its starting hit points depend on
  // m_isMine, so Init has to run again after the change to give it kCopyHp.
  ShieldOf(copy).Init();
  SoldierOf(copy).Attack(0, 0, 1, false, copy.m_myId, W::SHIELD_NORMAL, 0, 0, false);
  Play(0.1f);
  for (int n = 0; n < 3; ++n) {
    ArrowAt(0, -4.0f, kShieldHeight - 0.4f);
    Play(0.1f);
  }
  // Three arrows would bring an owner's shield to 0 and break it. The copy only counts them off
  // its much larger number.
  EXPECT_EQ(ShieldOf(copy).GetShieldHP(), shield_rules::kCopyHp - 3);
  EXPECT_TRUE(ShieldOf(copy).IsActive());
  EXPECT_EQ(calls.breaks, 0);
  // The message is put straight into the queue, as if it came from the owner's device. It does not
  // pass through the recorder, so the count of breaks sent stays 0.
  queue->m_destroyShield.Enqueue(copy.m_myId);  // the owner's break arrives
  Play(1.0f);
  EXPECT_FALSE(ShieldOf(copy).GetObject().ActiveSelf());
  EXPECT_TRUE(SoldierOf(copy).IsFixing());
}

}  // namespace

namespace {

// A soldier that falls while repairing puts its shield and hammer away for good.
TEST_F(ShieldTest, AFallenSoldiersShieldAndHammerGoAndItsRepairStops) {
  Chara& own = MakeShielder(1, -4.0f);
  CCharaSoldier_shield& soldier = SoldierOf(own);
  auto& hammer = own.GetObject().CreateChild("Hammer").Add<CHanmerMark>();
  // MakeShielder gives no hammer, so the mark is hung on here. It has to be set before the break,
  // because the break starts the repair that swings it.
  soldier.m_reparingMark = &hammer;
  ShieldOf(own).ShieldDestroyAction(false);
  Play(1.0f);
  ASSERT_TRUE(hammer.IsSwinging());
  own.Damaged(CCharaStatus::kFullHp);
  ASSERT_TRUE(own.m_status->m_isDeath);
  EXPECT_FALSE(soldier.IsFixing());
  EXPECT_FALSE(soldier.IsShielding());
  EXPECT_FALSE(hammer.IsSwinging());
  EXPECT_FALSE(hammer.GetObject().ActiveSelf());
  EXPECT_FALSE(ShieldOf(own).GetObject().ActiveSelf());
  // One second of repair was done before the fall, 20 of 100. The other 80 would take 4 s, so a
  // repair that kept running would have sent its renewal well within these 6 s.
  Play(6.0f);
  EXPECT_EQ(calls.renewals, 0) << "no renewal after death";
  EXPECT_FALSE(ShieldOf(own).GetObject().ActiveSelf());
}

}  // namespace
