// The end of a match: what the master decides and sends, what one device does with it (once a
// match, however often it arrives), the result it counts, and the ways out afterwards.
#include <string>
#include <vector>

#include <algorithm>
#include <array>

#include "game/app/CLauncherScript.h"
#include "game/app/layers/CLayerController.h"
#include "game/battle/CCpuAI.h"
#include "game/app/popup/Popup.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/MasterData.h"
#include "game/screens/CResultLayer.h"
#include "game/support/NetPlayTest.h"

namespace testsupport {
namespace {

using game::CGameManager;
using game::SAVE_KEY;
using State = CGameManager::STATE_GAME;

// Game 0 is the master, holds the characters and decides the end; in the rooms of two, game 1 only
// listens. The mode and the master data are static and outlive a test, so they are set afresh
// before each.
class MatchEndTest : public NetPlayTest {
 protected:
  void SetUp() override {
    NetPlayTest::SetUp();
    game::CSaveData::s_masterData.assign(game::kMasterDataDefaults.begin(), game::kMasterDataDefaults.end());
    game::CNetConnectManager::s_selectGameMode = game::CNetConnectManager::TEN_PLAYER;
  }

  // `alive` living and `dead` fallen characters of a team on game g; the first one of team 1 on
  // the master is the player's own.
  void Team(Game& g, uint8_t team, int alive, int dead) {
    // The living come first, then the fallen. Ids run on from one team to the next, so with two
    // teams of five, team 0 has ids 1 to 5 and team 1 has 6 to 10, and list index n holds id n +
    // 1. The player is then id 6 at index 5.
    for (int i = 0; i < alive + dead; ++i) {
      const bool own = team == 1 && i == 0 && &g == &G(0);
      game::CCharaController& chara = g.AddChara(static_cast<short>(nextId++), team, own, !own);
      chara.m_status->m_isDeath = i >= alive;
      if (own) g.manager.m_myCharaInfo = &chara;
      else g.manager.m_charaObjList_ai.push_back(&chara);
    }
  }
  // Puts a game straight into play without the run-in. The old count is the whole seconds of the
  // time left, 30 for 30.5.
  void Playing(Game& g, float secondsLeft) {
    g.manager.m_gameState = State::IN_GAME;
    g.manager.m_init = true;
    g.manager.m_gameCnt = secondsLeft;
    g.manager.m_oldCnt = static_cast<uint8_t>(secondsLeft);
  }

