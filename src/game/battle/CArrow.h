#pragma once
// A pooled missile in flight: who shot it, for which team, how fast, at which weapon level and
// with which model. Bodies, shields and barriers read these when it touches them. Its flight is
// one tween sequence, killed when something stops it; its enabled flag marks an arrow a shield
// has already blocked. Objects carrying it are tagged "ARROW".
#include <vector>

#include "engine/contact/Collider.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/data/CWeaponInfoManager.h"

namespace game {

class CArrow : public engine::Component {
 public:
  static constexpr const char* kTag = "ARROW";
  static constexpr const char* kTrailName = "Trail";  // the trail's child object

  void KillMoveSeq() { m_moveSeq.Kill(); }
  // Colliders off and the trail hidden: the arrow no longer hits anything.
  void DisableCollider();
  // Colliders on and the trail shown unless the player switched effects off; on reuse.
  void EnableCollider();

  int GetOwnerTeam() const { return m_ownerTeam; }
  void SetOwnerTeam(int team) { m_ownerTeam = team; }
  int GetOwnerId() const { return m_ownerId; }
  void SetOwnerId(int id) { m_ownerId = id; }
  const engine::Sequence& GetMoveSeq() const { return m_moveSeq; }
  void SetMoveSeq(const engine::Sequence& seq) { m_moveSeq = seq; }
  int GetSpeedIntX10() const { return m_speedIntX10; }
  void SetSpeedIntX10(int speed) { m_speedIntX10 = speed; }
  int GetLevel() const { return m_level; }
  void SetLevel(int level) { m_level = level; }
  bool GetIsSuperModeShield() const { return m_isSuperModeShield; }
  void SetIsSuperModeShield(bool isShield) { m_isSuperModeShield = isShield; }
  CWeaponInfoManager::TYPE_WEAPON GetModelType() const { return m_modelType; }
  void SetModelType(CWeaponInfoManager::TYPE_WEAPON type) { m_modelType = type; }

  engine::Ref<engine::Object> m_effect;  // the trail
  int m_ownerTeam = 0;
  int m_ownerId = 0;
  engine::Sequence m_moveSeq;
  int m_speedIntX10 = 0;  // flight time in tenths of a second
  int m_level = 0;
  std::vector<engine::Ref<engine::Collider>> m_colliders;
  bool m_isSuperModeShield = false;
  CWeaponInfoManager::TYPE_WEAPON m_modelType = CWeaponInfoManager::NUM;

 protected:
  void OnCreate() override;
};

}  // namespace game
