// Finding a room: the rating bands, the friend-room name, a new player's own room and the match it
// starts, a friend room whose name stays taken, and the forced re-creation that will not wait for
// ever.
#include "game/support/NetPlayTest.h"

#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/FriendRoomName.h"

namespace testsupport {
namespace {

using game::CNetConnectManager;

class ConnectTest : public NetPlayTest {};

TEST_F(ConnectTest, RatingBandsByRankAndStep) {
  struct Case {
    int rank, step, band;
  };
  // The band is not simply rank divided by step: 8 / 3 is 2 but the band is 1, and at step 1 rank
  // 9 has band 9 while ranks 10 and 11 fall back to 0.
  const Case cases[] = {{2, 3, 0}, {8, 3, 1}, {9, 3, 2}, {11, 3, 2}, {9, 1, 9}, {10, 1, 0}, {11, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CNetConnectManager::GetRoomIdxByRate(c.rank, c.step), c.band) << c.rank << " step " << c.step;

  // The search's step is the master value (3) widened by the match flow's count.
  Game& g = AddGame();
  game::CSaveData::s_masterData.assign(game::kMasterDataDefaults.begin(), game::kMasterDataDefaults.end());
  // Reaching threshold 2 gives rank index 3. With step 3 that is band 1, and with the step widened
  // to 4 it is band 0.
  game::CSaveData::s_rate = game::CRatingUtility::NEED_RATE[2];
  ASSERT_EQ(game::CRatingUtility::GetRankIdx(game::CSaveData::s_rate), 3);
  EXPECT_EQ(g.connect.GetRoomIdxByRate(), 1);
  game::CGameManager::s_2on2roomExpandCnt = 1;
  const int widened = g.connect.GetRoomIdxByRate();
  // The count is static, so it goes back to 0 before the check and does not carry over into later
  // searches.
  game::CGameManager::s_2on2roomExpandCnt = 0;
  EXPECT_EQ(widened, 0);
}

TEST_F(ConnectTest, AFriendRoomNameIsTrimmedShortAndPlain) {
  using game::FriendRoomName::Clean;
  // The full-width space U+3000 is trimmed just like the ordinary one.
  EXPECT_EQ(Clean("  hall\u3000"), "hall");
  // These 7 characters take 21 bytes in UTF-8, so the limit of 16 counts characters and not bytes.
  EXPECT_EQ(Clean("ともだちの部屋"), "ともだちの部屋");
  EXPECT_EQ(Clean("abcdefghijklmnop"), "abcdefghijklmnop") << "16 characters";
  // Refused in turn: nothing, nothing after trimming, 17 characters, a line break, an invisible
  // zero-width space, markup, a text blank, and a byte that never occurs in UTF-8.
  for (const char* bad : {"", "   ", "abcdefghijklmnopq", "a\nb", "a\u200Bb", "<BR>", "{0}", "\xff"})
    EXPECT_FALSE(Clean(bad)) << bad;
}

TEST_F(ConnectTest, ANewPlayerMakesARoomOfTheModesSize) {
  // The ordinary mode takes its room size from this value, while mode 1 has 4 places whatever it
  // says.
  game::CGameManager::MASTER_DATA_MAX_PLAYER_NUM = 10;
  for (int mode : {0, 1}) {
    CNetConnectManager::s_selectGameMode = mode;
    Game& g = AddGame();
    g.connect.ConnectInnner();
    StepSeconds(0.5f);
    ASSERT_TRUE(g.session.InRoom()) << mode;
    EXPECT_EQ(g.session.MaxPlayers(), mode == 1 ? 4 : 10);
    EXPECT_EQ(std::get<std::string>(g.session.FindProperty("mode")->value), "0") << "random joiners never find it";
    ASSERT_TRUE(g.manager.m_myCharaInfo) << "the room entry made the own character";
    EXPECT_EQ(g.manager.m_myCharaInfo->m_myId, g.session.MyActor());
  }
}

TEST_F(ConnectTest, AJoinedRoomStartsTheMatchOnTheRootWithoutTheMatchsOwnHooks) {
  Game& g = AddGame();
  // The service is removed before connecting, so both the room entry and the start of the match
  // have to manage without it.
  g.scene.SetService<game::NetBattleHooks>(nullptr);
  g.connect.ConnectInnner();
  StepSeconds(0.5f);
  ASSERT_TRUE(g.session.InRoom());
  EXPECT_TRUE(g.manager.m_init);
  EXPECT_NE(g.manager.m_gameState, game::CGameManager::STATE_GAME::PRE_WAIT) << "the waiting has begun";
}

TEST_F(ConnectTest, TheOwnCharacterMovesAsItsEquippedBowSays) {
  using W = game::CWeaponInfoManager;
  for (W::TYPE_WEAPON bow : {W::ARROW_NORMAL, W::ARROW_STEP_BOW}) {
    // Saved before the game connects, because entering the room makes the character, and its speed
    // follows the bow equipped by then.
    game::SaveLoad::Save(game::SAVE_KEY::WEAPON_EQUIP_ARROW, static_cast<int>(bow));
    Game& g = AddGame();
    g.connect.ConnectInnner();
    StepSeconds(0.5f);
    ASSERT_TRUE(g.manager.m_myCharaInfo) << bow;
    const float speed = g.manager.m_myCharaInfo->m_status->m_speed;
    if (bow == W::ARROW_STEP_BOW)
      EXPECT_GT(speed, game::CCharaStatus::DEFAULT_SPEED_ARCHER) << "the step bow is quicker on its feet";
    else
      EXPECT_EQ(speed, game::CCharaStatus::DEFAULT_SPEED_ARCHER);
  }
}

TEST_F(ConnectTest, AFriendRoomWhoseNameStaysTakenIsGivenUp) {
  Game& other = AddGame();
  other.session.Connect(service.Connect(0));
  Step();
  // This game stays in the room to the end, so the name "hall" remains taken through all the tries
  // below.
  other.session.CreateRoom({.name = "hall", .visible = false});
  Step(2);

  CNetConnectManager::s_selectGameMode = CNetConnectManager::FRIEND_CREATE;
  // The spaces are trimmed off, so this is the same name as the taken one and each creation fails.
  CNetConnectManager::s_passWord = " hall ";
  Game& g = AddGame();
  g.connect.ConnectInnner();
  StepSeconds(10.0f);
  EXPECT_EQ(g.connect.m_friendCreateFails, CNetConnectManager::kFriendCreateTries);
  EXPECT_EQ(g.session.State(), rooms::replica::SessionState::Offline) << "no more tries once the player is told";

  // Nothing is left of a lone tab after trimming. The session is already offline here, so what
  // counts is that it stays so after another connect.
  CNetConnectManager::s_passWord = "\t";
  g.connect.ConnectInnner();
  StepSeconds(1.0f);
  EXPECT_EQ(g.session.State(), rooms::replica::SessionState::Offline) << "a refused name connects nowhere";
}

TEST_F(ConnectTest, AGuestTriesAFriendRoomAfterPausesThatShorten) {
  CNetConnectManager::s_selectGameMode = CNetConnectManager::FRIEND_JOIN;
  CNetConnectManager::s_passWord = "later";
  Game& g = AddGame();
  g.connect.ConnectInnner();
  StepSeconds(3.0f);
  EXPECT_EQ(g.connect.waitCnt_friend, 0) << "3 s before the first try";
  StepSeconds(0.5f);
  EXPECT_EQ(g.connect.waitCnt_friend, 1);
  EXPECT_EQ(g.hooks.heard.back(), "later 127");

  // The host makes the room only after the guest's first try has failed, so the guest can get in
  // only by trying again by itself.
  Game& host = AddGame();
  host.session.Connect(service.Connect(static_cast<int64_t>(now)));
  Step();
  host.session.CreateRoom({.name = "later", .visible = false});
  StepSeconds(5.0f);
  EXPECT_TRUE(g.session.InRoom());
  // Getting in sets the count of tries back to 0.
  EXPECT_EQ(g.connect.waitCnt_friend, 0);
  EXPECT_EQ(g.hooks.heard.back(), "later 128");
}

TEST_F(ConnectTest, TheForcedRecreationClosesARoomThatWillNotLetGo) {
  Game& g = AddGame();
  g.connect.ConnectInnner();
  StepSeconds(0.5f);
  ASSERT_TRUE(g.session.InRoom());
  // A copy of the name, because the session's own will have changed by the time the two are
  // compared.
  const std::string oldRoom = g.session.RoomName();
  // The routine starts while the game is still in its room, so it has to get out of that one
  // before it can make another.
  g.connect.StartRoutine(g.connect.CreateRoomForceCol());
  // Allows for two full waits and a second more; a routine that waited without limit would still
  // be in the old room after this.
  StepSeconds(CNetConnectManager::kForceWaitSeconds * 2 + 1.0f);
  EXPECT_TRUE(g.connect.m_forceCreateRoom);
  ASSERT_TRUE(g.session.InRoom()) << "a new room of its own";
  EXPECT_NE(g.session.RoomName(), oldRoom);
}

}  // namespace
}  // namespace testsupport
