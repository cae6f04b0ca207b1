#pragma once
// The battle's calls while this device is in a room: each goes out through the client calls to
// every device of the room, this one included, so every copy of the character acts on it when its
// queues drain. Out of a room they loop back on this device as the local calls do. Lives on the
// root beside the client calls and is the installed calls while it is there.
#include "engine/scene/Component.h"
#include "game/battle/BattleCalls.h"

namespace game {

class CNormalClientManager;

class NetBattleCalls : public engine::Component, public BattleCalls {
 public:
  void SendStartAttack(const AttackInfo& info) override;
  void SendStartSuperAttack(const AttackInfo& info) override;
  void SendDamaged(const DamagedInfo& info) override;
  void SendStaminaOut(const StaminaOutInfo& info) override;
  void SendYureiPower(const YureiPowerInfo& info) override;
  void SendArrowHold(int id) override;
  void SendOuen(const OuenInfo& info) override;
  void SendRebornYurei(int id) override;
  void SendDestroyShield(int id) override;
  void SendRenewShield(int id) override;
  void SendStartYureiAttack(const YureiAttackInfo& info) override;
  bool IsRoomMaster() const override;

 protected:
  void OnCreate() override { Install(this); }
  void OnDestroy() override;

 private:
  // The client calls when this device is in a room; none otherwise.
  CNormalClientManager* Remote() const;
  LocalBattleCalls local_;
};

}  // namespace game