  int nextId = 1;
};

// Each team has five characters, and one second is played. Rows with 0.5 s left end by the clock,
// where more living wins; rows with 30.5 s left can end only by a team's last death. Comparing the
// whole list heard by game 1 also shows that the end is sent once.
TEST_F(MatchEndTest, TheMasterEndsAtTheTimeOutOrAtATeamsLastDeath) {
  struct Case {
    const char* name;
    int alive0, alive1;
    float secondsLeft;
    const char* heard;
  } cases[] = {
      {"time out, 3 against 3: a draw", 3, 3, 0.5f, "end -1"},
      {"time out, 3 against 2: the three win", 3, 2, 0.5f, "end 0"},
      {"time out, 2 against 3", 2, 3, 0.5f, "end 1"},
      {"the last of team 1 falls with time to go", 3, 0, 30.5f, "end 0"},
      {"both teams fall in the same step: a draw", 0, 0, 30.5f, "end -1"},
  };
  int room = 0;
  for (const Case& c : cases) {
    RoomOf(2, "hall" + std::to_string(room++));
    Team(G(0), 0, c.alive0, 5 - c.alive0);
    Team(G(0), 1, c.alive1, 5 - c.alive1);
    Playing(G(0), c.secondsLeft);
    StepSeconds(1.0f);
    EXPECT_EQ(G(1).hooks.heard, std::vector<std::string>{c.heard}) << c.name;
    EXPECT_EQ(G(0).manager.m_gameState, State::RESULT) << c.name;
    // The next row starts with fresh games in a room of another name, and with ids counted from 1
    // again.
    games.clear();
    nextId = 1;
  }
}

TEST_F(MatchEndTest, AMatchWithBothSidesStandingGoesOnUntilTheTimeIsUp) {
  RoomOf(2);
  Team(G(0), 0, 2, 3);
  Team(G(0), 1, 1, 4);
  Playing(G(0), 10.5f);
  // 5.5 s are still left, and the single living character of team 1 is enough to keep the match
  // going.
  StepSeconds(5.0f);
  EXPECT_TRUE(G(1).hooks.heard.empty());
  EXPECT_EQ(G(0).manager.m_gameState, State::IN_GAME);
}

// One device in its own room, with the result screen over a bare view.
class MatchEndOnOneDeviceTest : public MatchEndTest {
 protected:
  void SetUp() override {
    MatchEndTest::SetUp();
    RoomOf(1);
    Game& g = G(0);
    layers = &g.scene.CreateObject("Layers").Add<game::CLayerController>();
    engine::Object& screen = g.scene.CreateObject("RESULT");
    screen.Add<game::ViewResultLayer>();
    result = &screen.Add<game::CResultLayer>();
    screen.SetActive(false);
    layers->m_layers[static_cast<size_t>(game::CLayerController::LAYER_ID::RESULT)] = result;
    // Team 0 has already fallen, a state in which the master ends a match by itself. Each test
    // therefore starts the end, or leaves, before its first step.
    Team(g, 0, 0, 5);
    Team(g, 1, 2, 3);
    Playing(g, 50.0f);
    game::CSaveData::s_rate = 500;
    game::CSaveData::s_coin = 1000;
  }
  CGameManager& Root() { return G(0).manager; }

