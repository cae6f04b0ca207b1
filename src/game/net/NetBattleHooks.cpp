/*
 * Finds the scene's hooks and gives the waiting-room hooks their default behaviour. Set-up and
 * friend-room messages go to the layer that CPlayerWaitingLayer::Of() finds, while rankings and
 * names go to the one Shown() finds. A call whose lookup returns null is dropped and not kept for
 * later.
 */
#include "game/net/NetBattleHooks.h"

#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"
#include "game/data/CSaveData.h"
#include "game/screens/CPlayerWaitingLayer.h"

namespace game {

// The fallback is one static object shared by all callers, so the returned reference needs no null
// check and stays valid. A null scene and a scene without the service both end there.
NetBattleHooks& NetBattleHooks::Of(const engine::Scene* scene) {
  static NetBattleHooks none;
  NetBattleHooks* hooks = scene ? scene->GetService<NetBattleHooks>() : nullptr;
  return hooks ? *hooks : none;
}

void NetBattleHooks::MatchInit(CGameManager& root) { root.Init(); }

void NetBattleHooks::WaitingRoomOpened(int roomSize) {
  CPlayerWaitingLayer* waiting = CPlayerWaitingLayer::Of();
  if (!waiting) return;
  waiting->SetPlayerNumText(1, roomSize);
  waiting->SetFrindBtlMsg("", "");
  waiting->SetFrindBtlStartBtn(false);
}

void NetBattleHooks::FriendRoomMessage(const std::string& roomName, int textId) {
  if (CPlayerWaitingLayer* waiting = CPlayerWaitingLayer::Of())
    waiting->SetFrindBtlMsg(roomName, CSaveData::s_textTable.GetTextData(textId));
}

bool NetBattleHooks::WaitingRoomShown() const { return CPlayerWaitingLayer::Shown() != nullptr; }

void NetBattleHooks::FriendRankingReceived(const std::vector<int>& rows) {
  if (CPlayerWaitingLayer* waiting = CPlayerWaitingLayer::Shown()) waiting->ShowFriendBtlRankingText(rows);
}

void NetBattleHooks::FriendNamesReceived(const std::vector<std::string>& names) {
  if (CPlayerWaitingLayer* waiting = CPlayerWaitingLayer::Shown()) waiting->SetPlayerNameList(names);
}

}  // namespace game
