// The match's states across devices in one room: the countdown a new master goes on with, the
// player count that reaches a guest before its first step, and the block list's own pair.
#include "game/data/CSaveData.h"
#include "game/support/NetPlayTest.h"

namespace testsupport {
namespace {

class MatchStatesTest : public NetPlayTest {
 protected:
  void SetUp() override {
    NetPlayTest::SetUp();
    RoomOf(2);
  }
};

TEST_F(MatchStatesTest, AGuestMadeMasterGoesOnFromTheLastSecondItHeard) {
  G(0).master.SendTimeCntData(37);
  Step(2);
  G(1).manager.m_gameState = game::CGameManager::STATE_GAME::IN_GAME;
  G(1).manager.m_init = true;
  games.erase(games.begin());  // the master's device goes
  StepSeconds(12.0f);           // the service notices the silence and names a new master
  ASSERT_TRUE(G(0).session.IsMasterClient());
  ASSERT_LT(G(0).manager.m_gameCnt, 37.0f);
  EXPECT_GT(G(0).manager.m_gameCnt, 20.0f) << "counted on from 37, not from the match's full length";
  EXPECT_EQ(G(0).manager.m_arrowSpeed, 2) << "the seconds it sent came down from 36; a stale 80 would read 1";
}

TEST_F(MatchStatesTest, APlayerCountHeardBeforeTheWaitingBeginsIsKept) {
  G(1).manager.Init();
  G(0).master.SendPlayerNum(2, 8);
  G(1).session.Dispatch(static_cast<int64_t>(now + 20));
  EXPECT_EQ(game::CGameManager::m_maxPlayerNum, 2);
  G(1).scene.RunFrame();  // the first step starts the waiting
  EXPECT_EQ(game::CGameManager::m_maxPlayerNum, 2);
  EXPECT_EQ(G(1).manager.m_gameState, game::CGameManager::STATE_GAME::WAITING_PLAYERS);
}

TEST_F(MatchStatesTest, TheBlockListNeverMatchesThisDevicesOwnId) {
  game::CSaveData::s_myUniqueId = 555;
  game::CSaveData::s_banUserList = {555};
  G(1).manager.m_checkPlayerNumOld = -1;
  EXPECT_FALSE(G(1).manager.CheckPlayerUniqIdsAndProc());
  Step(2);
  G(0).manager.CheckPlayerUniqIdsAndProc();
  Step(2);
  EXPECT_TRUE(G(1).manager.CheckPlayerUniqIdsAndProc()) << "the other device carries the blocked id";
  game::CSaveData::s_banUserList.clear();
  game::CSaveData::s_myUniqueId = 0;
}

}  // namespace
}  // namespace testsupport