  game::CLayerController* layers = nullptr;
  game::CResultLayer* result = nullptr;
};

TEST_F(MatchEndOnOneDeviceTest, TheEndRunsToTheResultScreenAndCountsOnce) {
  // Asks for the end four times in all: here, twice more before the result screen, and once after
  // it has paid. Rating, coins and the win count must move for the first alone.
  Root().StartEndGame(1);
  Step();
  Root().StartEndGame(1);  // the master's end heard again
  Root().DebugWin();       // and the developer panel's
  StepSeconds(0.5f);
  EXPECT_EQ(Root().m_gameState, State::RESULT);
  EXPECT_FALSE(result->IsOpen()) << "the screen waits for the end show";
  StepSeconds(2.0f);
  ASSERT_TRUE(result->IsOpen());
  EXPECT_FALSE(Root().m_init);
  // Taken once the screen is open, when the payment has been made, to compare with after the late
  // fourth call.
  const int rate = game::CSaveData::s_rate, coin = game::CSaveData::s_coin;
  EXPECT_GT(coin, 1000);
  StepSeconds(4.0f);
  Root().StartEndGame(1);
  StepSeconds(3.0f);
  EXPECT_EQ(game::CSaveData::s_rate, rate);
  EXPECT_EQ(game::CSaveData::s_coin, coin);
  EXPECT_EQ(game::SaveLoad::Load<int>(SAVE_KEY::NUM_WIN), 1);
  EXPECT_EQ(game::SaveLoad::Load<int>(SAVE_KEY::NUM_CONSECUTIVE_WIN), 1);
}

// What the end pays comes from the match as it stood: the player's place in its team, each team's
// best rating and the bots it fought.
TEST_F(MatchEndOnOneDeviceTest, TheEndPaysFromThePlaceTheTeamsBestAndTheBotsFought) {
  // The isWin value is 1 for a win, 0 for a loss and -1 for a draw; a winning team of -1 means a
  // draw as well. A draw adds to neither count.
  struct Case {
    const char* name;
    int winTeam, isWin, wins, losses;
  } cases[] = {{"won", 1, 1, 1, 0}, {"lost", 0, 0, 0, 1}, {"drawn", -1, -1, 0, 0}};
  // Index 6 is id 7 in team 1, and index 2 is id 3 in team 0. Neither is the player, so the
  // ratings of 900 and 1200 reach the sum only as the teams' best.
  Root().m_charaObjList[6]->m_rate = 900;   // the player's own team
  Root().m_charaObjList[2]->m_rate = 1200;  // the other team, all bots
  for (const Case& c : cases) {
    game::SaveLoad::Save(SAVE_KEY::NUM_WIN, 0);
    game::SaveLoad::Save(SAVE_KEY::NUM_LOSE, 0);
    game::CSaveData::s_rate = 500;
    game::CSaveData::s_coin = 1000;
    // These two flags make the end count once a match. Clearing them lets the same characters end
    // again with another result.
    Root().m_endStarted = Root().m_resultDone = false;
    Root().StartEndGame(c.winTeam);
    StepSeconds(2.5f);
    // Only the five bots of team 0 count as fought; the four on the player's own side do not.
    constexpr int kFirstPlace = 0, kBots = 5;
    // The rating is held at zero or above, however large the loss.
    EXPECT_EQ(game::CSaveData::s_rate, std::max(0, 500 + game::CRatingUtility::CalcAddRatingNew(kFirstPlace, c.isWin, 900, 1200, 500)))
        << c.name;
    EXPECT_EQ(result->m_addCoin, game::CRatingUtility::CalcAddCoin(kFirstPlace, c.isWin, kBots)) << c.name;
    EXPECT_EQ(game::SaveLoad::Load<int>(SAVE_KEY::NUM_WIN), c.wins) << c.name;
    EXPECT_EQ(game::SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE), c.losses) << c.name;
  }
}

TEST_F(MatchEndOnOneDeviceTest, AFriendRoomsCreatorScoresEveryPlayerWhoSentAnId) {
  game::CNetConnectManager::s_selectGameMode = game::CNetConnectManager::FRIEND_CREATE;
  game::CNetConnectManager::s_friendBattleInfoDic.clear();
  Root().m_charaObjList[1]->m_isAI = false;  // a human on the losing side
  Root().m_charaObjList[1]->m_ownerName = "Ren";
  Root().m_charaObjList[5]->m_ownerName = "Aoi";
  // Links a character id to the id its player sent. Id 2 is the human in team 0, id 6 the player,
  // and id 7 a bot whose 0 means that none was sent.
  Root().m_receiveCharaStatusList = {{.id = 2, .uniqId = 222}, {.id = 6, .uniqId = 666}, {.id = 7, .uniqId = 0}};
  // The win of team 1 gives 666 a win and 222 a loss; the draw then adds one to each, so the
  // scores read 1, 0, 1 and 0, 1, 1.
  for (int winTeam : {1, -1}) {
    Root().m_endStarted = Root().m_resultDone = false;
    Root().StartEndGame(winTeam);
    StepSeconds(2.5f);
  }
  const auto& scores = game::CNetConnectManager::s_friendBattleInfoDic;
  ASSERT_EQ(scores.size(), 2u) << "a bot and a player without an id are not scored";
  auto score = [&](int id) { return game::CNetConnectManager::FriendBattleInfoOf(id); };
  EXPECT_EQ(score(666).name, "Aoi");
  EXPECT_EQ((std::array<int, 3>{score(666).win, score(666).lose, score(666).draw}), (std::array<int, 3>{1, 0, 1}));
  EXPECT_EQ((std::array<int, 3>{score(222).win, score(222).lose, score(222).draw}), (std::array<int, 3>{0, 1, 1}));
  EXPECT_EQ(game::CSaveData::s_rate, 500) << "a friend match moves no rating";
  game::CNetConnectManager::s_friendBattleInfoDic.clear();
}

TEST_F(MatchEndOnOneDeviceTest, AFriendMatchThatReachesItsEndGivesBackTheCapLostInIt) {
  constexpr int kCap = 12;
  game::CNetConnectManager::s_selectGameMode = game::CNetConnectManager::FRIEND_JOIN;
  game::CSaveData::s_haveItemList_cap = {4};
  Root().m_helmetId = kCap;  // worn at the run-in, knocked off since
  // Team 0 wins, so the player has lost, and the cap comes back all the same. It must return in
  // three places: on the character, in the saved list of owned caps and in the saved avatar.
  Root().StartEndGame(0);
  StepSeconds(1.0f);
  EXPECT_EQ(Root().m_myCharaInfo->m_status->GetSettedCapId(), kCap);
  EXPECT_EQ(game::SaveLoad::LoadList<int>(SAVE_KEY::HAVE_ITEM_LIST_CAP), (std::vector<int>{4, kCap}));
  EXPECT_EQ(game::SaveLoad::LoadList<int>(SAVE_KEY::AVATAR).at(3), kCap) << "worn again";
  game::CSaveData::s_haveItemList_cap.clear();
}

TEST_F(MatchEndOnOneDeviceTest, TheBotsRememberTheirStreaksByNameAndADrawKeepsThem) {
  game::CCpuAI::s_cpuInfoDic = {{"Wren", {.m_streakWinNum = 2}}, {"Pip", {.m_streakWinNum = 4}}};
  Root().m_charaObjList[6]->m_ownerName = "Wren";  // with the player, team 1
  Root().m_charaObjList[0]->m_ownerName = "Pip";   // team 0
  struct Case {
    // The rows build on each other. Team 1's win takes Wren from 2 to 3 and Pip from 4 to 0, the
    // draw leaves both, and team 0's win sets Wren to 0 and Pip to 1.
    int winTeam, wren, pip;
  } cases[] = {{1, 3, 0}, {-1, 3, 0}, {0, 0, 1}};
  for (const Case& c : cases) {
    Root().m_endStarted = Root().m_resultDone = false;
    Root().StartEndGame(c.winTeam);
    StepSeconds(2.5f);
    EXPECT_EQ(game::CCpuAI::s_cpuInfoDic["Wren"].m_streakWinNum, c.wren) << c.winTeam;
    EXPECT_EQ(game::CCpuAI::s_cpuInfoDic["Pip"].m_streakWinNum, c.pip) << c.winTeam;
  }
  game::CCpuAI::s_cpuInfoDic.clear();
}

TEST_F(MatchEndOnOneDeviceTest, TheResultsHomeLeavesTheRoomAndTheCharactersForTheTitle) {
  Root().StartEndGame(1);
  StepSeconds(3.0f);
  ASSERT_TRUE(result->IsOpen());
  result->OnClick_home();
  // The room and the character objects are checked two steps after the press, not straight after
  // it.
  Step(2);
  EXPECT_FALSE(G(0).session.IsConnected());
  EXPECT_TRUE(Root().m_charaObjList.empty());
  EXPECT_FALSE(Root().m_myCharaInfo) << "every character object is gone";
  EXPECT_FALSE(result->IsOpen());
}

TEST_F(MatchEndOnOneDeviceTest, TheTitleOpeningOverTheMatchHidesTheOwnStaminaGauge) {
  engine::Object& gauge = Root().m_myCharaInfo->GetObject().CreateChild("StaminaGauge");
  // The slider is the inner bar, but it is the parent, gauge and frame together, that has to be
  // switched off.
  Root().m_myCharaInfo->m_staminaSlider = &gauge.CreateChild("Bar");
  layers->Open(game::CLayerController::LAYER_ID::OPENING, true);
  EXPECT_FALSE(gauge.ActiveSelf());
}

TEST_F(MatchEndOnOneDeviceTest, TheRoomIsLeftFiveSecondsAfterTheOfferUnlessRetryCameFirst) {
  Root().StartEndGame(1);
  // The offer comes 2 + 4 = 6 s after the end and the room is left 5 s later, at 11 s. This looks
  // at 10.5 s, and the next check at 11.5 s.
  StepSeconds(2.0f + 4.0f + 4.5f);
  EXPECT_TRUE(G(0).session.InRoom()) << "still in the room before the five seconds are up";
  StepSeconds(1.0f);
  EXPECT_FALSE(G(0).session.IsConnected());
}

TEST_F(MatchEndOnOneDeviceTest, RetryLeavesTheRoomAndTheCharactersForANewSearch) {
  game::CNetConnectManager::s_selectGameMode = game::CNetConnectManager::TWO_ON_TWO;
  Root().StartEndGame(1);
  // One second past the offer at 6 s and well before the room is left at 11 s, so it is the retry
  // that leaves it.
  StepSeconds(7.0f);
  Root().OnClick_retry();
  Step(2);
  EXPECT_EQ(Root().m_gameState, State::PRE_WAIT);
  EXPECT_TRUE(Root().m_charaObjList.empty());
  EXPECT_FALSE(Root().m_myCharaInfo) << "every character object is gone";
  EXPECT_FALSE(G(0).session.IsConnected());
  // The two-on-two mode chosen above does not carry over: the new search is for ten players.
  EXPECT_EQ(game::CNetConnectManager::s_selectGameMode, game::CNetConnectManager::TEN_PLAYER);
}

// The leave question was asked in play and answered after the end: the match is not left as a
// loss, and the end closes the question in any case.
TEST_F(MatchEndOnOneDeviceTest, ALeaveQuestionAnsweredAfterTheEndCostsNothing) {
  engine::Object& question = G(0).scene.CreateObject("LeaveQuestion");
  Root().m_leavePopup = &question.Add<game::Popup>();
  const engine::Ref<engine::Object> asked(question);
  Root().StartEndGame(1);
  Step();
  // The end has already begun one step earlier, so this answer must not add a loss to the win
  // being counted.
  Root().ConfirmLeave();
  StepSeconds(3.0f);
  EXPECT_FALSE(asked) << "the end closed the question";
  EXPECT_EQ(game::SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE), 0);
  EXPECT_EQ(game::SaveLoad::Load<int>(SAVE_KEY::NUM_WIN), 1);
  EXPECT_TRUE(result->IsOpen());
}

