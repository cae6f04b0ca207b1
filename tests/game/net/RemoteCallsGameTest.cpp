// The game's calls between games in one room: what arrives where, what the game's own rules refuse
// on top of the protocol's, the end at most once a match, unique ids by the stamped sender, and
// sends that go nowhere while offline or in the tutorial.
#include "game/support/NetPlayTest.h"

#include <algorithm>

#include "rooms/replica/NetView.h"

namespace testsupport {
namespace {

using rooms::protocol::CallArg;
using rooms::protocol::Target;

class RemoteCallsGameTest : public NetPlayTest {
 protected:
  void SetUp() override {
    NetPlayTest::SetUp();
    RoomOf(3);
  }
};

TEST_F(RemoteCallsGameTest, AnActionReachesEveryQueueTheSendersToo) {
  G(1).normal.SendStartAttack(2, 20, 8.2f, true, 2, 120, 3, true);
  G(1).normal.SendDamaged(2, 30, -4, 1);
  Step(2);
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(G(i).actions.m_attackInfoQueue.Count(), 1u);
    const game::AttackInfo& a = G(i).actions.m_attackInfoQueue.Peek(0);
    EXPECT_EQ(a.id, 2);
    EXPECT_FLOAT_EQ(a.pos, 8.2f) << "8200 thousandths on the wire";
    EXPECT_EQ(a.isHoldShot, 1);
    EXPECT_EQ(a._additionalVal, 120);
    EXPECT_TRUE(a.isToRightAttack);
    ASSERT_EQ(G(i).actions.m_damagedInfoQueue.Count(), 1u);
    EXPECT_EQ(G(i).actions.m_damagedInfoQueue.Peek(0).remainHP, 0) << "never below 0";
  }
}

TEST_F(RemoteCallsGameTest, AnotherPlayersCopyTakesTheShotsItsOwnerSends) {
  // The room entry made each device its own character; actor 2's copy on the master's device is
  // marked as this device's by its template until its network object says otherwise.
  ASSERT_TRUE(G(1).manager.m_myCharaInfo);
  std::vector<game::CCharaController*> charas;
  G(0).session.Objects().List(charas);
  const auto owner = [](const game::CCharaController* c) { return c->GetObject().Get<rooms::replica::NetView>()->Owner(); };
  const auto found = std::find_if(charas.begin(), charas.end(), [&](auto* c) { return owner(c) == 2; });
  ASSERT_NE(found, charas.end());
  game::CCharaController& copy = **found;
  copy.m_myId = 2;
  for (size_t i : {0u, 1u}) {
    G(i).manager.m_charaObjList.emplace_back(i == 0 ? &copy : G(1).manager.m_myCharaInfo.TryGet());
    G(i).manager.m_gameState = game::CGameManager::STATE_GAME::IN_GAME;
  }
  G(1).normal.SendStartAttack(2, 20, 0.5f, false, 0, 0, 0, false);
  Step(3);
  EXPECT_EQ(G(0).hooks.heard, std::vector<std::string>{"attack 2"});
  EXPECT_TRUE(G(1).hooks.heard.empty()) << "its owner shot it when it was made";

  copy.Init();
  EXPECT_FALSE(copy.m_isMine) << "the copy's set-up learns whose it is";
  G(1).manager.m_myCharaInfo->Init();
  EXPECT_TRUE(G(1).manager.m_myCharaInfo->m_isMine);
}

TEST_F(RemoteCallsGameTest, TheBotsPassToTheNewMasterWithTheirFlags) {
  ASSERT_TRUE(G(0).session.Instantiate("Player", glm::vec3(0.0f), glm::vec3(0.0f), true));
  Step(2);
  std::vector<game::CCharaController*> charas;
  G(1).session.Objects().List(charas);
  const auto bot = std::find_if(charas.begin(), charas.end(), [](auto* c) {
    return c->GetObject().template Get<rooms::replica::NetView>()->RoomOwned();
  });
  ASSERT_NE(bot, charas.end());
  (*bot)->Init();
  ASSERT_FALSE((*bot)->m_isMine) << "the master's, not this guest's";
  G(0).session.Disconnect();
  Step(3);
  ASSERT_TRUE(G(1).session.IsMasterClient());
  EXPECT_TRUE((*bot)->m_isMine);
}

TEST_F(RemoteCallsGameTest, ValuesTheGameHasNoRowForAreRefusedWhereTheyArrive) {
  // Status: id, soldier, 200, AI level, body, head, accessory, cap, rating, unique id, streak, weapon, level.
  struct Case {
    const char* what;
    size_t sender;
    const char* name;
    std::vector<int32_t> values;
    bool shorts;
  };
  const Case cases[] = {
      {"a cap id between the two sets", 1, "ReceiveStatusData", {2, 0, 200, -1, 0, 0, -1, 50, 0, 0, 0, 0, 0}, false},
      {"a human's record with a bot level", 1, "ReceiveStatusData", {2, 0, 200, 3, 0, 0, -1, -1, 0, 0, 0, 0, 0}, false},
      {"a bot whose level disagrees with its id", 0, "ReceiveStatusData",
       {2001, 0, 200, 4, 0, 0, -1, -1, 0, 0, 0, 0, 0}, false},
      {"a bot whose name index is past its table", 0, "ReceiveStatusData",
       {1099, 0, 200, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0}, false},
      {"a shield soldier with a bow", 1, "ReceiveStatusData", {2, 1, 200, -1, 0, 0, -1, -1, 0, 0, 0, 2, 3}, false},
      {"a rating below nothing", 1, "ReceiveStatusData", {2, 0, 200, -1, 0, 0, -1, -1, -5, 0, 0, 0, 0}, false},
      {"an additional value with no meaning", 1, "ReceiveStartAttack", {2, 20, 0, 0, 2, 5000, 3, 0}, false},
      {"a cheer whose bot flag lies", 1, "ReceiveSendOuen", {0, 2, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t before = G(2).normal.RefusedByGame();
    G(c.sender).session.Call(c.name, Target::All, c.shorts ? CallArg::Shorts(c.values) : CallArg::Ints(c.values));
    Step(2);
    EXPECT_EQ(G(2).normal.RefusedByGame(), before + 1);
  }
  EXPECT_TRUE(G(2).manager.m_receiveCharaStatusList.empty());
  EXPECT_EQ(G(2).actions.m_attackInfoQueue.Count(), 0u);
  EXPECT_EQ(G(2).actions.m_ouen.Count(), 0u);

  // A well-formed bot record from the master is stored; a friend id only in the friend modes.
  G(0).session.Call("ReceiveStatusData", Target::All, CallArg::Ints({2001, 1, 200, 1, 3, 4, -1, 1000, 0, 77, 2, 5, 9}));
  Step(2);
  ASSERT_EQ(G(2).manager.m_receiveCharaStatusList.size(), 1u);
  const game::NetCharaStatus& s = G(2).manager.m_receiveCharaStatusList[0];
  EXPECT_EQ(s.avatarIdList, (std::vector<int>{3, 4, -1, 1000}));
  EXPECT_EQ(s.uniqId, 0);
  EXPECT_EQ(s.weaponLevel, 9);
}

TEST_F(RemoteCallsGameTest, TheEndStartsOnceAMatchHoweverOftenTheMasterSendsIt) {
  G(0).master.SendEndGame(1);
  G(0).master.SendEndGame(1);
  Step(2);
  EXPECT_EQ(G(2).hooks.heard, std::vector<std::string>{"end 1"});
  G(2).master.Init();
  G(0).master.SendEndGame(-1);
  Step(2);
  EXPECT_EQ(G(2).hooks.heard, (std::vector<std::string>{"end 1", "end -1"}));
}

TEST_F(RemoteCallsGameTest, TimeSetsTheArrowSpeedAndRoomSettingsTheGuestsMode) {
  const std::pair<int, int> speeds[] = {{61, 1}, {60, 2}, {31, 2}, {30, 3}};
  for (auto [time, speed] : speeds) {
    G(0).master.SendTimeCntData(time);
    Step(2);
    EXPECT_EQ(G(1).manager.m_arrowSpeed, speed) << time;
    EXPECT_EQ(G(1).manager.m_gameCnt, time);
  }
  EXPECT_EQ(G(0).manager.m_gameCnt, 0) << "the master keeps its own count";

  G(0).master.SendRoomPlayerNumOK(1, 20, 1);
  Step(2);
  EXPECT_EQ(game::CNetConnectManager::s_selectGameMode, 1);
  EXPECT_TRUE(G(1).manager.m_roomPlayerNumOK);
  EXPECT_EQ(G(1).manager.m_chanceBattleRate, 20);
  EXPECT_TRUE(G(1).manager.m_isYureiSystem);
  game::CNetConnectManager::s_selectGameMode = 3;
  G(0).master.SendRoomPlayerNumOK(0, 0, 0);
  Step(2);
  EXPECT_EQ(game::CNetConnectManager::s_selectGameMode, 3) << "a friend room keeps its mode";
}

// Devices drain their queues at steps of their own, but calls arrive in one order: a hit keeps the
// second shown when it arrived, though the next second came in before the damage was applied.
TEST_F(RemoteCallsGameTest, ADamageKeepsTheSecondShownWhenItArrived) {
  G(0).master.SendTimeCntData(75);
  G(1).normal.SendDamaged(2, 30, 70, 1001);
  G(0).master.SendTimeCntData(74);
  Step(2);
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(G(i).actions.m_damagedInfoQueue.Count(), 1u) << i;
    EXPECT_EQ(G(i).actions.m_damagedInfoQueue.Peek(0).shownSecond, 75) << i;
    EXPECT_EQ(G(i).manager.m_timeShown, 74) << i;
  }
}

TEST_F(RemoteCallsGameTest, UniqueIdsAreKeyedByTheStampedSenderAndGoWithTheirPlayer) {
  G(1).normal.SendMyUniqId(2, 4242);
  G(2).normal.SendMyUniqId(3, 99);
  G(2).normal.SendMyUniqId(3, 100);
  Step(2);
  using Pairs = std::vector<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(G(0).actions.m_playersUniqIdList, (Pairs{{2, 4242}, {3, 100}}));
  G(1).session.Disconnect();
  Step(3);
  EXPECT_EQ(G(0).actions.m_playersUniqIdList, (Pairs{{3, 100}}));
}

TEST_F(RemoteCallsGameTest, SendsInTheTutorialOrOfflineGoNowhere) {
  G(1).manager.m_isTutorial = true;
  G(1).normal.SendArrowHold(2);
  G(1).normal.SendTextMsg(2, 5);  // quick messages need only a room
  G(2).session.Disconnect();
  Step();
  G(2).normal.SendStartAttack(3, 20, 0.0f, false, 0, 0, 0, false);
  G(2).master.SendEndGame(0);
  G(2).normal.SendMyUniqId(3, 1);
  Step(2);
  EXPECT_EQ(G(0).actions.m_arrowHold.Count(), 0u);
  EXPECT_EQ(G(0).actions.m_attackInfoQueue.Count(), 0u);
  EXPECT_EQ(G(0).session.Calls().Unhandled(), 0u);
  EXPECT_EQ(G(0).session.Calls().RefusedOnReceipt(), 0u);
}

}  // namespace
}  // namespace testsupport
