/*
 * Takes the device from the chosen mode into a room. A connect click closes an old link if there
 * is one and opens a new one; from there the session's events drive the steps: connected starts
 * WaitForOpenRoom, which joins or creates a room, a refusal leads to a creation or another try,
 * and joined readies the match and makes the own character. s_selectGameMode picks the branch
 * along the way, and the friend modes count their failures to pace or end the tries. The routines
 * fetch Session() anew after a wait, since it may have gone meanwhile.
 */
#include "game/net/CNetConnectManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/layers/CLayerController.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CLogin.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetworkActionManager.h"
#include "game/net/FriendRoomName.h"
#include "game/net/NetAccess.h"
#include "game/net/NetBattleHooks.h"

namespace game {
namespace {

using rooms::protocol::MessageKind;
using rooms::protocol::Property;
using Layer = CLayerController::LAYER_ID;

constexpr float kFirstSearchDelay = 0.1f;
constexpr float kRetryDelay = 1.0f;
constexpr float kReconnectPause = 1.0f;
constexpr int kNewPlayerGames = 3;  // a player's first games always make a room of their own
// Written into the rooms of both random modes and asked for by the random search; the two must
// agree or the search would pass those rooms by.
constexpr const char* kDebugValue = "0";
// A guest's pause before each try to join a friend room, shortening with its failures.
constexpr int kFriendPatientTries = 3, kFriendHopefulTries = 8;
constexpr float kFriendLongPause = 3.0f, kFriendMiddlePause = 2.0f, kFriendShortPause = 1.0f;

void OpenLayer(Layer id) {
  if (CLayerController* layers = CLayerController::instance()) layers->Open(id, true);
}

bool FriendMode() {
  return CNetConnectManager::s_selectGameMode == CNetConnectManager::FRIEND_CREATE ||
         CNetConnectManager::s_selectGameMode == CNetConnectManager::FRIEND_JOIN;
}

// The name the friend room goes by: the typed one, cleaned (the connect refuses one that is not).
std::string FriendRoom() { return FriendRoomName::Clean(CNetConnectManager::s_passWord).value_or(""); }

}  // namespace

CNetConnectManager::FriendBattlePlayerInfo& CNetConnectManager::FriendBattleInfoOf(int uniqId) {
  for (FriendBattlePlayerInfo& info : s_friendBattleInfoDic)
    if (info.uniqId == uniqId) return info;
  return s_friendBattleInfoDic.emplace_back(FriendBattlePlayerInfo{.uniqId = uniqId});
}

rooms::replica::RoomSession* CNetConnectManager::Session() const {
  return GetObject().InScene() ? NetAccess::SessionOf(&GetScene()) : nullptr;
}

void CNetConnectManager::OnCreate() { ListenToSession(); }

// Runs at creation and again before each connect, since at creation there may be no session to
// listen to.
void CNetConnectManager::ListenToSession() {
  rooms::replica::RoomSession* session = Session();
  if (!session) return;
  engine::Ref<CNetConnectManager> self(this);
  // The session may outlive this component, so each event goes through a Ref tested at the call
  // and is dropped once the component is gone.
  const auto guard = [self](auto fn) {
    return [self, fn](auto&&... args) {
      if (CNetConnectManager* me = self.TryGet()) fn(*me, args...);
    };
  };
  session->SetEvents({
      .connected = guard([](CNetConnectManager& me) { me.OnConnectedToMaster(); }),
      .joined = guard([](CNetConnectManager& me) { me.OnJoinedRoom(); }),
      .joinFailed = guard([](CNetConnectManager& me, const rooms::replica::JoinFailure& f) { me.OnJoinFailed(f); }),
      .playerLeft = guard([](CNetConnectManager& me, const rooms::replica::Actor& actor) {
        if (auto* actions = me.GetObject().Get<CNetworkActionManager>()) actions->RemoveActor(actor.number);
      }),
      .masterSwitched = guard([](CNetConnectManager& me, int32_t) {
        if (auto* master = me.GetObject().Get<CMasterClientManager>()) master->OnMasterClientSwitched();
      }),
      // A lost connection is a leave: the player is told why, in their language.
      .disconnected = guard([](CNetConnectManager& me, const rooms::replica::Disconnection& d) {
        engine::log::Info("net: disconnected: " + std::string(d.link.text));
        if (const int text = d.TextId()) me.ShowPopup(text, -1);
      }),
  });
}

int CNetConnectManager::GetMasterDataMaxPlayerNum() {
  return s_selectGameMode == TWO_ON_TWO ? kTwoOnTwoRoomSize : CGameManager::MASTER_DATA_MAX_PLAYER_NUM;
}

void CNetConnectManager::ShowPopup(int textId, int titleId) {
  GameUtility::ShowPopup({.str = CSaveData::s_textTable.GetTextData(textId),
                          .title = titleId < 0 ? std::string() : CSaveData::s_textTable.GetTextData(titleId),
                          .isOneBtn = true});
}

// ---- connecting

void CNetConnectManager::OnClick_connect() {
  engine::Ref<CNetConnectManager> self(this);
  GameUtility::ShowFuncAfterBlackFade([self] {
    if (CNetConnectManager* me = self.TryGet()) me->ConnectInnner();
  });
}

void CNetConnectManager::ConnectInnner() {
  if (CSaveData::GetMasterData(MASTER_DATA_KEY::IS_MAINTENANCE_AND) == 1) return ShowPopup(kTextMaintenance, kTitleMaintenance);
  // Checked before the routine starts: past this point FriendRoom() would quietly turn a refused
  // name into an empty one.
  if (FriendMode() && !FriendRoomName::Clean(s_passWord)) return ShowPopup(kTextRoomNameRefused, -1);
  StartRoutine(ConnectCol());
}

void CNetConnectManager::ConnectWithSettings() {
  rooms::replica::RoomSession* session = Session();
  const auto* opener = GetScene().GetService<NetLinkOpener>();
  if (!session || !opener || !opener->open) {
    engine::log::Error("net: no room service to connect to");
    return;
  }
  // Listeners and nickname are set before Connect, so that no event is missed and the name can go
  // out with the hello. Success comes back as OnConnectedToMaster.
  ListenToSession();
  session->SetNickname(CLogin::EnsureName());
  session->Connect(opener->open(session->Now()));
}

engine::Routine CNetConnectManager::ConnectCol() {
  OpenLayer(Layer::PLAYER_WAITING);
  NetBattleHooks::Of(&GetScene()).WaitingRoomOpened(GetMasterDataMaxPlayerNum());
  m_friendCreateFails = 0;
  for (int round = 1;; ++round) {
    rooms::replica::RoomSession* session = Session();
    if (!session || !session->IsConnected()) {
      // A flag left from CreateRoomForceCol would make WaitForOpenRoom skip the random search, so
      // an ordinary connect clears it.
      m_forceCreateRoom = false;
      ConnectWithSettings();
      co_return;
    }
    engine::log::Info("net: still connected from before; closing");
    // An old link is closed and given a second to let go, then looked at again, for at most
    // kReconnectRounds rounds; after that the player is sent back to the opening layer with a
    // popup.
    session->Disconnect();
    co_await engine::Seconds(kReconnectPause);
    if (round >= kReconnectRounds) break;
  }
  OpenLayer(Layer::OPENING);
  ShowPopup(kTextCannotConnect, kTitleConnectionError);
}

void CNetConnectManager::OnConnectedToMaster() {
  engine::log::Info("net: connected");
  StartRoutine(WaitForOpenRoom(kFirstSearchDelay));
}

// ---- finding a room

int CNetConnectManager::GetRoomIdxByRate(int rankIdx, int step) {
  const int ranks = static_cast<int>(CRatingUtility::NEED_RATE.size());
  // The bands are step ranks wide, counted from rank 0. With 10 ranks, a step of 3 and at least
  // three bands, rank 4 is past band 0 (below 3) and lies in band 1 (below 6), with 4 ranks above,
  // so it returns 1; rank 7 lies in band 2 (below 9), with only 1 rank above, less than a step, so
  // it returns 1 as well.
  for (int k = 0; k < kBandCount; ++k) {
    if (rankIdx >= (k + 1) * step) continue;
    // Less than a full step of ranks above this band: it joins the band below.
    if (ranks - (k + 1) * step < step) return k == 0 ? 0 : k - 1;
    return k;
  }
  return 0;
}

int CNetConnectManager::GetRoomIdxByRate() const {
  // A larger expand count widens the step and so the bands: with 10 ranks, ranks 2 and 4 are apart
  // at a step of 3 but share band 0 at 5.
  const int step = CSaveData::GetMasterData(MASTER_DATA_KEY::ROOM_DIV_MARGINE2on2) + CGameManager::s_2on2roomExpandCnt;
  const int band = GetRoomIdxByRate(CRatingUtility::GetRankIdx(CSaveData::s_rate), step);
  engine::log::Info("net: rating band " + std::to_string(band));
  return band;
}

engine::Routine CNetConnectManager::WaitForOpenRoom(float margineTime) {
  // Kept in a member because Create2on2Room uses it too: a room made after a failed search carries
  // the band that was searched for.
  m_roomIdx = GetRoomIdxByRate();
  co_await engine::Seconds(margineTime);
  rooms::replica::RoomSession* session = Session();
  if (!session) co_return;
  switch (s_selectGameMode) {
    case FRIEND_CREATE:
      Create10PlayerRoomFriend();
      co_return;
    case FRIEND_JOIN: {
      engine::log::Info("net: joining the friend room");
      // A waitCnt_friend of 0 to 2 gives 3 seconds, 3 to 7 gives 2, and from 8 on it is 1. This
      // comes on top of margineTime, so with no failures yet the first try goes out 3.1 seconds
      // after connecting.
      const float pause = waitCnt_friend < kFriendPatientTries   ? kFriendLongPause
                          : waitCnt_friend < kFriendHopefulTries ? kFriendMiddlePause
                                                                 : kFriendShortPause;
      co_await engine::Seconds(pause);
      if ((session = Session())) session->JoinRoom(FriendRoom());
      co_return;
    }
    default:
      break;
  }
  if (SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME) < kNewPlayerGames || m_forceCreateRoom) {
    Create10PlayerRoom();
    co_return;
  }
  rooms::replica::RandomJoinRequest request{.expected = {{GAME_MODE_PROP_KEY, std::to_string(s_selectGameMode)}},
                                            .maxPlayers = GetMasterDataMaxPlayerNum()};
  // Only the two-versus-two rooms are made with ROOM_RANK_KEY, so only their search may ask for
  // it.
  if (s_selectGameMode == TWO_ON_TWO) request.expected.push_back({ROOM_RANK_KEY, std::to_string(m_roomIdx)});
  request.expected.push_back({SAME_VERSION_KEY, CGameManager::s_clientVersion});
  request.expected.push_back({IS_DEBUG_KEY, kDebugValue});
  engine::log::Info("net: joining a random room of mode " + std::to_string(s_selectGameMode));
  session->JoinRandom(request);
}

