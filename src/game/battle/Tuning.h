#pragma once
// Master values as the battle reads them: whole numbers scaled down by a divisor (most are
// hundredths), as single-precision floats.
#include "game/data/CSaveData.h"
#include "game/data/MasterData.h"

namespace game::tuning {

inline constexpr float kTenths = 10.0f;
inline constexpr float kHundredths = 100.0f;
inline constexpr float kThousandths = 1000.0f;

inline int Value(MASTER_DATA_KEY key) { return CSaveData::GetMasterData(key); }
inline float Scaled(MASTER_DATA_KEY key, float divisor) { return static_cast<float>(Value(key)) / divisor; }

}  // namespace game::tuning
