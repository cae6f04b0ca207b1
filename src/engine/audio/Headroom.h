#pragma once
// Keeps the sum of everything sounding under full scale on any device, the browser's too, which
// has no limiter of its own. Each clip carries the loudest sample of every short block; the mix's
// worst case over the next moment is the sum of the blocks each voice is about to play, scaled by
// its gain. When that passes the ceiling the master gain comes down at once, and it goes back up
// gently once there is room again.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/OggStream.h"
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

// A clip's block peaks: all at once from its decoded samples, or found as the clip plays from a
// stream decoded a block at a time (for a device that never needs the samples themselves). The
// last block is read when the stream opens, since a loop's start looks back at its end; the rest
// come in order, as far as each look ahead reaches, and the stream goes once it is all read.
class ClipPeaks {
 public:
  ClipPeaks() = default;
  explicit ClipPeaks(std::vector<float> peaks) : peaks_(std::move(peaks)) {}
  explicit ClipPeaks(std::unique_ptr<OggStream> stream);

  // PeakAhead over the clip, reading first what it looks at.
  float Ahead(double seconds, double ahead, bool loop);
  // The blocks read so far; all of them once the clip has played through.
  size_t BlocksRead() const { return stream_ ? readFrames_ / blockFrames_ : peaks_.size(); }
  const std::vector<float>& Peaks() const { return peaks_; }

 private:
  void ReadThrough(size_t block);
  void ReadLastBlock();

  std::vector<float> peaks_;
  std::unique_ptr<OggStream> stream_;  // none: every peak is known
  size_t blockFrames_ = 1;
  size_t readFrames_ = 0;
  std::vector<int16_t> chunk_;  // one block of samples
};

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