TEST_F(MatchEndOnOneDeviceTest, LeavingInPlayCountsALossAgainstTheTeamsBestAndGoesHome) {
  Root().m_charaObjList[6]->m_rate = 900;  // the player's own team
  Root().m_charaObjList[2]->m_rate = 1200;  // the other team
  game::CLauncherScript::s_selectingType = game::CCharaStatus::SHIELD;
  Root().ConfirmLeave();
  Step(2);
  // A leaver is rated as lost, with 999 where a finished match passes the place in the team. The
  // teams' best ratings still count, and the result stops at zero.
  const int expected = std::max(0, 500 + game::CRatingUtility::CalcAddRatingNew(999, 0, 900, 1200, 500));
  EXPECT_EQ(game::CSaveData::s_rate, expected);
  EXPECT_EQ(game::SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE), 1);
  // The loss is also counted for the type being played, here the shield, and the other type's
  // count stays untouched.
  EXPECT_EQ(game::SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE_SHIELD), 1);
  EXPECT_EQ(game::SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE_ARROW), 0);
  EXPECT_EQ(Root().m_gameState, State::RESULT);
  EXPECT_FALSE(Root().m_init);
  EXPECT_TRUE(Root().m_charaObjList.empty());
  EXPECT_FALSE(G(0).session.IsConnected());
  // The selected type is static, so it is put back for the tests that follow.
  game::CLauncherScript::s_selectingType = game::CCharaStatus::ARCHER;
}

}  // namespace
}  // namespace testsupport
