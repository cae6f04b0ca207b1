/*
 * Picks the object that battle sends go through and supplies the fallback used when none is
 * installed. The fallback's sends mostly end in LoopBack, which puts the record on one of
 * CNetworkActionManager's queues and applies nothing itself. A ghost's return is the exception: it
 * goes straight to the scene's NetBattleHooks.
 */
#include "game/battle/BattleCalls.h"

#include <string>

#include "engine/core/Log.h"
#include "game/app/CGameManager.h"
#include "game/net/CNetworkActionManager.h"
#include "game/net/NetBattleHooks.h"

namespace game {
namespace {

// Not owned: whoever installed the calls must install others, or null, before destroying them.
BattleCalls* s_installed = nullptr;

// Hands the record to the root's queues; a device without them (no root yet) drops it.
template <class Queue, class Record>
void LoopBack(Queue CNetworkActionManager::*queue, const Record& record) {
  // The member pointer names the queue, so one template serves queues of different record types.
  if (CNetworkActionManager* queues = CNetworkActionManager::instance())
    (queues->*queue).Enqueue(record);
  else
    engine::log::Warning("battle call without the action queues: dropped");
}

}  // namespace

// The choice is made on each call, so an Install takes effect from the next send. A reference kept
// from earlier still points at the old calls.
BattleCalls& BattleCalls::Current() {
  static LocalBattleCalls local;
  return s_installed ? *s_installed : local;
}

void BattleCalls::Install(BattleCalls* calls) { s_installed = calls; }

void LocalBattleCalls::SendStartAttack(const AttackInfo& info) { LoopBack(&CNetworkActionManager::m_attackInfoQueue, info); }
void LocalBattleCalls::SendStartSuperAttack(const AttackInfo& info) {
  LoopBack(&CNetworkActionManager::m_supuerInfoQueue, info);
}
void LocalBattleCalls::SendDamaged(const DamagedInfo& info) { LoopBack(&CNetworkActionManager::m_damagedInfoQueue, info); }
void LocalBattleCalls::SendStaminaOut(const StaminaOutInfo& info) { LoopBack(&CNetworkActionManager::m_staminaOut, info); }
void LocalBattleCalls::SendYureiPower(const YureiPowerInfo& info) { LoopBack(&CNetworkActionManager::m_yureiPower, info); }
void LocalBattleCalls::SendArrowHold(int id) { LoopBack(&CNetworkActionManager::m_arrowHold, id); }
void LocalBattleCalls::SendOuen(const OuenInfo& info) { LoopBack(&CNetworkActionManager::m_ouen, info); }
void LocalBattleCalls::SendDestroyShield(int id) { LoopBack(&CNetworkActionManager::m_destroyShield, id); }
void LocalBattleCalls::SendRenewShield(int id) { LoopBack(&CNetworkActionManager::m_renewShield, id); }
void LocalBattleCalls::SendRebornYurei(int id) {
  engine::log::Info("ghost back: " + std::to_string(id));
  // The hooks are found through the root's scene, so a root that is not in a scene has to be ruled
  // out first. In that case the return is logged and nothing more.
  if (CGameManager* root = CGameManager::instance; root && root->GetObject().InScene())
    NetBattleHooks::Of(root->GetObject().GetScene()).GhostReborn(id);
}
void LocalBattleCalls::SendStartYureiAttack(const YureiAttackInfo& info) {
  LoopBack(&CNetworkActionManager::m_yureiAttackInfoQueue, info);
}

}  // namespace game
