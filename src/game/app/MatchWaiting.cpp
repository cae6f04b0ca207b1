// Waiting for players: every device waits while the master decides how many players and bots the
// match has; the block list is checked while the room fills.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/HostAccess.h"
#include "game/battle/CArrow.h"
#include "game/battle/CObjectPoolManager.h"
#include "game/app/GameUtilityPopup.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/CNetworkActionManager.h"
#include "game/net/CNormalClientManager.h"
#include "game/net/NetAccess.h"
#include "game/screens/CInGameUILayer.h"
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
// The two-versus-two offer: from this long a wait, to a room of this many, until this share of
// the waiting limit.
constexpr float kOfferFromSeconds = 10.0f;
constexpr int kOfferMinPlayers = 2, kOfferMaxPlayers = 4;
constexpr float kOfferUntilShare = 0.9f;
constexpr int kAloneInFriendRoomText = 165;
constexpr float kMusicFadeSeconds = 1.0f;
// The pool is filled before play, so that no arrow of the match is made while it is played:
// unless it holds this many plain arrows, this many of each bow's, a frame every few.
constexpr int kWarmPoolFrom = 50;
constexpr int kWarmArrowsPerBow = 15;
constexpr int kWarmArrowsPerFrame = 5;
constexpr glm::vec3 kWarmAt{0.0f, 999.0f, 0.0f};

bool RandomMode() { return CNetConnectManager::s_selectGameMode <= CNetConnectManager::TWO_ON_TWO; }
bool FriendCreator() { return CNetConnectManager::s_selectGameMode == CNetConnectManager::FRIEND_CREATE; }
bool FriendGuest() { return CNetConnectManager::s_selectGameMode == CNetConnectManager::FRIEND_JOIN; }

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

CGameManager::OfferStep CGameManager::TwoOnTwoOfferStep(float waited, float limit, int players, bool shown, int answer) {
  const bool offered = waited >= kOfferFromSeconds && players >= kOfferMinPlayers && players <= kOfferMaxPlayers;
  if (!offered) return shown ? OfferStep::Hide : OfferStep::None;
  // The buttons hide the question as they answer, so an answer counts whether it still shows.
  if (answer == CPlayerWaitingLayer::ANSWER_YES) return OfferStep::Accept;
  if (answer == CPlayerWaitingLayer::ANSWER_NO || waited >= kOfferUntilShare * limit) return OfferStep::Decline;
  return shown ? OfferStep::None : OfferStep::Show;
}

engine::Routine CGameManager::WaitUntilPlayerMaxNum() {
  m_checkPlayerNumOld = -1;
  rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene());
  int roomSize = GetMasterDataMaxPlayerNum();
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
  roomSize = GetMasterDataMaxPlayerNum();  // a master whose offer was taken counts a room of four
  // The players the master counted may not all have reached this device yet. One who left since
  // never will: after a while the match goes on with those here.
  for (float shortFor = 0.0f; session && session->InRoom() && session->PlayerCount() < m_maxPlayerNum; shortFor += GetTime().deltaTime) {
    if (m_isForceEnd) co_return;
    if (shortFor > kTakeOverSeconds) {
      engine::log::Info("a counted player left: the match goes on with " + std::to_string(players()));
      m_maxPlayerNum = players();
      break;
    }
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

  co_await WarmUpPool();

  // The room's settings: the master draws and sends them, every device waits for them. A device
  // made master while it waits (the master left before sending them) sends them itself.
  while (!m_roomPlayerNumOK) {
    if (IsMaster()) {
      SendRoomSettings();
      break;
    }
    if (m_isForceEnd) co_return;
    co_await engine::NextFrame();
  }
  m_gameCnt = static_cast<float>(MatchSeconds());
  m_oldCnt = static_cast<uint8_t>(MatchSeconds());
  if (CInGameUILayer* display = m_inGameUILayer.TryGet()) display->SetMiddleTimeView(MatchSeconds());
  while (!m_myCharaInfo) {
    if (m_isForceEnd) co_return;
    co_await engine::NextFrame();
  }
  // The match is found: the waiting music goes and the phone buzzes, unless the player said not to.
  if (CAudioManager* audio = m_audioManager.TryGet()) audio->FadeOutBGM(kMusicFadeSeconds);
  if (!SaveLoad::Load<bool>(SAVE_KEY::SETTING_MATCH_VIVE_NOT))
    if (engine::Device* device = HostAccess::DeviceOf(GetScene())) device->Vibrate();
  if (CNetConnectManager::s_selectGameMode == CNetConnectManager::TWO_ON_TWO)
    if (CPlayerWaitingLayer* waiting = CPlayerWaitingLayer::Of()) waiting->ShowStart2vs2Text();
  NextState();
}

void CGameManager::SendRoomSettings() {
  rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene());
  m_chanceBattleRate = 0;
  engine::RandomStream& random = GetScene().MatchRandom();
  if (session && session->PlayerCount() >= 2 && SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME) >= kChanceFromGames &&
      RandomMode() && random.Range(0, kPercent) < CSaveData::GetMasterData(MASTER_DATA_KEY::PROV_CHANGE_BATTLE))
    m_chanceBattleRate = random.Range(kChanceMinRate, CSaveData::GetMasterData(MASTER_DATA_KEY::RATE_CHANCE_BATTLE));
  m_isYureiSystem = CSaveData::GetMasterData(MASTER_DATA_KEY::S2_IS_YUREI) == 1;
  if (auto* calls = GetObject().Get<CMasterClientManager>())
    calls->SendRoomPlayerNumOK(CNetConnectManager::s_selectGameMode, m_chanceBattleRate, m_isYureiSystem ? 1 : 0);
}

