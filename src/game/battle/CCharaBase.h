#pragma once
// A character's weapon behaviour. The controller decides when to attack and calls it; the
// behaviour plays the motion, locks movement and attacks for their times and launches its
// missiles. The archer is one; the shield soldier is the other kind a character may be.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/battle/BattleRecords.h"
#include "game/data/CWeaponInfoManager.h"

namespace game {

class CCharaController;

class CCharaBase : public engine::Component {
 public:
  virtual void Init();
  virtual void Attack(int speedX10, float posX, int team, bool isHoldShot, int ownerId,
                      CWeaponInfoManager::TYPE_WEAPON weaponType, int additionalVal, int level, bool isRightAttack) {}
  // Running ends the soldier's own motion (a raised shield comes down).
  virtual void EndAttackMotion() {}
  // The common start of every super attack: its sound, and the gauge emptied.
  virtual void StartSuperAttackStart(float posX, int team, int ownerId, CWeaponInfoManager::TYPE_WEAPON weaponType,
                                     int additionalVal, int level, int speedX10);
  // A last attack has no effect on a character.
  virtual void StartLastAttackStart(const LastAttackInfo& info) {}
  // A shield soldier's raised shield stops hits to its body.
  virtual bool IsShielding() const { return false; }
  virtual void StopShielding() {}
  // The soldier stands in a pose of its own (a raised shield, a repair) that standing still keeps.
  virtual bool HoldsOwnPose() const { return false; }
  // The character has died: what the soldier holds goes away.
  virtual void Die() {}

  engine::Ref<CCharaController> m_charaCon;
  bool m_cannotForceRot = false;       // a recoil moves the character: movement does not turn it
  bool m_isCanNotChangeMotion = false;  // the soldier's own motion runs
  float TIME_NO_PRESS = 0.0f;           // seconds without input before an automatic attack

 protected:
  void OnCreate() override { Init(); }
  CCharaController& Controller() const;
};

}  // namespace game
