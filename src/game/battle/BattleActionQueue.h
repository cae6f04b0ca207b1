#pragma once
// Received battle actions, one first-in first-out queue a kind, drained in the fixed step while a
// match is played: about half of each queue's backlog a step, in a fixed order of kinds. Each
// entry is applied to this device's copy of the character it names; a device that already
// applied its own human's action when it was made skips the echo.
#include <deque>

#include "engine/scene/Component.h"
#include "game/battle/BattleRecords.h"

namespace game {

class CCharaController;

class BattleActionQueue : public engine::Component {
 public:
  static constexpr int kReflectedArrow = 9999;
  static constexpr int kReflectedShield = 9998;

  // The root's queue; none before the root has one.
  static BattleActionQueue* instance();

  void Init();
  // One step's drain; the fixed step runs it.
  void Drain();

  std::deque<AttackInfo> m_attackInfoQueue;
  std::deque<AttackInfo> m_supuerInfoQueue;
  std::deque<DamagedInfo> m_damagedInfoQueue;
  std::deque<StaminaOutInfo> m_staminaOut;
  std::deque<int> m_arrowHold;

 protected:
  void OnFixedStep() override { Drain(); }

 private:
  void ApplyAttack(const AttackInfo& info);
  void ApplySuperAttack(const AttackInfo& info);
  void ApplyDamage(const DamagedInfo& info);
  void ApplyStaminaOut(const StaminaOutInfo& info);
  void ApplyArrowHold(int id);
};

}  // namespace game
