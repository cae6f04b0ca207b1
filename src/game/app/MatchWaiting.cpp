// Waiting for players: every device waits while the master decides how many players and bots the
// match has; the block list is checked while the room fills.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/app/CGameManager.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/CNetworkActionManager.h"
#include "game/net/CNormalClientManager.h"
#include "game/net/NetAccess.h"
#include "game/screens/CPlayerWaitingLayer.h"

namespace game {
namespace {

// The shown count rises with the waiting time: {seconds waited more than, at least this many}.
struct ShownRow {
  float after;
  int atLeast;
};
constexpr ShownRow kShownRows[] = {{25, 8}, {20, 7}, {17, 6}, {12, 4}, {6, 3}, {3, 2}};
constexpr float kTakeOverSeconds = 10.0f;
constexpr float kBlockedPause = 1.0f;
constexpr float kCountUpPause = 0.1f;
constexpr int kNewPlayerGames = 2;  // up to this many games played, a random match starts at once
constexpr int kChanceFromGames = 4;
constexpr int kChanceMinRate = 150;
constexpr int kPercent = 100;

bool RandomMode() { return CNetConnectManager::s_selectGameMode <= CNetConnectManager::TWO_ON_TWO; }
bool FriendCreator() { return CNetConnectManager::s_selectGameMode == CNetConnectManager::FRIEND_CREATE; }

// Friend rooms and the hidden switch show the real count.
bool RealCount() { return CGameManager::s_showRealPlayerNum || !RandomMode(); }

// The waiting room shows the count for the waited time; returns it.
int SetPlayerNumTextWithFake(int realNum, int maxNum, float waited) {
  const int shown = CGameManager::ShownPlayerNum(realNum, maxNum, waited, RealCount());
  if (CPlayerWaitingLayer* waiting = CPlayerWaitingLayer::Of()) waiting->SetPlayerNumText(shown, maxNum);
  return shown;
}

}  // namespace

int CGameManager::ShownPlayerNum(int realNum, int maxNum, float waited, bool real) {
  int shown = realNum;
  if (!real)
    for (const ShownRow& row : kShownRows)
      if (waited > row.after) {
        shown = std::max(shown, row.atLeast);
        break;
      }
  return std::min(shown, maxNum);
}

engine::Routine CGameManager::WaitUntilPlayerMaxNum() {
  m_checkPlayerNumOld = -1;
  rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene());
  const int roomSize = GetMasterDataMaxPlayerNum();
  float waited = 0.0f, takeOver = 0.0f;
  const auto players = [session] { return session ? session->PlayerCount() : 1; };
  if (IsMaster()) {
    SetPlayerNumTextWithFake(players(), roomSize, waited);
    co_await WaitTimeAndSendPlayerNumCol();
  } else {
    while (m_maxPlayerNum == -1) {
      if (m_isForceEnd) co_return;
      if (CheckPlayerUniqIdsAndProc()) {
        if (!IsMaster()) {
          // A blocked player is here: this device leaves and makes a room of its own.
          ForceDisconnect(false, false, false);
          if (auto* connect = GetObject().Get<CNetConnectManager>()) connect->StartRoutine(connect->CreateRoomForceCol());
          m_isForceEnd = true;
          co_return;
        }
        co_await engine::Seconds(kBlockedPause);
      }
      SetPlayerNumTextWithFake(players(), roomSize, waited);
      waited += GetTime().deltaTime;
      takeOver += GetTime().deltaTime;
      // The master left: this device notices within a while and takes the matchmaking over.
      if (takeOver > kTakeOverSeconds) {
        takeOver = 0.0f;
        if (IsMaster()) {
          co_await WaitTimeAndSendPlayerNumCol();
          break;
        }
      }
      co_await engine::NextFrame();
    }
  }
  while (session && session->InRoom() && session->PlayerCount() < m_maxPlayerNum) {
    if (m_isForceEnd) co_return;
    SetPlayerNumTextWithFake(players(), roomSize, waited);
    co_await engine::NextFrame();
  }
  // The count runs up to the full room just before the match is set up.
  const int shown = SetPlayerNumTextWithFake(
      players(), roomSize, static_cast<float>(CSaveData::GetMasterData(MASTER_DATA_KEY::TIME_MATCH_WAITING)));
  for (int c = shown + 1; c <= roomSize; ++c) {
    if (CPlayerWaitingLayer* waiting = CPlayerWaitingLayer::Of()) waiting->SetPlayerNumText(c, roomSize);
    co_await engine::Seconds(kCountUpPause);
  }

