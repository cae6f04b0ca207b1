#pragma once
// The records a received action becomes: the handler builds one and queues it, the fixed step
// applies it. Plain values with defaults of 0 and false.
#include <array>
#include <string>
#include <vector>

#include "game/data/CWeaponInfoManager.h"

namespace game {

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

// One character's status as exchanged at the match set-up (13 ints on the wire).
struct NetCharaStatus {
  short id = 0;
  int charaType = 0;  // archer 0, shield soldier 1
  int deffence = 0;
  int AILevel = 0;    // -1 for a human
  std::vector<int> avatarIdList;  // body, head, accessory, cap
  int rate = 0;
  int uniqId = 0;     // friend rooms only
  int streakWinsNum = 0;
  CWeaponInfoManager::TYPE_WEAPON equipWeapon = CWeaponInfoManager::ARROW_NORMAL;
  int weaponLevel = 0;
};

}  // namespace game
