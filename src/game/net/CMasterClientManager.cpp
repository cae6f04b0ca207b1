/*
 * Carries the room master's decisions to the devices of a room. A Send method makes a named call,
 * and the handler registered under the same name and argument types takes it after Master has
 * checked the sender. What it brings goes onto the root, into static settings or to the battle
 * hooks, so sender and handler must agree on the name, types and order of the values. When the
 * master changes, the characters' own flags are set again from their network views.
 */
#include "game/net/CMasterClientManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/NetAccess.h"
#include "game/net/NetBattleHooks.h"
#include "game/net/NetReceiveRules.h"
#include "game/screens/CPlayerWaitingLayer.h"
#include "rooms/replica/NetView.h"
#include "rooms/replica/RoomSession.h"

namespace game {
namespace {

using rooms::protocol::ArgType;
using rooms::protocol::CallArg;
using rooms::protocol::Target;
using rooms::replica::ReceivedCall;

// Positions in the settings array, in the order SendRoomPlayerNumOK fills it; changing one side
// alone would, for example, read the chance rate as the mode. The receiver accepts an array that
// ends before kClassic or kNoHelmet.
enum RoomSetting : size_t { kMode, kChanceRate, kGhosts, kClassic, kNoHelmet };
constexpr int kLastRandomMode = 1;  // the friend modes are never overwritten


}  // namespace

CGameManager* CMasterClientManager::Root() const { return NetAccess::RootOf(*this); }

bool CMasterClientManager::Master(const ReceivedCall& call) {
  return NetReceiveRules::FromMaster(call, *Session()) || Refuse(call, "not from the master");
}

// ---- sending

void CMasterClientManager::SendTimeCntData(int time) {
  // One byte carries the time, so it is clamped first: 300 goes out as 255 and -3 as 0.
  if (CanSend()) Session()->Call("ReceiveTimeData", Target::All, CallArg::Byte(std::clamp(time, 0, 255)));
}

void CMasterClientManager::SendRoomPlayerNumOK(int gameMode, int chanceBattleRate, int isYureiMode) {
  if (!CanSend()) return;
  // The settings go before the bare call, since the bare one only raises m_roomPlayerNumOK; the
  // other way round a device could go on with its old settings.
  Session()->Call("ReceiveRoomPlayerNumOK", Target::All,
                  CallArg::Ints({gameMode, chanceBattleRate, isYureiMode, CPlayerWaitingLayer::s_isClassicBattle ? 1 : 0,
                                 CPlayerWaitingLayer::s_isNoHelmentBattle ? 1 : 0}));
  Session()->Call("ReceiveRoomPlayerNumOK", Target::All);
}

void CMasterClientManager::SendPlayerNum(int playerNum, int cpuNum) {
  if (CanSend()) Session()->Call("ReceivePlayerNum", Target::Others, CallArg::Bytes({playerNum, cpuNum}));
}

void CMasterClientManager::SendTeamMemberIdList(const std::vector<int>& list) {
  if (InRoom()) Session()->Call("ReceiveTeamMemberIdList", Target::All, CallArg::Ints(list));
}

void CMasterClientManager::SendStartGame() {
  if (CanSend()) Session()->Call("ReceiveStartGame", Target::All);
}

void CMasterClientManager::SendEndGame(int winTeam) {
  if (!CanSend()) return;
  engine::log::Info("Send End Game");
  Session()->Call("ReceiveEndGame", Target::All, CallArg::Ints({winTeam}));
}

void CMasterClientManager::SendFriendBattlePlayerInfo(const std::vector<int>& list) {
  if (CanSend() && !list.empty()) Session()->Call("ReceiveFriendBattlePlayerInfo", Target::Others, CallArg::Ints(list));
}

void CMasterClientManager::SendFriendBattlePlayerName(const std::vector<std::string>& list) {
  if (!CanSend() || list.empty()) return;
  engine::log::Info("SendFriendBattlePlayerName");
  Session()->Call("ReceiveFriendBattlePlayerName", Target::Others, CallArg::Strings(list));
}

// The room's bots pass to the new master with their network objects; each character's own flag
// follows, so the new master's copies judge the bots' hits and the old master's stop.
void CMasterClientManager::OnMasterClientSwitched() {
  rooms::replica::RoomSession* session = Session();
  engine::log::Info(std::string("net: master switched; this device is master: ") +
                    (session && session->IsMasterClient() ? "yes" : "no"));
  if (!session) return;
  std::vector<CCharaController*> charas;
  session->Objects().List(charas);
  // The flag is written both ways, so a bot that left this device is cleared just as one that came
  // is set; a character without a view keeps its flag.
  for (CCharaController* chara : charas)
    if (const auto* view = chara->GetObject().Get<rooms::replica::NetView>()) chara->m_isMine = view->IsMine();
}

// ---- receiving

void CMasterClientManager::RegisterHandlers() {
  On("ReceiveTimeData", {ArgType::Byte}, [this](const ReceivedCall& call) {
    if (!Master(call)) return;
    const int time = call.args[0].Number();
    if (CGameManager* root = Root()) root->ReceivedTime(time);
    Hooks().TimeShown(time);
  });
  On("ReceiveRoomPlayerNumOK", {ArgType::IntArray}, [this](const ReceivedCall& call) { ReceiveRoomPlayerNumOK(call); });
  On("ReceiveRoomPlayerNumOK", {}, [this](const ReceivedCall& call) {
    if (CGameManager* root = Root(); root && Master(call)) root->m_roomPlayerNumOK = true;
  });
  On("ReceivePlayerNum", {ArgType::ByteArray}, [this](const ReceivedCall& call) {
    if (!Master(call)) return;
    CGameManager::m_maxPlayerNum = call.args[0].At(0);
    // The bot number is cut to this device's own limit: with a limit of 4, a received 6 becomes 4.
    CGameManager::m_maxAINum = std::min<int>(call.args[0].At(1), CGameManager::GetMasterDataMaxAINum());
  });
  On("ReceiveTeamMemberIdList", {ArgType::IntArray}, [this](const ReceivedCall& call) {
    CGameManager* root = Root();
    if (!root || !Master(call)) return;
    std::vector<int> ids = call.args[0].Numbers();
    if (!NetReceiveRules::TeamListOk(ids, CGameManager::GetMasterDataMaxPlayerNum())) return void(Refuse(call, "team list"));
    root->m_teamIdListFromMaster = std::move(ids);
  });
  On("ReceiveStartGame", {}, [this](const ReceivedCall& call) {
    CGameManager* root = Root();
    if (!root || !Master(call)) return;
    engine::log::Info("ゲーム開始通知受信！");
    root->m_startGameNot = true;
  });
  On("ReceiveEndGame", {ArgType::IntArray}, [this](const ReceivedCall& call) {
    // The sender is checked before the latch, so a call from another device cannot use up the
    // match's one end; the latch is set ahead of the hook and stays until Init.
    if (!Master(call) || m_endGameStarted) return;
    m_endGameStarted = true;
    m_winTeam = call.args[0].At(0);
    Hooks().EndGame(m_winTeam);
  });
  On("ReceiveFriendBattlePlayerInfo", {ArgType::IntArray}, [this](const ReceivedCall& call) {
    if (Master(call) && Hooks().WaitingRoomShown()) Hooks().FriendRankingReceived(call.args[0].Numbers());
  });
  On("ReceiveFriendBattlePlayerName", {ArgType::StringArray}, [this](const ReceivedCall& call) {
    if (!Master(call)) return;
    if (Hooks().WaitingRoomShown()) Hooks().FriendNamesReceived(call.args[0].Texts());
    engine::log::Info("ReceiveFriendBattlePlayerName");
  });
}

void CMasterClientManager::ReceiveRoomPlayerNumOK(const ReceivedCall& call) {
  if (!Master(call)) return;
  const rooms::protocol::Value& info = call.args[0];
  CGameManager* root = Root();
  if (!root) return;
  root->m_isYureiSystem = info.At(kGhosts) == 1;
  // An array of three values leaves both of these static settings as they were, four set the
  // classic one, five set both.
  if (info.count > kClassic) CPlayerWaitingLayer::s_isClassicBattle = info.At(kClassic) == 1;
  if (info.count > kNoHelmet) CPlayerWaitingLayer::s_isNoHelmentBattle = info.At(kNoHelmet) == 1;
  // A guest of a ten-player room that the master made a two-versus-two follows it; friend
  // rooms keep their own mode.
  const int mode = info.At(kMode);
  // Both modes must be random ones: own mode 0 and a received 1 gives 1, while a friend mode on
  // either side leaves the own mode alone.
  if (mode <= kLastRandomMode && CNetConnectManager::s_selectGameMode <= kLastRandomMode)
    CNetConnectManager::s_selectGameMode = mode;
  root->m_chanceBattleRate = info.At(kChanceRate);
  // Raised last, so that whoever sees the flag finds the settings already in place.
  root->m_roomPlayerNumOK = true;
}

}  // namespace game
