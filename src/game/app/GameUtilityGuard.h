#pragma once
// The double-tap guard. A costly button (a reward video, a gacha draw, a message) asks whether its
// key is free; when it acts, it locks the key for a while, and one key may guard several buttons.
//
//   if (!GameUtility::CanPushBtn(kGachaKey)) return;
//   CGameManager::instance->StartRoutine(GameUtility::BtnGardCol(kGachaKey, kGachaLockSeconds));
//
// Each lock keeps its end on the root scene's unscaled clock, so a lock ends on time even when
// the routine that made it stops early with its host, and a hit stop never stretches it.
#include <string>
#include <unordered_map>

#include "engine/routine/Routine.h"

namespace game::GameUtility {

// The keys locked now, with the unscaled scene time at which each unlocks.
inline std::unordered_map<std::string, double> s_cannotBtnName;

// True when the key is not locked.
bool CanPushBtn(const std::string& key);
// Locks the key for `time` seconds; when it is locked already, the earlier lock keeps its own end.
engine::Routine BtnGardCol(std::string key, float time);
// Unlocks the key at once.
void RemoveBtnGardKey(const std::string& key);

}  // namespace game::GameUtility