  // The room's settings: the master draws and sends them, every device waits for them.
  if (IsMaster()) {
    m_chanceBattleRate = 0;
    engine::RandomStream& random = GetScene().MatchRandom();
    if (session && session->PlayerCount() >= 2 && SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME) >= kChanceFromGames &&
        RandomMode() && random.Range(0, kPercent) < CSaveData::GetMasterData(MASTER_DATA_KEY::PROV_CHANGE_BATTLE))
      m_chanceBattleRate = random.Range(kChanceMinRate, CSaveData::GetMasterData(MASTER_DATA_KEY::RATE_CHANCE_BATTLE));
    m_isYureiSystem = CSaveData::GetMasterData(MASTER_DATA_KEY::S2_IS_YUREI) == 1;
    if (auto* calls = GetObject().Get<CMasterClientManager>())
      calls->SendRoomPlayerNumOK(CNetConnectManager::s_selectGameMode, m_chanceBattleRate, m_isYureiSystem ? 1 : 0);
  } else {
    while (!m_roomPlayerNumOK) {
      if (m_isForceEnd) co_return;
      co_await engine::NextFrame();
    }
  }
  m_gameCnt = static_cast<float>(MatchSeconds());
  m_oldCnt = static_cast<uint8_t>(MatchSeconds());
  while (!m_myCharaInfo) {
    if (m_isForceEnd) co_return;
    co_await engine::NextFrame();
  }
  if (CNetConnectManager::s_selectGameMode == CNetConnectManager::TWO_ON_TWO)
    if (CPlayerWaitingLayer* waiting = CPlayerWaitingLayer::Of()) waiting->ShowStart2vs2Text();
  NextState();
}

engine::Routine CGameManager::WaitTimeAndSendPlayerNumCol() {
  rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene());
  const int roomSize = GetMasterDataMaxPlayerNum();
  s_startGameByMaster = RandomMode() && SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME) <= kNewPlayerGames;
  const float limit = static_cast<float>(CSaveData::GetMasterData(MASTER_DATA_KEY::TIME_MATCH_WAITING));
  float waited = 0.0f;
  const auto players = [session] { return session ? session->PlayerCount() : 1; };
  CPlayerWaitingLayer* waiting = CPlayerWaitingLayer::Of();
  if (waiting && FriendCreator()) waiting->ShowFriendBtlRankingText(true);
  if (waiting) waiting->SetFriendRoomMasterObj(FriendCreator());
  int friendCountShown = -1;
  for (;;) {
    if (RandomMode() && players() >= roomSize) break;
    if (CheckPlayerUniqIdsAndProc()) {
      co_await engine::Seconds(kBlockedPause);
      if (!IsMaster()) {
        ForceDisconnect(false, false, false);
        if (auto* connect = GetObject().Get<CNetConnectManager>()) connect->StartRoutine(connect->CreateRoomForceCol());
        m_isForceEnd = true;
        co_return;
      }
    }
    if (session) session->SetRoomOpen(players() < roomSize);
    co_await engine::NextFrame();
    if (m_isForceEnd) co_return;
    if (RandomMode()) {
      SetPlayerNumTextWithFake(players(), roomSize, waited);
    } else if (players() != friendCountShown) {
      friendCountShown = players();
      if ((waiting = CPlayerWaitingLayer::Of())) {
        waiting->SetPlayerNumText(friendCountShown, roomSize);
        if (FriendCreator()) waiting->ShowFriendBtlRankingText(true);
      }
    }
    waited += GetTime().deltaTime;
    if (s_startGameByMaster || (RandomMode() && waited > limit)) break;
    if (FriendCreator())
      if ((waiting = CPlayerWaitingLayer::Of())) waiting->SetFrindBtlStartBtn(players() > 1);
  }
  s_2on2roomExpandCnt = 0;
  m_maxPlayerNum = players();
  m_maxAINum = std::min(roomSize - m_maxPlayerNum, GetMasterDataMaxAINum());
  engine::log::Info("players " + std::to_string(m_maxPlayerNum) + ", bots " + std::to_string(m_maxAINum));
  if (auto* calls = GetObject().Get<CMasterClientManager>()) calls->SendPlayerNum(m_maxPlayerNum, m_maxAINum);
  if (session) session->SetRoomOpen(false);
}

// True when this device acted on a blocked player, or is out of the room.
bool CGameManager::CheckPlayerUniqIdsAndProc() {
  rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene());
  if (!session || !session->InRoom()) {
    engine::log::Info("たぶんキックされたので自分でルーム作る流れ");
    return true;
  }
  auto* actions = GetObject().Get<CNetworkActionManager>();
  if (!actions) return false;
  if (session->PlayerCount() != m_checkPlayerNumOld) {
    if (auto* calls = GetObject().Get<CNormalClientManager>()) calls->SendMyUniqId(session->MyActor(), CSaveData::s_myUniqueId);
    m_checkPlayerNumOld = session->PlayerCount();
  }
  auto& pairs = actions->m_playersUniqIdList;
  if (static_cast<int>(pairs.size()) < session->PlayerCount() || CSaveData::s_battleWithBanPlayer) return false;
  const auto& blocked = CSaveData::s_banUserList;
  // The pairs are keyed by the actor the service stamped; this device's own pair is never a match.
  const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) {
    return pair.first != session->MyActor() && std::find(blocked.begin(), blocked.end(), pair.second) != blocked.end();
  });
  if (found == pairs.end()) return false;
  if (session->IsMasterClient()) {
    session->Kick(found->first);
    pairs.erase(found);
    m_checkPlayerNumOld = -1;
  }
  return true;
}

}  // namespace game
