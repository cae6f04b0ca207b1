#pragma once
// Numbers that count up in a label, and the floating gold with its flying icons.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/render/ui/Label.h"
#include "engine/routine/Routine.h"

namespace game::GameUtility {

inline constexpr const char* kGoldIconPath = "Prefab/UI/IconGold";
inline constexpr int kMaxGoldIcons = 8;
inline constexpr int kGoldPerIcon = 30;

// After `startDelay`, cntNum steps of 0.05 s from startNum by whole steps, then endNum.
engine::Routine CountUpNumTextCol(int startNum, int endNum, engine::Ref<engine::Label> text, int cntNum, float startDelay);
// On the root: after `delay`, ten values 0.1 s apart from `from`, each after `pref`, then `to`.
void UpdateNumText(int from, int to, const engine::Ref<engine::Label>& text, float delay, std::string pref);
// The gold number floats up where the world point shows, a copy of the root's m_coinText, with its
// sound and icons flying to the root's gold counter; the gold is added (and saved) when realAdd.
void AddAndShowCoinText(int coinNum, const glm::vec3& worldPos, int seType = 0, bool realAdd = true);
// Up to eight icons from the start point to the root's gold counter.
engine::Routine GemsGoAnim(int num, std::string resPath, glm::vec3 startMargine);
// How many icons a gain of gold sends.
inline int GoldIconCount(int coinNum) { return coinNum / kGoldPerIcon + 1; }

}  // namespace game::GameUtility
