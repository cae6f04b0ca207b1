#pragma once
// Where the net layer hands over to the match, the characters and the match screens: the actions
// drained from the queues and what the match-control calls start. The match installs its own as
// the scene's service. Unless overridden, a joined room starts the root's match, the waiting
// room's hooks reach the scene's waiting room (when it has one) and every other hook does nothing.
#include <string>
#include <vector>

#include "game/net/NetActionRecords.h"

namespace engine {
class Scene;
}

namespace game {

class CCharaController;
class CGameManager;

class NetBattleHooks {
 public:
  virtual ~NetBattleHooks() = default;

  // ---- actions from the queues, on this device's copy of the character
  virtual void Attack(CCharaController&, const AttackInfo&) {}
  virtual void ReflectArrow(CCharaController&, const AttackInfo&) {}   // additional value 9999
  virtual void ReflectShield(CCharaController&, const AttackInfo&) {}  // additional value 9998
  virtual void SuperAttack(CCharaController&, const AttackInfo&) {}
  virtual void LastAttack(CCharaController&, const LastAttackInfo&) {}
  virtual void Damaged(CCharaController&, const DamagedInfo&) {}
  virtual void StaminaOut(CCharaController&, int ghostId) {}  // -1: no ghost
  virtual void DestroyShield(CCharaController&) {}
  virtual void RenewShield(CCharaController&) {}
  virtual void ArrowHold(CCharaController&) {}  // the copy shows the hold
  virtual void GhostDive(const YureiAttackInfo&) {}
  virtual void CheerReceived(const OuenInfo&) {}  // credits the sender's contribution
  // A ghost helped: a red one gave power, a blue one tired somebody.
  virtual void GhostHelped(int ghostId, bool red) {}

  // ---- the match and its screens
  // A room was joined: the match starts afresh on the root.
  virtual void MatchInit(CGameManager& root);
  // Connecting started: one player of roomSize, no friend-room message, no start button.
  virtual void WaitingRoomOpened(int roomSize);
  virtual void FriendRoomMessage(const std::string& roomName, int textId);
  virtual void EndGame(int winTeam) {}
  virtual void TimeShown(int seconds) {}
  virtual void CharaStatusReceived(const NetCharaStatus&) {}
  virtual void GhostReborn(int id) {}
  virtual bool WaitingRoomShown() const;
  virtual void FriendRankingReceived(const std::vector<int>& rows);
  virtual void FriendNamesReceived(const std::vector<std::string>& names);
  virtual bool QuickMessagesShown() const { return false; }
  virtual void QuickMessageReceived(int senderId, int messageId) {}

  // The scene's hooks, or ones that do nothing.
  static NetBattleHooks& Of(const engine::Scene* scene);
};

}  // namespace game
