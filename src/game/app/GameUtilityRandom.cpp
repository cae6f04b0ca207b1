/*
 * Turns a random stream into weighted picks, distinct index picks and coin flips, drawing from
 * CGameManager::LookRandom() unless the caller passes a stream.
 */
#include "game/app/GameUtilityRandom.h"

#include <algorithm>
#include <numeric>

#include "game/app/CGameManager.h"

namespace game::GameUtility {

int GetProbIdx(std::span<const int> weights) { return GetProbIdx(weights, CGameManager::LookRandom()); }

int GetProbIdx(std::span<const int> weights, engine::RandomStream& random) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  // Returns before drawing, so the stream does not advance when there is nothing to choose.
  if (total <= 0) return 0;
  const int r = random.Range(0, total);
  int running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    // With weights {1, 0, 3}, r runs from 0 to 3: 0 gives index 0, and 1 to 3 give index 2. The
    // strict comparison keeps a zero weight from being picked.
    if (running > r) return static_cast<int>(i);
  }
  return 0;
}

// A partial shuffle: each pick swaps a random remaining index to the front.
std::vector<int> GetProbIdx(int allNum, int pickNum) {
  std::vector<int> pool(static_cast<size_t>(std::max(allNum, 0)));
  std::iota(pool.begin(), pool.end(), 0);
  const int picks = std::clamp(pickNum, 0, static_cast<int>(pool.size()));
  engine::RandomStream& random = CGameManager::LookRandom();
  // The range starts at i, so an index may stay where it is and those already picked are not drawn
  // again.
  for (int i = 0; i < picks; ++i) std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(random.Range(i, allNum))]);
  pool.resize(static_cast<size_t>(picks));
  return pool;
}

int GetRandZeroOne() { return CGameManager::LookRandom().Range(0, 2); }

int GetRandMinus() { return GetRandZeroOne() == 0 ? -1 : 1; }

}  // namespace game::GameUtility