// The props and matchKeys mirror what the random search expects; a key changed on one side only
// would keep the two from meeting. Without a session it returns false, and a refusal by the
// service arrives later in OnJoinFailed.
bool CNetConnectManager::Create10PlayerRoom() {
  rooms::replica::RoomSession* session = Session();
  return session && session->CreateRoom({.maxPlayers = GetMasterDataMaxPlayerNum(),
                                         .props = {{GAME_MODE_PROP_KEY, "0"},
                                                   {SAME_VERSION_KEY, CGameManager::s_clientVersion},
                                                   {IS_DEBUG_KEY, kDebugValue}},
                                         .matchKeys = {GAME_MODE_PROP_KEY, IS_DEBUG_KEY, SAME_VERSION_KEY}});
}

bool CNetConnectManager::Create2on2Room() {
  rooms::replica::RoomSession* session = Session();
  return session && session->CreateRoom({.maxPlayers = GetMasterDataMaxPlayerNum(),
                                         .props = {{GAME_MODE_PROP_KEY, "1"},
                                                   {ROOM_RANK_KEY, std::to_string(m_roomIdx)},
                                                   {SAME_VERSION_KEY, CGameManager::s_clientVersion},
                                                   {IS_DEBUG_KEY, kDebugValue}},
                                         .matchKeys = {GAME_MODE_PROP_KEY, ROOM_RANK_KEY, IS_DEBUG_KEY, SAME_VERSION_KEY}});
}

