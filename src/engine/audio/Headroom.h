#pragma once
// Keeps the sum of everything sounding under full scale on any device, the browser's too, which
// has no limiter of its own. Each clip carries the loudest sample of every short block; the mix's
// worst case over the next moment is the sum of the blocks each voice is about to play, scaled by
// its gain. When that passes the ceiling the master gain comes down at once, and it goes back up
// gently once there is room again.
#include <vector>

#include "engine/audio/SoundData.h"

namespace engine {

inline constexpr double kPeakBlockSeconds = 0.05;
inline constexpr float kHeadroomCeiling = 0.891f;  // -1 dBFS

// The loudest sample of each block of the clip, 0 .. 1, over all its channels.
std::vector<float> BlockPeaks(const SoundData& sound);

// The loudest block a voice `seconds` into its clip can play within the next `ahead` seconds (and
// the block before, for a device running a little behind). A looped clip wraps; past the end of
// one that is not, 0.
float PeakAhead(const std::vector<float>& peaks, double seconds, double ahead, bool loop);

class HeadroomGuard {
 public:
  // The share of the master gain to use for a mix whose worst case, at the full master gain,
  // is `mixPeak`; `seconds` since the last call sets how far the share may recover.
  float Next(float mixPeak, float seconds);
  float Share() const { return share_; }

 private:
  float share_ = 1.0f;
};

}  // namespace engine
