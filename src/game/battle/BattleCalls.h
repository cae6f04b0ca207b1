#pragma once
// What the battle sends to every device: shots, super attacks, damage, tiredness, holds, cheers,
// ghosts' dives and ghosts coming back.
// Every send goes through the current calls; without a network the local calls loop each one
// back through this device's received-action queues, which the fixed step drains, just as a call
// to all comes back to its sender.
#include "game/battle/BattleRecords.h"

namespace game {

class BattleCalls {
 public:
  virtual ~BattleCalls() = default;

  virtual void SendStartAttack(const AttackInfo& info) = 0;
  virtual void SendStartSuperAttack(const AttackInfo& info) = 0;
  virtual void SendDamaged(const DamagedInfo& info) = 0;
  virtual void SendStaminaOut(const StaminaOutInfo& info) = 0;
  virtual void SendYureiPower(const YureiPowerInfo& info) = 0;
  virtual void SendArrowHold(int id) = 0;
  virtual void SendOuen(const OuenInfo& info) = 0;
  virtual void SendRebornYurei(int id) = 0;
  // A held shield broke or was renewed on the device that owns its soldier.
  virtual void SendDestroyShield(int id) = 0;
  virtual void SendRenewShield(int id) = 0;
  virtual void SendStartYureiAttack(const YureiAttackInfo& info) = 0;
  // This device plays the bots and decides the match-wide events. Alone, it always does.
  virtual bool IsRoomMaster() const { return true; }

  // The calls in use: the installed ones, else the local loop-back.
  static BattleCalls& Current();
  // Installs calls (none: back to the local loop-back). The caller keeps them alive meanwhile.
  static void Install(BattleCalls* calls);
};

// Loops every send back through the root's received-action queues.
class LocalBattleCalls final : public BattleCalls {
 public:
  void SendStartAttack(const AttackInfo& info) override;
  void SendStartSuperAttack(const AttackInfo& info) override;
  void SendDamaged(const DamagedInfo& info) override;
  void SendStaminaOut(const StaminaOutInfo& info) override;
  void SendYureiPower(const YureiPowerInfo& info) override;
  void SendArrowHold(int id) override;
  void SendOuen(const OuenInfo& info) override;
  // A ghost's return acts at once where it arrives.
  void SendRebornYurei(int id) override;
  void SendDestroyShield(int id) override;
  void SendRenewShield(int id) override;
  void SendStartYureiAttack(const YureiAttackInfo& info) override;
};

}  // namespace game
