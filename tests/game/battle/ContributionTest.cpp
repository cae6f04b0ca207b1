// Contribution points: what each hit, block, cheer and ghost's help is worth, and that every
// device credits them from the same received actions.
#include "engine/store/SaveStore.h"
#include "game/battle/BattleTest.h"
#include "game/battle/CContributionManager.h"
#include "game/battle/CYurei.h"
#include "game/battle/YureiManager.h"
#include "game/data/SaveLoad.h"
#include "support/TempDir.h"

using namespace game;

namespace {

// The kill count goes through the save, so these tests bind a store of their own in a temporary
// folder. Points are read either after direct calls to the manager or after sent actions have come
// back through the queue.
class ContributionTest : public testsupport::BattleTest {
 protected:
  ContributionTest() {
    points = &root.Add<CContributionManager>();
    // By the time this body runs all members exist, the store included. It is opened before
    // SaveLoad is bound to it.
    store.Open();
    SaveLoad::Bind(&store);
  }
  // Unbound here because the store is a member and is destroyed right after this body. SaveLoad
  // would otherwise keep a pointer to it.
  ~ContributionTest() override { SaveLoad::Bind(nullptr); }

  CContributionManager* points = nullptr;
  testsupport::TempDir folder;
  // Declared after folder, whose path it is built from, and so destroyed before the folder is.
  engine::SaveStore store{folder.Path().string()};
};

TEST_F(ContributionTest, AHitIsWorthTheAttackersWeapon) {
  struct Row {
    W::TYPE_WEAPON weapon;
    float points;
  };
  for (const Row& r : {Row{W::ARROW_NORMAL, 10.0f}, Row{W::ARROW_BIG_BOW, 8.0f}, Row{W::ARROW_POWER_BOW, 12.0f},
                       Row{W::ARROW_STEP_BOW, 10.0f}, Row{W::SHIELD_NORMAL, 10.0f}}) {
    // A new attacker for each row starts from nothing, so the total is this row's two hits alone:
    // 16 for the big bow, 24 for the power bow.
    Chara& attacker = MakeArcher(0, 3.0f, r.weapon, true);
    points->HitAttack(99, false, attacker.m_myId);
    points->HitAttack(99, true, attacker.m_myId);
    EXPECT_FLOAT_EQ(points->PointsOf(attacker.m_myId), 2 * r.points) << "weapon " << r.weapon << ": a kill is a hit";
  }
  // No character has the id 777, so there is no weapon to look up and the entry stays at 0.
  points->HitAttack(1, true, 777);
  EXPECT_EQ(points->Points().count(777), 1u) << "one who has left gets an entry";
  EXPECT_FLOAT_EQ(points->PointsOf(777), 0.0f) << "and nothing more";
}

TEST_F(ContributionTest, BlocksCheersAndGhostsHelp) {
  struct Row {
    W::TYPE_WEAPON shield;
    float points;
  };
  for (const Row& r : {Row{W::SHIELD_NORMAL, 3.0f}, Row{W::SHIELD_HIGH_GURD_SHIELD, 1.2f}, Row{W::SHIELD_REFLECTION_SHIELD, 2.0f},
                       Row{W::ARROW_NORMAL, 0.0f}}) {
    // Adding the shield's number to 50 gives each row its own id, so no row adds to another's
    // points.
    points->DeffenceArrow(50 + r.shield, r.shield, false);
    EXPECT_FLOAT_EQ(points->PointsOf(50 + r.shield), r.points) << "shield " << r.shield;
  }
  points->ReceiveOuen(1001, true);
  // Both calls credit the same owner, 0.5 each, whichever way the flag is set.
  points->UpYureiOwnerPoint(2, true);
  points->UpYureiOwnerPoint(2, false);
  EXPECT_FLOAT_EQ(points->PointsOf(1001), 0.5f);
  EXPECT_FLOAT_EQ(points->PointsOf(2), 1.0f);
  points->Init();
  EXPECT_TRUE(points->Points().empty()) << "a new match starts from nothing";
}

TEST_F(ContributionTest, TheOwnKillIsCountedInTheSave) {
  Chara& own = MakeArcher(0, 3.0f);
  Chara& enemy = MakeArcher(1, -3.0f, W::ARROW_NORMAL, true);
  manager.m_myCharaInfo = &own;
  engine::Object& star = own.GetObject().CreateChild("Star");
  star.SetActive(false);
  own.m_starObj = star;
  points->DeffenceArrow(own.m_myId, W::SHIELD_NORMAL, false);
  EXPECT_FALSE(star.ActiveSelf()) << "a block without the star keeps it hidden";
  // Read before the kill, so the check holds whatever number the save starts with.
  const int kills = SaveLoad::Load<int>(SAVE_KEY::NUM_KILL);
  // A remaining life of 0 is what makes this hit a kill. It takes effect only when the queue is
  // drained in the play that follows.
  BattleCalls::Current().SendDamaged({enemy.m_myId, 100, 0, own.m_myId});
  Play(0.1f);
  EXPECT_TRUE(star.ActiveSelf()) << "the own star shows once it has hit";
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::NUM_KILL), kills + 1);
  EXPECT_FLOAT_EQ(points->PointsOf(own.m_myId), 13.0f) << "the block's 3 and the kill's 10";
  EXPECT_FLOAT_EQ(points->PointsOf(enemy.m_myId), 0.0f);
}

// A ghost's help reaches the points through the received actions, on the touched character's own
// device too: a red touch's power, and a blue touch's tiredness of a character of this device.
TEST_F(ContributionTest, AGhostsHelpIsCreditedFromTheQueueOnEveryDevice) {
  Chara& mine = MakeArcher(0, 3.0f, W::ARROW_NORMAL, true);
  BattleCalls::Current().SendYureiPower({mine.m_myId, 1005});
  BattleCalls::Current().SendStaminaOut({mine.m_myId, 1006});
  // The ghost's id is -1 here. No entry at all may appear for it, unlike the attacker who has
  // left, who gets one with 0 points.
  BattleCalls::Current().SendStaminaOut({mine.m_myId, -1});
  Play(0.1f);
  EXPECT_FLOAT_EQ(points->PointsOf(1005), 0.5f);
  EXPECT_FLOAT_EQ(points->PointsOf(1006), 0.5f);
  EXPECT_EQ(points->Points().count(-1), 0u) << "tiredness without a ghost credits nobody";
}

}  // namespace
