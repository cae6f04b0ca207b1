#pragma once
// Random picks for presentation, from the root scene's presentation stream (never the match's).
#include <vector>

namespace game::GameUtility {

// An index drawn with chance proportional to its weight; 0 when every weight is 0 or the list is empty.
int GetProbIdx(const std::vector<int>& weights);
// `pickNum` distinct indices of 0 .. allNum - 1, in the order drawn; at most allNum of them.
std::vector<int> GetProbIdx(int allNum, int pickNum);
// 0 or 1.
int GetRandZeroOne();
// -1 or +1.
int GetRandMinus();

}  // namespace game::GameUtility
