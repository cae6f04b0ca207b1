#pragma once
// The match's side of the net layer's hooks: each action drained from the received-action queues
// acts on this device's copy of the character it names. Lives on the root and is the scene's
// hooks while it is there.
#include "engine/scene/Component.h"
#include "game/net/NetBattleHooks.h"

namespace game {

class MatchHooks : public engine::Component, public NetBattleHooks {
 public:
  void Attack(CCharaController& chara, const AttackInfo& info) override;
  void ReflectArrow(CCharaController& chara, const AttackInfo& info) override;
  void SuperAttack(CCharaController& chara, const AttackInfo& info) override;
  void LastAttack(CCharaController& chara, const LastAttackInfo& info) override;
  void Damaged(CCharaController& chara, const DamagedInfo& info) override;
  void StaminaOut(CCharaController& chara, int ghostId) override;
  void ArrowHold(CCharaController& chara) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace game
