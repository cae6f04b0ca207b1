#pragma once
// A shield object: the one a shield soldier holds, or one it threw. A raised held shield, or a
// thrown one in flight, stops the enemy arrows and thrown shields it touches, loses points for
// each and breaks at 0. The reflection shield may send an arrow back; the high guard raises a
// short barrier in front of its soldier. Blocking runs on every device for its own copies, but
// only the device that owns the soldier counts a held shield's real points: copies elsewhere
// start far above and break only when the owner's break arrives.
#include <vector>

#include <glm/glm.hpp>

#include "engine/contact/BoxCollider.h"
#include "engine/contact/ContactListener.h"
#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "game/data/CWeaponInfoManager.h"

namespace game {

class CArrow;
class CCharaController;
class CCharaSoldier_shield;

class CShield : public engine::ContactListener {
 public:
  // Models and collider widths, one per kind, in this order.
  static constexpr int kNormalIndex = 0, kHighGuardIndex = 1, kReflectionIndex = 2;

  // The soldier holding or throwing it; the resting place is the shield's place now.
  void Setup(CCharaController& owner);
  // Full points (the weapon table's on the owning device, else the copy's) and back at rest.
  void Init();
  bool IsActive() const;
  // A thrown shield: 99 points and the model and collider width of its kind.
  void SetWeaponMode(CWeaponInfoManager::TYPE_WEAPON type);
  glm::vec3 GetShieldWorldPos() const { return GetObject().Position(); }
  // The break; with the action it shakes and sounds first. Its soldier repairs (a thrown
  // shield's thrower, by its state now).
  void ShieldDestroyAction(bool isAction);
  int GetShieldHP() const { return m_shieldHP; }
  bool IsWeaponMode() const { return m_weaponMode; }

  void OnContactStay(engine::Collider& other) override;

  engine::Ref<CCharaController> m_ownerCharaCon;
  std::vector<engine::Ref<engine::Object>> m_shieldModelArr;
  std::vector<float> m_collisionSizeXArr;
  int m_shieldHP = 0;
  glm::vec3 m_defaultPos{0.0f};
  engine::Ref<CCharaSoldier_shield> m_charaComShield;
  bool m_weaponMode = false;
  engine::Ref<engine::BoxCollider> m_boxColider;
  // The model's own poses for a held shield, as turns from the way it hangs: at rest, and the lean
  // of its face toward the camera when raised (for a soldier facing right; mirrored facing left).
  glm::vec3 m_restTurn{0.0f};
  float m_raisedLean = 0.0f;

 protected:
  void OnCreate() override;

 private:
  bool Guards() const;
  void Block(CArrow& arrow);
  void ReactByKind(CArrow& arrow);
  void TryReflect(CArrow& arrow);
  void RaiseBarrier();
  void StopMissile(CArrow& arrow);
  void BreakWhenSpent();
  bool OwnedHere() const;
};

}  // namespace game
