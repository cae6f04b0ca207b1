#pragma once
// The queues of received actions. A handler turns a call into a record and queues it; every fixed
// step of a match in play takes about half of each queue's backlog off, kind by kind in a fixed
// order, finds the character the record names and applies it to this device's copy. Also the
// list of the room's players' unique ids, for the block list and the result screen.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/net/BoundedQueue.h"
#include "game/net/NetActionRecords.h"

namespace game {

class CCharaController;
class NetBattleHooks;

class CNetworkActionManager : public engine::Component {
 public:
  // Far beyond a match's real traffic between two steps; past it the oldest entries go.
  static constexpr size_t kQueueCapacity = 256;
  // A cheer's power, shared among the cheered team's living members.
  static constexpr int kCheerPowerTenPlayer = 15;
  static constexpr int kCheerPowerTwoOnTwo = 50;

  static CNetworkActionManager* instance();

  // A new match: every queue is emptied, the last attacks too (a last attack kept past its match
  // would fire on whoever has that id in the next). The unique-id list stays.
  void Init();

  BoundedQueue<AttackInfo> m_attackInfoQueue{kQueueCapacity};
  BoundedQueue<YureiAttackInfo> m_yureiAttackInfoQueue{kQueueCapacity};
  BoundedQueue<DamagedInfo> m_damagedInfoQueue{kQueueCapacity};
  BoundedQueue<LastAttackInfo> m_lastAttackInfoQueue{kQueueCapacity};
  BoundedQueue<StaminaOutInfo> m_staminaOut{kQueueCapacity};
  BoundedQueue<YureiPowerInfo> m_yureiPower{kQueueCapacity};
  BoundedQueue<int> m_destroyShield{kQueueCapacity};
  BoundedQueue<int> m_renewShield{kQueueCapacity};
  BoundedQueue<AttackInfo> m_supuerInfoQueue{kQueueCapacity};
  BoundedQueue<int> m_arrowHold{kQueueCapacity};
  BoundedQueue<OuenInfo> m_ouen{kQueueCapacity};

  // (actor number, unique id), one pair per actor; pairs of players who left are dropped.
  std::vector<std::pair<int32_t, int32_t>> m_playersUniqIdList;
  void AddUniqId(int32_t actor, int32_t uniqId);
  void RemoveActor(int32_t actor);

  // Entries dropped from full queues, all kinds together.
  uint64_t DroppedEntries() const;

  // One step's share of every queue; the fixed step runs it while the match is in play.
  void Drain();

 protected:
  void OnCreate() override;
  void OnFixedStep() override;
  void OnDestroy() override;

 private:
  template <class T, class Fn>
  void DrainHalf(BoundedQueue<T>& queue, Fn apply);
  CCharaController* FindChara(int id) const;
  void ApplyAttack(const AttackInfo& info, NetBattleHooks& hooks);
  void ApplyCheer(const OuenInfo& info, NetBattleHooks& hooks);

  static inline engine::Ref<CNetworkActionManager> s_instance;
};

}  // namespace game
