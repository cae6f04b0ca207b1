#pragma once
// The high guard's barrier: a short wall in front of its soldier that stops every enemy arrow
// reaching it while it stands. It has no points; its life is set when it is raised, and then it
// shrinks away and waits in the pool.
#include "engine/contact/ContactListener.h"
#include "engine/core/Handle.h"

namespace game {

class CCharaController;

class CDeffenceArrow : public engine::ContactListener {
 public:
  static constexpr const char* kPath = "Prefab/Weapon/HighShieldObj";
  static constexpr float kShrinkSeconds = 0.2f;

  // Stands for the seconds, then shrinks to nothing (kept for reuse).
  void StartLiving(float seconds);
  CCharaController* GetOwnerCharaCon() const { return m_ownerCharaCon.TryGet(); }
  void SetOwnerCharaCon(CCharaController& owner);

  void OnContactEnter(engine::Collider& other) override;

  engine::Ref<CCharaController> m_ownerCharaCon;
};

}  // namespace game
