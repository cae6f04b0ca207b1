#pragma once
// One record for each action a character sends to every device. A device applies a received
// action from its queue in a later fixed step, never where it arrives.
#include <array>

#include "game/data/CWeaponInfoManager.h"

namespace game {

// Additional values of a shot that marks what a reflection shield threw back.
constexpr int kReflectedArrow = 9999;
constexpr int kReflectedShield = 9998;

// A shot, or a super attack.
struct AttackInfo {
  int id = 0;          // character id
  int arrowSpeed = 0;  // flight time in tenths of a second
  float pos = 0.0f;    // x, local to the characters' parent
  int isHoldShot = 0;  // 1: a hold shot
  CWeaponInfoManager::TYPE_WEAPON _weaponType = CWeaponInfoManager::ARROW_NORMAL;
  int _additionalVal = 0;
  int _level = 0;  // weapon level
  bool isToRightAttack = false;
};

struct YureiAttackInfo {
  int id = 0;  // the ghost's character's id
  float posX = 0.0f;
};

struct DamagedInfo {
  int id = 0;  // the hit character
  int damage = 0;
  int remainHP = 0;
  int attackerId = 0;
  // The match second shown when the call arrived. Calls arrive in one order on every device, so
  // this is the same everywhere, where the step that applies the damage is not.
  int shownSecond = 0;
};

struct LastAttackInfo {
  int id = 0;
  int arrowSpeed = 0;
  float pos = 0.0f;
  int lastAttackId = 0;
  int level = 0;
};

struct OuenInfo {
  int teamId = 0;  // the cheered team
  int id = 0;      // the sending character
  bool isBot = false;
};

// {character id, ghost id or -1}
using StaminaOutInfo = std::array<short, 2>;
// A red ghost's touch: the touched character's id, the ghost's id.
using YureiPowerInfo = std::array<short, 2>;

}  // namespace game
