#pragma once
// Random picks for presentation, from the root scene's presentation stream (never the match's),
// unless a stream is given.
#include <span>
#include <vector>

#include "engine/core/Random.h"

namespace game::GameUtility {

// An index drawn with chance proportional to its weight; 0 when every weight is 0 or the list is empty.
int GetProbIdx(std::span<const int> weights);
// The same from the given stream: the match's for what the room master decides.
int GetProbIdx(std::span<const int> weights, engine::RandomStream& random);
// `pickNum` distinct indices of 0 .. allNum - 1, in the order drawn; at most allNum of them.
std::vector<int> GetProbIdx(int allNum, int pickNum);
// 0 or 1.
int GetRandZeroOne();
// -1 or +1.
int GetRandMinus();

}  // namespace game::GameUtility
