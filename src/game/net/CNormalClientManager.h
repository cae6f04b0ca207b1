#pragma once
// The calls any client sends for its own character, and the master for the bots: status,
// attacks, damage, tiredness, shields, holding, cheers, ghosts, quick messages and the unique id.
// Most handlers queue a record for the fixed step; status, ghost return, quick messages and the
// unique id act at once.
#include <vector>

#include "game/net/NetActionRecords.h"
#include "game/net/NetCallComponent.h"

namespace game {

class CNetworkActionManager;

class CNormalClientManager : public NetCallComponent {
 public:
  // A status record needs at least its avatar; the fields after it are read when present.
  static constexpr size_t kMinStatusElements = 9;

  void SendMyStatusData(const std::vector<int>& sendData);
  void SendStartAttack(int myId, int speed, float pos, bool isHoldShot, int weaponType, int additionalVal, int level,
                       bool isToRightAttack);
  void SendStartSuperAttack(int myId, float pos, int speed, int weaponType, int additionalVal, int level);
  void SendStartLastAttack(const LastAttackInfo& info);
  void SendArrowHold(short myId);
  void SendDamaged(int myId, int damage, int remainHP, int attackerId);
  void SendStaminaOut(short myId, short yureiId);
  void SendYureiPower(short myId, short yureiId);
  void SendDestroyShield(short myId);
  void SendRenewShield(short myId);
  void SendOuen(short teamId, short senderId, short isBot);
  void SendStartYureiAttack(int myId, float posX);
  void SendRebornYurei(short senderId);
  // Needs only a connection and a room, in the tutorial too: the message screen is the gate.
  void SendTextMsg(short senderId, short strId);
  // The unique id goes out alone: receivers key it by the actor the service stamped.
  void SendMyUniqId(int netActorId, int myUniqId);

 protected:
  void RegisterHandlers() override;

 private:
  void ReceiveStatusData(const rooms::replica::ReceivedCall& call);
  void ReceiveStartAttack(const rooms::replica::ReceivedCall& call);
  void ReceiveStartSuperAttack(const rooms::replica::ReceivedCall& call);
  void ReceiveUniqId(const rooms::replica::ReceivedCall& call);
  // The acting character's id is that element of the first argument; its sender must own it.
  bool Owned(const rooms::replica::ReceivedCall& call, size_t element);
  // The queues on the same root.
  CNetworkActionManager& Queues() const;
};

}  // namespace game
