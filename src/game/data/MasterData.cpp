/*
 * Looks up a tuning integer by its key's position; a position outside the loaded list logs and
 * gives 0.
 */
#include "game/data/MasterData.h"

#include "engine/core/Log.h"
#include "game/data/CSaveData.h"

namespace game {

int CSaveData::GetMasterData(MASTER_DATA_KEY key) {
  const auto index = static_cast<size_t>(key);
  if (index < s_masterData.size()) return s_masterData[index];
  engine::log::Error("マスターデータサイズおかしい");
  return 0;
}

}  // namespace game
