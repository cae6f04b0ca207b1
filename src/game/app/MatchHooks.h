#pragma once
// The match's side of the net layer's hooks: each action drained from the received-action queues
// acts on this device's copy of the character it names, and the hits among them are kept for the
// match. Lives on the root and is the scene's hooks while it is there.
#include <vector>

#include "engine/scene/Component.h"
#include "game/net/NetBattleHooks.h"

namespace game {

// One hit as it took effect: who hit whom, for how much, at which second of the match.
struct MatchHit {
  int second = 0;  // counted from the start of play
  int attackerId = 0;
  int hitId = 0;
  int damage = 0;
  bool operator==(const MatchHit&) const = default;
};

// One ghost's dive as it began here: from where this device showed the ghost to the x the dive
// call carries.
struct MatchDive {
  int id = 0;
  float from = 0.0f, to = 0.0f;
};

class MatchHooks : public engine::Component, public NetBattleHooks {
 public:
  // The hits of this match in the order they took effect, the same on every device.
  const std::vector<MatchHit>& Hits() const { return hits_; }
  const std::vector<MatchDive>& Dives() const { return dives_; }

  void Attack(CCharaController& chara, const AttackInfo& info) override;
  void ReflectArrow(CCharaController& chara, const AttackInfo& info) override;
  void ReflectShield(CCharaController& chara, const AttackInfo& info) override;
  void DestroyShield(CCharaController& chara) override;
  void RenewShield(CCharaController& chara) override;
  void SuperAttack(CCharaController& chara, const AttackInfo& info) override;
  void LastAttack(CCharaController& chara, const LastAttackInfo& info) override;
  void Damaged(CCharaController& chara, const DamagedInfo& info) override;
  void StaminaOut(CCharaController& chara, int ghostId) override;
  void ArrowHold(CCharaController& chara) override;
  void GhostDive(const YureiAttackInfo& info) override;
  void GhostReborn(int id) override;
  void GhostHelped(int ghostId, bool red) override;
  void CheerReceived(const OuenInfo& info) override;
  bool QuickMessagesShown() const override;
  void QuickMessageReceived(int senderId, int messageId) override;
  // A room was joined: the hits start afresh with the match.
  void MatchInit(CGameManager& root) override;
  void EndGame(int winTeam) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<MatchHit> hits_;
  std::vector<MatchDive> dives_;
};

}  // namespace game
