#pragma once
// The shield soldier. Its attack raises the held shield, which blocks enemy arrows until the
// soldier runs; a broken shield is repaired while the soldier stands (a hammer swings over it)
// and renewed at full strength; its super attack throws a shield across the centre line, and
// the held one breaks for it. It never holds, and attacks as soon as it stops. Sources:
// CCharaSoldier_shield.cpp (raise, repair, renewal), ShieldThrow.cpp (the throw and its flight).
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/battle/CCharaBase.h"

namespace game {

class CShield;

// The hammer that swings over a soldier repairing its shield. It sits on the mark's own object.
class CHanmerMark : public engine::Component {
 public:
  static constexpr float kPause = 0.5f, kDown = 0.2f, kUp = 0.3f;
  static constexpr glm::vec3 kSwing{90.0f, 0.0f, 0.0f};

  // Shown and swinging, over and over, until stopped.
  void StartHanmerAnim();
  void StopAnim();
  bool IsSwinging() const { return seq.IsActive(); }

  engine::Sequence seq;
};

class CCharaSoldier_shield : public CCharaBase {
 public:
  static constexpr float SPEED_CHARA_WITH_SHIELD = 3.0f;
  static constexpr float SPEED_CHARA_NO_SHIELD = 4.0f;
  static constexpr float kRaiseSeconds = 0.2f;
  static constexpr float kMotionLock = 0.5f;
  static constexpr float kThrowLock = 0.8f;
  static constexpr float kLowerSeconds = 0.2f;

  CCharaSoldier_shield() { TIME_NO_PRESS = 0.0f; }

  void Init() override;
  // Raises the shield when it is whole, else starts the repair. The arguments are not read.
  void Attack(int speedX10, float posX, int team, bool isHoldShot, int ownerId, CWeaponInfoManager::TYPE_WEAPON weaponType,
              int additionalVal, int level, bool isRightAttack) override;
  // Running lowers the shield and pauses the repair; the progress stays.
  void EndAttackMotion() override;
  void StartSuperAttackStart(float posX, int team, int ownerId, CWeaponInfoManager::TYPE_WEAPON weaponType, int additionalVal,
                             int level, int speedX10) override;
  bool IsShielding() const override { return m_isShielding; }
  void StopShielding() override { m_isShielding = false; }
  bool HoldsOwnPose() const override { return m_isShielding || m_isFixing; }
  bool IsFixing() const { return m_isFixing; }
  // A dead soldier's shield is hidden and its repair stops; the body stands on its standing set.
  void Die() override;

  // The held shield, and its resting pose as it is now.
  void SetShield(CShield& shield);
  CShield* Shield() const { return m_shield.TryGet(); }
  // Back at full strength: also what a copy does when the owner's renewal arrives. Every
  // character but the own one raises it again at once.
  void RenewShield();
  // A shield thrown from posX, landing 9.5 toward the enemy; also the launch of a thrown shield
  // that a reflection shield sends back (additionalVal 9998), which starts without the drop.
  void CreateShieldAndShot(int team, int ownerId, float posX, int additionalVal, int level, float flightSeconds,
                           CWeaponInfoManager::TYPE_WEAPON modelType);

  float SPEED_FIX = 20.0f;  // repair progress a second
  engine::Ref<CShield> m_shield;
  glm::vec3 m_shieldUpPos{0.0f}, m_shieldUpRot{0.0f};
  engine::Ref<CHanmerMark> m_reparingMark;
  glm::vec3 m_shieldDefaultPos{0.0f}, m_shieldDefaultRot{0.0f};
  bool m_isShielding = false;
  float m_fixRate = 0.0f;  // 0..100
  bool m_isFixing = false;

 protected:
  void OnFixedStep() override;

 private:
  engine::Routine ShieldUpCol();
  engine::Routine FixShieldCol();
  engine::Routine ThrowShieldCol(float posX, int team, int ownerId, int additionalVal, float flightSeconds);
  void StopHammer();
  engine::RoutineHandle m_attackCol;
};

}  // namespace game
