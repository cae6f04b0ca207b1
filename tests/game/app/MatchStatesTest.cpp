// The match's states across devices in one room: the countdown a new master goes on with, the
// player count that reaches a guest before its first step, the block list's own pair, the
// match-control calls that only the master's act, the start a new master sends, the
// two-versus-two offer and a friend room's guest left alone.
#include <functional>

#include "game/app/layers/CLayerController.h"
#include "game/data/CSaveData.h"
#include "game/screens/CPlayerWaitingLayer.h"
#include "game/support/NetPlayTest.h"

namespace testsupport {
namespace {

// Puts devices in one room, sends what a master would send or takes the master's device away, and
// then reads what the others made of it. Calls arrive while frames are stepped, so each send is
// followed by steps before anything is checked. Erasing the front of games shifts the rest down:
// the guest that was G(1) is G(0) from then on. The player and bot counts and the game mode are
// statics shared by all devices, so tests that change the mode put it back. Two derived or
// separate fixtures add a third device and a waiting screen.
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
  // The guest is put into a running match by hand, with no set-up before it; marking it as
  // initialised keeps the state's entry work from running.
  G(1).manager.m_gameState = game::CGameManager::STATE_GAME::IN_GAME;
  G(1).manager.m_init = true;
  games.erase(games.begin());  // the master's device goes
  StepSeconds(12.0f);           // the service notices the silence and names a new master
  ASSERT_TRUE(G(0).session.IsMasterClient());
  // Counting on from 37 for 12 seconds leaves about 25, well inside the two bounds. A restart from
  // the full 80 would still read about 68.
  ASSERT_LT(G(0).manager.m_gameCnt, 37.0f);
  EXPECT_GT(G(0).manager.m_gameCnt, 20.0f) << "counted on from 37, not from the match's full length";
  EXPECT_EQ(G(0).manager.m_arrowSpeed, 2) << "the seconds it sent came down from 36; a stale 80 would read 1";
}

TEST_F(MatchStatesTest, APlayerCountHeardBeforeTheWaitingBeginsIsKept) {
  G(1).manager.Init();
  G(0).master.SendPlayerNum(2, 8);
  // Delivers the call without running a frame, so the guest hears the count after its Init but
  // before its first step.
  G(1).session.Dispatch(static_cast<int64_t>(now + 20));
  EXPECT_EQ(game::CGameManager::m_maxPlayerNum, 2);
  G(1).scene.RunFrame();  // the first step starts the waiting
  // Checked a second time because the first step begins the waiting, and a reset to -1 at that
  // point would lose the count for good: the master sends it only once here.
  EXPECT_EQ(game::CGameManager::m_maxPlayerNum, 2);
  EXPECT_EQ(G(1).manager.m_gameState, game::CGameManager::STATE_GAME::WAITING_PLAYERS);
}

TEST_F(MatchStatesTest, TheBlockListNeverMatchesThisDevicesOwnId) {
  // Both are statics, so the two devices carry the same id, and that id is on the block list as
  // well. Only telling the own entry from the other device's can give the right answer.
  game::CSaveData::s_myUniqueId = 555;
  game::CSaveData::s_banUserList = {555};
  // No room has -1 players, so the remembered number cannot equal the present one.
  G(1).manager.m_checkPlayerNumOld = -1;
  EXPECT_FALSE(G(1).manager.CheckPlayerUniqIdsAndProc());
  Step(2);
  // The other device's check and the steps after it bring its id to the guest. The same block list
  // then matches, this time for another actor.
  G(0).manager.CheckPlayerUniqIdsAndProc();
  Step(2);
  EXPECT_TRUE(G(1).manager.CheckPlayerUniqIdsAndProc()) << "the other device carries the blocked id";
  // The fixture does not restore these statics, so the test does it itself.
  game::CSaveData::s_banUserList.clear();
  game::CSaveData::s_myUniqueId = 0;
}

TEST_F(MatchStatesTest, AGuestLeftAsMasterWhileWaitingTakesTheMatchmakingOverWithinTenSeconds) {
  G(1).manager.Init();
  Step();
  games.erase(games.begin());  // the master goes before it fixed the numbers
  int frames = 0;
  // Counts the frames until the new master sets the numbers; -1 means that they are still open.
  // The 30-second cap ends the loop if that never happens, and the upper bound below then fails.
  for (; frames < 60 * 30 && game::CGameManager::m_maxPlayerNum == -1; ++frames) Step();
  EXPECT_TRUE(G(0).session.IsMasterClient());
  // 600 frames are the ten seconds before the loss is noticed. The upper bound of 1260 adds ten
  // seconds as master and one to spare.
  EXPECT_GE(frames, 60 * 10) << "noticed at the tenth second of waiting";
  EXPECT_LE(frames, 60 * 21) << "within ten seconds of becoming master";
  // One player is left, and the other 10 - 1 = 9 places go to bots.
  EXPECT_EQ(game::CGameManager::m_maxPlayerNum, 1);
  EXPECT_EQ(game::CGameManager::m_maxAINum, 9);
}

TEST_F(MatchStatesTest, TheJoinForgetsTheLastRoomsUniqueIds) {
  // Actor numbers belong to a room, so an entry kept from the last one could give its id to
  // whoever is actor 2 now.
  G(1).actions.m_playersUniqIdList = {{2, 4242}};  // actor 2 of the room before
  G(1).manager.Init();
  EXPECT_TRUE(G(1).actions.m_playersUniqIdList.empty());
}

TEST_F(MatchStatesTest, MatchControlCallsActOnlyFromTheMaster) {
  using rooms::protocol::CallArg;
  using rooms::protocol::Target;
  // A third device joins so that one guest can send the calls while another, which is neither
  // sender nor master, is watched.
  AddGame().session.Connect(service.Connect(static_cast<int64_t>(now)));
  Step();
  G(2).session.JoinRoom("hall");
  Step(2);
  game::CGameManager& guest = G(2).manager;
  // A value that no call below carries, so a clock that obeyed the guest would read 5 instead.
  guest.m_gameCnt = 50.0f;
  // Each of these calls would change something checked below if it were obeyed: the clock, the
  // player count, the mode and the settings flag, the team order, the start, or the log of what
  // the game was told.
  G(1).session.Call("ReceiveTimeData", Target::All, CallArg::Byte(5));
  G(1).session.Call("ReceivePlayerNum", Target::Others, CallArg::Bytes({3, 2}));
  G(1).session.Call("ReceiveRoomPlayerNumOK", Target::All, CallArg::Ints({1, 200, 1, 0, 0}));
  G(1).session.Call("ReceiveRoomPlayerNumOK", Target::All);
  G(1).session.Call("ReceiveTeamMemberIdList", Target::All, CallArg::Ints({1, 2, 3}));
  G(1).session.Call("ReceiveStartGame", Target::All);
  G(1).session.Call("ReceiveEndGame", Target::All, CallArg::Ints({1}));
  // From the master, a team order that names one character twice.
  G(0).session.Call("ReceiveTeamMemberIdList", Target::All, CallArg::Ints({1, 2, 1}));
  Step(2);
  EXPECT_EQ(guest.m_gameCnt, 50.0f);
  EXPECT_EQ(game::CGameManager::m_maxPlayerNum, -1);
  EXPECT_FALSE(guest.m_roomPlayerNumOK);
  EXPECT_EQ(game::CNetConnectManager::s_selectGameMode, game::CNetConnectManager::TEN_PLAYER);
  EXPECT_FALSE(guest.m_teamIdListFromMaster.has_value());
  EXPECT_FALSE(guest.m_startGameNot);
  // The log would hold an entry if the end call had got through.
  EXPECT_TRUE(G(2).hooks.heard.empty());

  // The same kinds of call, now from the master and with three different ids, are obeyed. So the
  // refusals above were due to the sender or the repeated id, not to calls that never arrived.
  G(0).master.SendTeamMemberIdList({1, 2, 3});
  G(0).master.SendStartGame();
  Step(2);
  EXPECT_EQ(guest.m_teamIdListFromMaster, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(guest.m_startGameNot);
}

TEST_F(MatchStatesTest, AGuestMadeMasterWhileWaitingForTheStartSendsIt) {
  game::CGameManager& guest = G(1).manager;
  game::CCharaController& own = G(1).AddChara(2, 0, true);
  own.m_status->SetIsSettedUp(true);
  G(1).AddChara(1001, 1, false, true).m_status->SetIsSettedUp(true);  // so the match is not decided at once
  guest.m_myCharaInfo = &own;
  // The guest is placed by hand at the wait for the start, with a full clock and the matching last
  // second, so none of the earlier states has to run.
  guest.m_gameState = game::CGameManager::STATE_GAME::PRE_IN_GAME;
  guest.m_gameCnt = 80.0f;
  guest.m_oldCnt = 80;
  guest.m_init = true;
  Step();
  // Confirms that the guest is ready and waiting before the master goes; without this the test
  // could pass for another reason.
  ASSERT_TRUE(guest.m_isPreStartGame);
  games.erase(games.begin());  // the master goes before it sends the start
  StepSeconds(12.0f);
  ASSERT_TRUE(G(0).session.IsMasterClient());
  // One more second lets the new master's start go out and come back to it.
  StepSeconds(1.0f);
  EXPECT_EQ(G(0).manager.m_gameState, game::CGameManager::STATE_GAME::IN_GAME) << "the start went out from the new master";
  EXPECT_FALSE(G(0).manager.m_isPreStartGame);
}

// A third device joins; the master's waiting and set-up do not run, so that a test can send what
// the master would and then let it go.
class MasterGoesTest : public MatchStatesTest {
 protected:
  void SetUp() override {
    MatchStatesTest::SetUp();
    AddGame().session.Connect(service.Connect(static_cast<int64_t>(now)));
    Step();
    G(2).session.JoinRoom("hall");
    Step(2);
    // Begins at 1: leaving out the master's Init is what keeps its own waiting from running.
    for (size_t i = 1; i < 3; ++i) G(i).manager.Init();
    Step();
    // Three players and no bots, so the set-up depends on the players' records alone. It is still
    // on its way when SetUp ends; the steps of each test deliver it.
    G(0).master.SendPlayerNum(3, 0);
  }
  // Checks the condition before every step, so one that already holds costs no frame. Unlike a
  // fixed number of steps, it lets a test give a generous limit and still go on at once.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame, Step())
      if (done()) return true;
    return false;
  }
};

TEST_F(MasterGoesTest, AGuestMadeMasterWhileWaitingForTheRoomSettingsSendsThem) {
  // Lets the count from SetUp arrive while the master is still there.
  Step(10);
  games.erase(games.begin());  // the master fixed the numbers and went before the settings
  // Both devices left must have the settings, the new master and the guest alike. The 25 seconds
  // cover noticing the silence as well as the sending.
  EXPECT_TRUE(StepUntil([&] { return G(0).manager.m_roomPlayerNumOK && G(1).manager.m_roomPlayerNumOK; }, 25.0f));
  EXPECT_EQ(G(0).manager.m_gameState, game::CGameManager::STATE_GAME::WAITING_CHARA_INFO) << "on to the set-up";
}

TEST_F(MasterGoesTest, APlayerWhoLeftAfterTheCountIsNotWaitedForForever) {
  G(0).master.SendPlayerNum(4, 0);  // one of the four the master counted has gone since
  G(0).master.SendRoomPlayerNumOK(0, 0, 0);
  // Still waiting after 9 seconds and gone on within 3 more, so the patience for a missing player
  // ends between 9 and 12 seconds.
  StepSeconds(9.0f);
  EXPECT_EQ(G(1).manager.m_gameState, game::CGameManager::STATE_GAME::WAITING_PLAYERS) << "still waiting for the fourth";
  EXPECT_TRUE(StepUntil([&] { return G(1).manager.m_gameState >= game::CGameManager::STATE_GAME::SETUP_CHARA_INFO; }, 3.0f));
  // The count of four has been brought down to the three devices really in the room, which
  // everything that follows counts with.
  EXPECT_EQ(game::CGameManager::m_maxPlayerNum, 3);
}

TEST_F(MasterGoesTest, AGuestMadeMasterWhileWaitingForTheTeamOrderDecidesIt) {
  G(0).master.SendRoomPlayerNumOK(0, 0, 0);
  // The master's record, as its set-up would send it.
  G(0).normal.SendMyStatusData({G(0).session.MyActor(), 0, 200, -1, 0, 0, -1, -1, 0, 0, 0, 0, 0});
  // Waits until both guests have all three characters and lack only the team order. Going on
  // earlier would test a missing record instead.
  ASSERT_TRUE(StepUntil([&] { return G(1).manager.m_charaObjList.size() == 3 && G(2).manager.m_charaObjList.size() == 3 &&
                                     G(1).manager.m_gameState == game::CGameManager::STATE_GAME::WAITING_CHARA_INFO; }, 5.0f));
  Step(30);
  games.erase(games.begin());  // the master goes without sending the order
  EXPECT_TRUE(StepUntil([&] { return G(0).manager.m_gameState == game::CGameManager::STATE_GAME::PRE_IN_GAME &&
                                     G(1).manager.m_gameState == game::CGameManager::STATE_GAME::PRE_IN_GAME; }, 25.0f));
  // The two are compared with each other and not with a set order, since what matters is that both
  // play the same one.
  EXPECT_EQ(G(0).manager.m_teamIdListFromMaster, G(1).manager.m_teamIdListFromMaster);
  // The master's character was made from its record, but it has left with its device.
  EXPECT_EQ(G(0).manager.m_charaObjList.size(), 2u);
}

TEST_F(MatchStatesTest, AFriendRoomsGuestLeftAsMasterLeavesTheRoom) {
  for (int mode : {game::CNetConnectManager::FRIEND_CREATE, game::CNetConnectManager::FRIEND_JOIN}) {
    game::CNetConnectManager::s_selectGameMode = mode;
    // The device goes before the manager's Init, so the remaining one meets the waiting already
    // alone.
    games.erase(games.begin());  // one device is left, master of the room
    G(0).manager.Init();
    StepSeconds(0.5f);
    // The creator may wait alone for friends and stays; one who joined somebody else's room has
    // nothing to wait for and leaves.
    EXPECT_EQ(G(0).session.InRoom(), mode == game::CNetConnectManager::FRIEND_CREATE) << "mode " << mode;
    // Builds a full room again, because this round used up a device.
    RoomOf(2);
  }
  game::CNetConnectManager::s_selectGameMode = game::CNetConnectManager::TEN_PLAYER;
}

TEST_F(MatchStatesTest, TheEndCheckCountsTheLivingOfEachSide) {
  struct Chara {
    uint8_t team;
    bool dead;
  };
  struct Row {
    const char* what;
    std::vector<Chara> charas;
    bool decided;
    int winTeam;
  };
  // A winning team of -1 means level, both while the match goes on and when both sides fall
  // together; only the decided flag tells the two apart. An undecided match still names the side
  // with more living, so three against two gives 0.
  const Row rows[] = {
      {"three against three", {{0, false}, {0, false}, {0, false}, {1, false}, {1, false}, {1, false}}, false, -1},
      {"three against two", {{0, false}, {0, false}, {0, false}, {1, false}, {1, false}, {1, true}}, false, 0},
      {"both sides down at once", {{0, true}, {1, true}}, true, -1},
      {"one side down", {{0, true}, {1, false}, {1, false}}, true, 1},
      {"a team other than 0 counts as team 1", {{0, false}, {7, false}}, false, -1},
  };
  game::CGameManager& m = G(0).manager;
  for (const Row& row : rows) {
    m.m_charaObjList.clear();
    short id = 1;
    for (const Chara& c : row.charas) G(0).AddChara(id++, c.team, false).m_status->m_isDeath = c.dead;
    // 99 is neither a team nor the level value, so a call that left the output untouched would
    // fail in every row.
    int winTeam = 99;
    EXPECT_EQ(m.CheckGameEnd(winTeam), row.decided) << row.what;
    EXPECT_EQ(winTeam, row.winTeam) << row.what;
  }
}

TEST_F(MatchStatesTest, TheMastersCountdownSendsEachSecondRoundedUpAndTheEndWithTheLast) {
  struct Row {
    const char* what;
    float from;
    uint8_t oldCnt;
    float step;
    int sent;        // the second the guest shows
    bool ends;
  };
  // 80.0 less 0.02 is 79.98, so second 80 is over and the rounded-up 80 goes out. 45.5 less 0.02
  // is 45.48, still in second 45, so nothing goes. 0.4 less 0.5 falls below zero, and the guest
  // gets 0 with the end.
  const Row rows[] = {
      {"the first step of the match", 80.0f, 80, 0.02f, 80, false},
      {"within a second nothing goes", 45.5f, 45, 0.02f, -1, false},
      {"the last step: 0 and the end together", 0.4f, 0, 0.5f, 0, true},
  };
  game::CGameManager& m = G(0).manager;
  G(0).AddChara(1, 0, false);
  G(0).AddChara(2, 1, false);
  G(0).AddChara(3, 1, false);  // time-out goes to team 1, with more living
  for (const Row& row : rows) {
    m.m_gameState = game::CGameManager::STATE_GAME::IN_GAME;
    m.m_gameCnt = row.from;
    m.m_oldCnt = row.oldCnt;
    // A clock never shows -1, so finding it afterwards means that no second was sent.
    G(1).manager.m_gameCnt = -1.0f;
    G(1).master.Init();
    G(1).hooks.heard.clear();
    // Called directly, so that the step can be chosen exactly, which a normal frame would not
    // allow.
    m.InGameUpdate(row.step);
    Step(2);
    EXPECT_EQ(G(1).manager.m_gameCnt, static_cast<float>(row.sent)) << row.what;
    // Comparing the whole log shows that the end came once, with team 1, and that nothing else was
    // heard.
    EXPECT_EQ(G(1).hooks.heard, row.ends ? std::vector<std::string>{"end 1"} : std::vector<std::string>{}) << row.what;
    EXPECT_EQ(m.IsGameResult(), row.ends) << row.what;
  }
}

TEST(TwoOnTwoOffer, StepsByWaitPlayersAndAnswer) {
  using Step = game::CGameManager::OfferStep;
  constexpr int kNone = game::CPlayerWaitingLayer::NO_ANSWER, kYes = game::CPlayerWaitingLayer::ANSWER_YES,
                kNo = game::CPlayerWaitingLayer::ANSWER_NO;
  struct Row {
    float waited;
    int players;
    bool shown;
    int answer;
    Step step;
  };
  // A waiting limit of 30 s: the offer runs from 10 s to 27 s.
  const Row rows[] = {
      {9.9f, 3, false, kNone, Step::None},    {10.0f, 2, false, kNone, Step::Show},  {10.0f, 1, false, kNone, Step::None},
      {12.0f, 5, true, kNone, Step::Hide},    {15.0f, 4, true, kNone, Step::None},   {15.0f, 3, false, kYes, Step::Accept},
      {15.0f, 3, false, kNo, Step::Decline}, {27.0f, 3, true, kNone, Step::Decline},
  };
  // The offer is for two to four players: one is too few, and a fifth hides a question already up.
  // An answer counts even though the question is no longer shown. At 27 seconds an unanswered
  // question is declined.
  for (const Row& r : rows)
    EXPECT_EQ(game::CGameManager::TwoOnTwoOfferStep(r.waited, 30.0f, r.players, r.shown, r.answer), r.step)
        << r.waited << " s, " << r.players << " players, answer " << r.answer;
}

// Three players of a ten-player room, the master offered two-versus-two.
class TwoOnTwoOfferTest : public NetPlayTest {
 protected:
  void SetUp() override {
    NetPlayTest::SetUp();
    // The start-up reads the master data from the save.
    std::vector<int> masterData(game::kMasterDataDefaults.begin(), game::kMasterDataDefaults.end());
    // Only this entry differs from the defaults; it turns the two-versus-two offer on.
    masterData[static_cast<size_t>(game::MASTER_DATA_KEY::IS_MOVE_20n2)] = 1;
    game::SaveLoad::SaveList(game::SAVE_KEY::MASTER_DATA_INT_LIST, masterData);
    // Set in memory as well as in the save, so both places give the same answer.
    game::CSaveData::s_masterData = masterData;
    game::SaveLoad::Save(game::SAVE_KEY::NUM_PLAY_GAME, 5);  // past the first games, which start at once
    RoomOf(3);
    engine::Object& layers = G(0).scene.CreateObject("Layers");
    auto& controller = layers.Add<game::CLayerController>();
    engine::Object& room = layers.CreateChild("PLAYER_WAITING");
    room.Add<game::ViewPlayerWaitingLayer>().m_start2vs2questionLayer = &room.CreateChild("Question");
    waiting = &room.Add<game::CPlayerWaitingLayer>();
    // The manager reaches the waiting screen through this table, so it is filled before Init runs
    // below. Only the master has the screen, as only the master is asked.
    controller.m_layers[static_cast<size_t>(game::CLayerController::LAYER_ID::PLAYER_WAITING)] = waiting;
    for (auto& g : games) g->manager.Init();
  }
  void TearDown() override {
    game::CNetConnectManager::s_selectGameMode = game::CNetConnectManager::TEN_PLAYER;
    NetPlayTest::TearDown();
  }
  // Belongs to the scene of device 0 and is valid only while that device exists.
  game::CPlayerWaitingLayer* waiting = nullptr;
};

TEST_F(TwoOnTwoOfferTest, AcceptedTheMatchIsTwoOnTwoWithOneBot) {
  // The offer opens at 10 seconds, a third of the 30-second wait, so this stops just after it.
  StepSeconds(10.2f);
  ASSERT_TRUE(waiting->IsShow2vs2Question());
  waiting->OnClick_start2vs2_yes();
  Step(3);
  EXPECT_EQ(game::CNetConnectManager::s_selectGameMode, game::CNetConnectManager::TWO_ON_TWO);
  // The room is closed with the acceptance, so nobody else can join once the numbers are set.
  EXPECT_FALSE(G(0).session.RoomOpen());
  EXPECT_EQ(game::CGameManager::m_maxPlayerNum, 3);
  EXPECT_EQ(game::CGameManager::m_maxAINum, 1) << "min(4 - 3, 3)";
  StepSeconds(1.0f);
  EXPECT_EQ(G(0).manager.m_gameCnt, 60.0f) << "a two-versus-two match is 60 s long";
}

TEST_F(TwoOnTwoOfferTest, UnansweredItGoesAt27SecondsForGoodAndTheWaitRunsItsLimit) {
  // The steps stop on both sides of each limit: 26.8 and 27.2 seconds around the end of the offer,
  // then 29.7 and 30.2 around the end of the wait.
  StepSeconds(26.8f);
  ASSERT_TRUE(waiting->IsShow2vs2Question());
  StepSeconds(0.4f);
  EXPECT_FALSE(waiting->IsShow2vs2Question());
  // Silence is stored as a no, and that keeps the question from coming back in the seconds that
  // remain.
  EXPECT_EQ(waiting->m_start2vs2Ans, game::CPlayerWaitingLayer::ANSWER_NO);
  StepSeconds(2.5f);
  EXPECT_FALSE(waiting->IsShow2vs2Question()) << "not offered again";
  EXPECT_EQ(game::CGameManager::m_maxPlayerNum, -1) << "the wait runs to its 30 s";
  StepSeconds(0.5f);
  EXPECT_EQ(game::CGameManager::m_maxPlayerNum, 3);
  EXPECT_EQ(game::CGameManager::m_maxAINum, 7) << "min(10 - 3, 9)";
  EXPECT_EQ(game::CNetConnectManager::s_selectGameMode, game::CNetConnectManager::TEN_PLAYER);
}

}  // namespace
}  // namespace testsupport
