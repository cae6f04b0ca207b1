#pragma once
// The archer: four bows. The normal bow; the big bow, whose arrows grow with its level; the power
// bow, whose hold shot flies faster the longer it was charged; and the step bow, whose plain
// attack is a dodge roll and whose hold shot alone shoots. Sources: CCharaSoldier_archer.cpp
// (set-up, the shot, the roll), ArcherVolley.cpp (the super volley), ArcherLaunch.cpp (one
// arrow's launch and flight).
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/battle/CCharaBase.h"

namespace game {

class CCharaSoldier_archer : public CCharaBase {
 public:
  static constexpr float kArcherNoPress = 0.2f;
  static constexpr float kShotCooldown = 1.0f;
  static constexpr float kShortestStepCooldown = 0.2f;
  static constexpr float kRollSeconds = 0.3f;
  static constexpr float kRollDistance = 2.0f;
  static constexpr float kLaunchPause = 0.2f;
  static constexpr float kBaseRange = 9.6f;
  static constexpr float kRangeByMargin = 0.07f;
  static constexpr int kSuperVolleyCode = 777;

  void Init() override;
  void Attack(int speedX10, float posX, int team, bool isHoldShot, int ownerId, CWeaponInfoManager::TYPE_WEAPON weaponType,
              int additionalVal, int level, bool isRightAttack) override;
  void StartSuperAttackStart(float posX, int team, int ownerId, CWeaponInfoManager::TYPE_WEAPON weaponType, int additionalVal,
                             int level, int speedX10) override;

  // Launches one arrow from posX, landing 9.6 + 0.07 x posMargine further toward the enemy.
  void CreateArrowAndShot(float posX, int team, float flightSeconds, int ownerId, int posMargine,
                          CWeaponInfoManager::TYPE_WEAPON weaponType, int additionalVal, int level);
  // The power bow's charged flight: faster by the charge and the level.
  static float PowerBowFlight(int additionalVal, int level, int arrowSpeedLevel);
  // A world point's x in the characters' parent, where every launch x lives. A reflection
  // shield finds where it met an arrow in world space and sends this.
  static float ArenaLocalX(const glm::vec3& world);
  // Where an arrow of the margin lands: toward -x for team 0, +x for team 1.
  static float LandingX(float posX, int shooterTeam, int posMargine);

  float TIME_CAN_NOT_MOVE = 0.5f;
  float TIME_CAN_NOT_MOVE_HOLD = 0.5f;
  float TIME_FOR_SHOT_BY_ONE_LEVEL_STEP = 0.05f;
  float MARGINE_STEP = 0.5f;

 private:
  engine::Routine StartAttackCol(int speedX10, float posX, int team, bool isHoldShot, int ownerId,
                                 CWeaponInfoManager::TYPE_WEAPON weaponType, int additionalVal, int level);
  engine::Routine StepAttackCol(bool isRight, int level);
  engine::Routine StartSuperAttackStartCol(float posX, int team, int ownerId, CWeaponInfoManager::TYPE_WEAPON weaponType,
                                           int additionalVal, int level);
  void Recoil(int times, float firstPause);
  float RollTargetX(bool isRight) const;
};

}  // namespace game