engine::Routine CGameManager::WarmUpPool() {
  CObjectPoolManager* pool = m_objPoolManager.TryGet();
  if (!pool || pool->GetObjPoolNum(CWeaponInfoManager::ARROW_NORMAL) >= kWarmPoolFrom) co_return;
  for (int type = CWeaponInfoManager::ARROW_NORMAL; type <= CWeaponInfoManager::ARROW_STEP_BOW; ++type)
    for (int i = 0; i < kWarmArrowsPerBow; ++i) {
      engine::Object* arrow = pool->GetArrowData(static_cast<CWeaponInfoManager::TYPE_WEAPON>(type), kWarmAt, m_charaObjParent.TryGet());
      if (CArrow* a = arrow ? arrow->Get<CArrow>() : nullptr; a && CSaveData::s_isEffectOff)
        if (engine::Object* trail = a->m_effect.TryGet()) trail->SetActive(false);
      if (i % kWarmArrowsPerFrame == 0) co_await engine::NextFrame();
    }
  co_await engine::NextFrame();
  if ((pool = m_objPoolManager.TryGet())) pool->ClearNullArrow();
  co_await engine::NextFrame();
}

engine::Routine CGameManager::WaitTimeAndSendPlayerNumCol() {
  rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene());
  const int roomSize = GetMasterDataMaxPlayerNum();
  s_startGameByMaster = RandomMode() && SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME) <= kNewPlayerGames;
  const float limit = static_cast<float>(CSaveData::GetMasterData(MASTER_DATA_KEY::TIME_MATCH_WAITING));
  const bool offers = RandomMode() && CSaveData::GetMasterData(MASTER_DATA_KEY::IS_MOVE_20n2) == 1;
  bool offerSettled = false;
  float waited = 0.0f;
  const auto players = [session] { return session ? session->PlayerCount() : 1; };
  CPlayerWaitingLayer* waiting = CPlayerWaitingLayer::Of();
  if (waiting) waiting->m_start2vs2Ans = CPlayerWaitingLayer::NO_ANSWER;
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
    // A guest of a friend room whose creator left has no match to wait for.
    if (FriendGuest() && IsMaster()) co_return LeaveFriendRoomLeftAlone();
    if (RandomMode()) {
      SetPlayerNumTextWithFake(players(), roomSize, waited);
    } else if (players() != friendCountShown) {
      friendCountShown = players();
      if ((waiting = CPlayerWaitingLayer::Of())) {
        waiting->SetPlayerNumText(friendCountShown, roomSize);
        if (FriendCreator()) waiting->ShowFriendBtlRankingText(true);
      }
    }
    if (m_isForceEnd) co_return;
    waited += GetTime().deltaTime;
    if (s_startGameByMaster || (RandomMode() && waited > limit)) break;
    waiting = CPlayerWaitingLayer::Of();
    if (FriendCreator() && waiting) waiting->SetFrindBtlStartBtn(players() > 1);
    if (!waiting) continue;
    const OfferStep offer = offers && !offerSettled
                                ? TwoOnTwoOfferStep(waited, limit, players(), waiting->IsShow2vs2Question(), waiting->m_start2vs2Ans)
                                : (waiting->IsShow2vs2Question() ? OfferStep::Hide : OfferStep::None);
    if (offer == OfferStep::Show) waiting->Show2vs2Question();
    if (offer == OfferStep::Hide || offer == OfferStep::Accept || offer == OfferStep::Decline) waiting->Hide2vs2Question();
    if (offer == OfferStep::Decline) {
      waiting->m_start2vs2Ans = CPlayerWaitingLayer::ANSWER_NO;
      CNetConnectManager::s_selectGameMode = CNetConnectManager::TEN_PLAYER;
      offerSettled = true;
    }
    if (offer == OfferStep::Accept) {
      if (session) session->SetRoomOpen(false);
      CNetConnectManager::s_selectGameMode = CNetConnectManager::TWO_ON_TWO;
      break;
    }
  }
  s_2on2roomExpandCnt = 0;
  m_maxPlayerNum = players();
  // The room size of the mode as it is now: an accepted offer makes it a room of four.
  m_maxAINum = BotsFor(GetMasterDataMaxPlayerNum(), m_maxPlayerNum);
  engine::log::Info("players " + std::to_string(m_maxPlayerNum) + ", bots " + std::to_string(m_maxAINum));
  if (auto* calls = GetObject().Get<CMasterClientManager>()) calls->SendPlayerNum(m_maxPlayerNum, m_maxAINum);
  if (session) session->SetRoomOpen(false);
}

int CGameManager::BotsFor(int roomSize, int players) { return std::max(0, std::min(roomSize - players, GetMasterDataMaxAINum())); }

// Leaves the room, every routine of the match with it, and tells the player why.
void CGameManager::LeaveFriendRoomLeftAlone() {
  engine::log::Info("friend room: the creator left; back to the title");
  if (rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene())) session->Disconnect();
  StopAllRoutines();
  OnClickHomeBtn();
  GameUtility::ShowPopup({.str = CSaveData::s_textTable.GetTextData(kAloneInFriendRoomText),
                          .eventA = [] {},
                          .isOneBtn = true,
                          .fadeColorBlack = true});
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
