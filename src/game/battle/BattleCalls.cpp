#include "game/battle/BattleCalls.h"

#include <string>

#include "engine/core/Log.h"
#include "game/battle/BattleActionQueue.h"

namespace game {
namespace {

BattleCalls* s_installed = nullptr;

// Hands the record to the root's queue; a device without one (no root yet) drops it.
template <class Queue, class Record>
void LoopBack(Queue BattleActionQueue::*queue, const Record& record) {
  if (BattleActionQueue* q = BattleActionQueue::instance())
    (q->*queue).push_back(record);
  else
    engine::log::Warning("battle call without an action queue: dropped");
}

}  // namespace

BattleCalls& BattleCalls::Current() {
  static LocalBattleCalls local;
  return s_installed ? *s_installed : local;
}

void BattleCalls::Install(BattleCalls* calls) { s_installed = calls; }

void LocalBattleCalls::SendStartAttack(const AttackInfo& info) { LoopBack(&BattleActionQueue::m_attackInfoQueue, info); }
void LocalBattleCalls::SendStartSuperAttack(const AttackInfo& info) { LoopBack(&BattleActionQueue::m_supuerInfoQueue, info); }
void LocalBattleCalls::SendDamaged(const DamagedInfo& info) { LoopBack(&BattleActionQueue::m_damagedInfoQueue, info); }
void LocalBattleCalls::SendStaminaOut(const StaminaOutInfo& info) { LoopBack(&BattleActionQueue::m_staminaOut, info); }
void LocalBattleCalls::SendArrowHold(int id) { LoopBack(&BattleActionQueue::m_arrowHold, id); }
void LocalBattleCalls::SendOuen(const OuenInfo& info) {
  engine::log::Info("cheer for team " + std::to_string(info.teamId) + " from " + std::to_string(info.id));
}
void LocalBattleCalls::SendRebornYurei(int id) { engine::log::Info("ghost back: " + std::to_string(id)); }

}  // namespace game