// Hidden and without props, so a guest reaches it by name: both sides derive that from the typed
// one through FriendRoom().
bool CNetConnectManager::Create10PlayerRoomFriend() {
  rooms::replica::RoomSession* session = Session();
  engine::log::Info("net: creating the friend room");
  return session && session->CreateRoom({.name = FriendRoom(), .visible = false, .maxPlayers = GetMasterDataMaxPlayerNum()});
}

// ---- what the service refused

void CNetConnectManager::OnJoinFailed(const rooms::replica::JoinFailure& failure) {
  switch (failure.request) {
    case MessageKind::JoinRandom:
      return OnJoinRandomFailed();
    case MessageKind::CreateRoom:
      return OnCreateRoomFailed();
    default:
      return OnJoinRoomFailed();
  }
}

void CNetConnectManager::OnJoinRandomFailed() {
  engine::log::Info("net: no room to join");
  if (s_selectGameMode == TEN_PLAYER) Create10PlayerRoom();
  if (s_selectGameMode == TWO_ON_TWO) Create2on2Room();
}

void CNetConnectManager::OnCreateRoomFailed() {
  switch (s_selectGameMode) {
    case TEN_PLAYER:
      Create10PlayerRoom();
      break;
    case TWO_ON_TWO:
      Create2on2Room();
      break;
    case FRIEND_CREATE:
      // A name that stays refused is another group's room: tell the player instead of trying on.
      if (++m_friendCreateFails >= kFriendCreateTries) return GiveUpFriendRoom();
      // Goes through the whole search step again, which for this mode means a pause of one second
      // and a new creation.
      StartRoutine(WaitForOpenRoom(kRetryDelay));
      break;
    default:
      break;  // a guest never creates
  }
}

