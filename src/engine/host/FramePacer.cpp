#include "engine/host/FramePacer.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace engine {
namespace {

// A refresh that comes a little early still runs its frame: display timestamps jitter by a fraction
// of a millisecond, and without slack a 60 Hz screen would alternate between zero and two frames.
constexpr double kSlackFrames = 0.25;

}  // namespace

int FramePacer::FramesDue(double nowSeconds) {
  if (!started_) {
    started_ = true;
    last_ = nowSeconds;
    owed_ = 0;
    return 1;  // the first refresh shows something at once
  }
  const double elapsed = nowSeconds - last_;
  last_ = nowSeconds;
  if (elapsed > 0) owed_ += elapsed;

  int frames = static_cast<int>(std::floor(owed_ / kFrameSeconds + kSlackFrames));
  if (frames > kMaxCatchUpFrames) {
    owed_ = 0;
    return kMaxCatchUpFrames;
  }
  if (frames < 0) frames = 0;
  owed_ -= frames * kFrameSeconds;
  return frames;
}

}  // namespace engine
