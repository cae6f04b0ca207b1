#pragma once
// The shields' numbers: hit points, what a block costs, how fast a broken shield is repaired,
// the reflection shield's chance and the speed of what it sends back, the high guard's barrier
// life and a thrown shield's flight. Each comes from the weapon table or the master data.
#include "game/data/CWeaponInfoManager.h"

namespace game::shield_rules {

using W = CWeaponInfoManager;

inline constexpr int kCopyHp = 999;       // a copy on another device breaks only by message
inline constexpr int kThrownHp = 99;      // a thrown shield stops what meets it on its way
inline constexpr int kArrowCost = 1;
inline constexpr int kThrownShieldCost = 3;
inline constexpr float kFullRepair = 100.0f;
inline constexpr int kMinReflectedX10 = 9;  // the fastest a reflected missile flies, in tenths
inline constexpr int kSuperFlightX10 = 20;  // the super button's flight value

// Hit points of a held shield on the device that owns its soldier.
int HeldHp(W::TYPE_WEAPON type);
// Points a block costs: a thrown shield weighs more than an arrow.
inline int BlockCost(bool isThrownShield) { return isThrownShield ? kThrownShieldCost : kArrowCost; }
// Repair progress a second while standing (to 100).
float RepairPerSecond(W::TYPE_WEAPON type);
// A reflection shield of the level throws back on a draw of 0..99 up to ten times its level.
inline bool ReflectSucceeds(int draw, int level) { return draw <= 10 * level; }
// The flight value (tenths of a second) of what a reflection shield of the level sends back.
int ReflectedFlightX10(int speedX10, int level);
// Seconds a high guard's barrier stands.
float BarrierSeconds(int level);
// A thrown shield's flight: the given seconds, or by the match's arrow speed for the super button.
float ThrownFlightSeconds(float seconds, int arrowSpeed);

}  // namespace game::shield_rules