void CNetConnectManager::GiveUpFriendRoom() {
  engine::log::Info("net: the friend room's name is in use");
  if (rooms::replica::RoomSession* session = Session()) session->Disconnect();
  OpenLayer(Layer::OPENING);
  ShowPopup(kTextRoomNameInUse, -1);
}

void CNetConnectManager::OnJoinRoomFailed() {
  if (s_selectGameMode != FRIEND_JOIN) return;
  engine::log::Info("net: the friend room is not open yet, try " + std::to_string(waitCnt_friend));
  // The count also shortens the pause: the third failure makes it 3, so the next try waits 2
  // seconds instead of 3, after the retry delay.
  ++waitCnt_friend;
  NetBattleHooks::Of(&GetScene()).FriendRoomMessage(FriendRoom(), kTextWaitingForRoom);
  StartRoutine(WaitForOpenRoom(kRetryDelay));
}

void CNetConnectManager::OnJoinedRoom() {
  engine::log::Info("net: in the room");
  NetBattleHooks& hooks = NetBattleHooks::Of(&GetScene());
  if (FriendMode()) hooks.FriendRoomMessage(FriendRoom(), kTextInRoom);
  if (s_selectGameMode == FRIEND_JOIN) waitCnt_friend = 0;
  m_friendCreateFails = 0;
  if (auto* actions = GetObject().Get<CNetworkActionManager>()) actions->Init();
  // Clears the end latch; left set, the next match's end call would be ignored.
  if (auto* master = GetObject().Get<CMasterClientManager>()) master->Init();
  if (CGameManager* root = NetAccess::RootOf(*this)) hooks.MatchInit(*root);
  OpenLayer(Layer::PLAYER_WAITING);
  CLogin* login = GetObject().Get<CLogin>();
  if (!login) login = CLogin::instance();
  // Last, after the resets for the new match, and only possible inside a room, since the character
  // is made through the session.
  if (login) login->Init();
}

// ---- leaving

engine::Routine CNetConnectManager::CreateRoomForceCol() {
  // Each wait has a limit: a room or a link that will not let go is closed from here.
  const double roomDeadline = GetTime().time + kForceWaitSeconds;
  while (NetAccess::InRoom(&GetScene()) && GetTime().time < roomDeadline) co_await engine::NextFrame();
  const double linkDeadline = GetTime().time + kForceWaitSeconds;
  while (NetAccess::IsConnected(&GetScene()) && GetTime().time < linkDeadline) co_await engine::NextFrame();
  // Asks for anything but Offline, so a link caught between states is closed too.
  if (rooms::replica::RoomSession* session = Session(); session && session->State() != rooms::replica::SessionState::Offline) {
    engine::log::Warning("net: the old room did not let go in time; closing the link");
    session->Disconnect();
    co_await engine::NextFrame();  // the close is heard at the next dispatch, before a new link
  }
  // Set right before connecting; once connected, WaitForOpenRoom reads it and in the random modes
  // creates a room without a search. ConnectCol is not used here, as it would clear the flag.
  m_forceCreateRoom = true;
  ConnectWithSettings();
}

void CNetConnectManager::OnApplicationPause(bool pauseStatus) {
  engine::log::Info(std::string("net: paused ") + (pauseStatus ? "yes" : "no"));
  if (pauseStatus && NetAccess::IsConnected(&GetScene())) ShowMsgAndDisconnect();
}

void CNetConnectManager::ShowMsgAndDisconnect() {
  CGameManager* root = NetAccess::RootOf(*this);
  // On the result screen a pause leaves the link open and shows no popup.
  if (!root || root->m_gameState == CGameManager::STATE_GAME::RESULT) return;
  root->ForceDisconnect(root->IsGamePlaying(), false, true);
  if (rooms::replica::RoomSession* session = Session()) session->Disconnect();
  ShowPopup(kTextPausedOut, -1);
}

}  // namespace game
