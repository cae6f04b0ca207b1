#pragma once
// The records a received action becomes (the battle's own, in BattleRecords.h) and the status
// record of the match set-up: the handler builds one and queues it, the fixed step applies it.
#include <string>
#include <vector>

#include "game/battle/BattleRecords.h"
#include "game/data/CWeaponInfoManager.h"

namespace game {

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
