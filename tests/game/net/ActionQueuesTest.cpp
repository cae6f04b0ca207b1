// The received-action queues: how much each step takes, in what order, which copy takes which
// action, the cheer's shares, the ceiling, and what a new match throws away.
#include "game/support/NetPlayTest.h"

namespace testsupport {
namespace {

using game::CGameManager;

class ActionQueuesTest : public NetPlayTest {
 protected:
  // Declared before the reference below, which binds to a member of this game; members are
  // initialised in the order they are declared.
  Game& g = AddGame();
  std::vector<std::string>& heard = g.hooks.heard;
  // Sets the state directly, so a test can queue actions first and choose the moment from which
  // they may be applied.
  void Play() { g.manager.m_gameState = CGameManager::STATE_GAME::IN_GAME; }
};

TEST_F(ActionQueuesTest, EachStepTakesHalfTheBacklogRoundedUpAndWaitsForPlay) {
  g.AddChara(2, 0, false);
  for (int i = 0; i < 3; ++i) g.actions.m_attackInfoQueue.Enqueue({.id = 2});
  // The whole frame runs while the match is not yet in play, and the three entries must stay
  // queued through it, not be thrown away.
  g.scene.RunFrame();
  EXPECT_TRUE(heard.empty()) << "nothing is applied before the match is in play";
  Play();
  // Three waiting entries give a step of two, and the one left gives a step of one. The list of
  // heard actions keeps growing, so the counts below are totals.
  g.actions.Drain();
  EXPECT_EQ(heard.size(), 2u) << "two of three";
  g.actions.Drain();
  EXPECT_EQ(heard.size(), 3u) << "the last one in the next step";
}

TEST_F(ActionQueuesTest, KindsGoInTheirFixedOrder) {
  g.AddChara(2, 0, false);
  // The kinds are queued in exactly the reverse of the expected order, so the result can come only
  // from Drain's own order and not from arrival. With one entry in each queue, half rounded up is
  // one, and a single Drain takes them all.
  g.actions.m_arrowHold.Enqueue(2);
  g.actions.m_renewShield.Enqueue(2);
  g.actions.m_destroyShield.Enqueue(2);
  g.actions.m_staminaOut.Enqueue({2, -1});
  g.actions.m_damagedInfoQueue.Enqueue({.id = 2, .damage = 1});
  g.actions.m_lastAttackInfoQueue.Enqueue({.id = 2});
  g.actions.m_supuerInfoQueue.Enqueue({.id = 2});
  g.actions.m_attackInfoQueue.Enqueue({.id = 2});
  Play();
  g.actions.Drain();
  EXPECT_EQ(heard, (std::vector<std::string>{"attack 2", "super 2", "last 2", "damage 2", "tired 2", "shield broke 2",
                                             "shield renewed 2", "hold 2"}));
}

TEST_F(ActionQueuesTest, WhichCopyTakesWhichAction) {
  struct Case {
    const char* what;
    bool mine, bot, dead;
    std::vector<std::string> expected;
  };
  // An attack whose additional value is 9999 is heard as "reflect". The owner's human still takes
  // it from the queue although it skips its plain attacks, and the master's bot leaves out the
  // hold as well as the tiredness.
  const Case cases[] = {
      {"another's copy takes everything", false, false, false,
       {"attack 9", "reflect 9", "damage 9", "tired 9", "shield broke 9", "shield renewed 9", "hold 9"}},
      {"the own human skips what it did itself but takes its damage", true, false, false,
       {"reflect 9", "damage 9"}},
      {"the master's bot takes its actions back from the queue, not its tiredness", true, true, false,
       {"attack 9", "reflect 9", "damage 9", "shield broke 9", "shield renewed 9"}},
      {"a dead copy takes only shots and the shield break", false, false, true,
       {"attack 9", "reflect 9", "shield broke 9"}},
  };
  Play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case reuses id 9, so the previous character has to leave the list before the next one
    // is added.
    g.manager.m_charaObjList.clear();
    game::CCharaController& chara = g.AddChara(9, 0, c.mine, c.bot);
    chara.m_status->m_isDeath = c.dead;
    heard.clear();
    g.actions.m_attackInfoQueue.Enqueue({.id = 9});
    g.actions.m_attackInfoQueue.Enqueue({.id = 9, ._additionalVal = 9999});
    g.actions.m_damagedInfoQueue.Enqueue({.id = 9, .damage = 10});
    g.actions.m_staminaOut.Enqueue({9, -1});
    g.actions.m_destroyShield.Enqueue(9);
    g.actions.m_renewShield.Enqueue(9);
    g.actions.m_arrowHold.Enqueue(9);
    g.actions.m_attackInfoQueue.Enqueue({.id = 77});  // nobody of that id: dropped
    // The first step takes two of the three attacks, which is why "reflect" comes before "damage";
    // the second takes the one for id 77, and the third finds nothing left to repeat.
    for (int i = 0; i < 3; ++i) g.actions.Drain();
    EXPECT_EQ(heard, c.expected);
  }
}

TEST_F(ActionQueuesTest, ACheerSharesItsPowerAmongTheTeamsLiving) {
  struct Case {
    int mode;
    float before;
    float archer, shield;
  };
  // 15 / 4 = 3 in a ten-player match; 50 / 2 = 25 in two-versus-two, capped at 100.
  const Case cases[] = {{0, 0.0f, 3.0f, 6.0f}, {1, 60.0f, 85.0f, 100.0f}};
  Play();
  for (const Case& c : cases) {
    game::CNetConnectManager::s_selectGameMode = c.mode;
    g.manager.m_charaObjList.clear();
    game::CCharaController& archer = g.AddChara(1, 0, false);
    game::CCharaController& shield = g.AddChara(2, 0, false);
    shield.m_status->m_soldierType = game::CCharaStatus::SHIELD;
    if (c.mode == 0) {
      g.AddChara(3, 0, false);
      g.AddChara(4, 0, false).m_status->m_soldierType = game::CCharaStatus::SHIELD;
    }
    // The dead member must not count in the division. The second case shows it, since 50 / 3 would
    // give 16 and not 25; the first cannot, because 15 / 5 is 3 as well.
    g.AddChara(5, 0, false).m_status->m_isDeath = true;
    g.AddChara(6, 1, false);
    archer.m_status->m_super = shield.m_status->m_super = c.before;
    heard.clear();
    // The cheer comes from id 6, who is on team 1, yet the power goes to team 0: the entry's
    // teamId decides who is credited, not the sender's own team.
    g.actions.m_ouen.Enqueue({.teamId = 0, .id = 6});
    g.actions.Drain();
    EXPECT_EQ(archer.m_status->m_super, c.archer);
    EXPECT_EQ(shield.m_status->m_super, c.shield);
    EXPECT_EQ(heard, std::vector<std::string>{"cheer from 6"});
  }
  // With nobody left the share would be divided by zero, so the cheer has to be passed over, and
  // it is not announced either.
  g.manager.m_charaObjList.clear();
  heard.clear();
  g.actions.m_ouen.Enqueue({.teamId = 1, .id = 6});
  g.actions.Drain();
  EXPECT_TRUE(heard.empty()) << "a team without living members credits nobody";
}

TEST_F(ActionQueuesTest, AFullQueueDropsItsOldestAndANewMatchEmptiesEveryQueue) {
  const size_t cap = game::CNetworkActionManager::kQueueCapacity;
  // Ids 0, 1 and 2 are pushed out by the three entries beyond the capacity, which leaves id 3 at
  // the front.
  for (size_t i = 0; i < cap + 3; ++i) g.actions.m_damagedInfoQueue.Enqueue({.id = static_cast<int>(i)});
  EXPECT_EQ(g.actions.m_damagedInfoQueue.Count(), cap);
  EXPECT_EQ(g.actions.m_damagedInfoQueue.Peek(0).id, 3) << "the oldest went";
  EXPECT_EQ(g.actions.DroppedEntries(), 3u);

  // A last attack left from a match must not fire on whoever has its id in the next one.
  g.actions.m_lastAttackInfoQueue.Enqueue({.id = 2});
  g.actions.AddUniqId(2, 555);
  g.actions.Init();
  // The character with id 2 joins after Init so that a leftover last attack would find a target
  // and be heard; without one it would be dropped and the check would prove nothing.
  g.AddChara(2, 0, false);
  Play();
  g.actions.Drain();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(g.actions.m_damagedInfoQueue.Count(), 0u);
  EXPECT_EQ(g.actions.m_playersUniqIdList.size(), 1u) << "the unique ids outlive a match";
}

}  // namespace
}  // namespace testsupport
