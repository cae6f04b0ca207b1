#include "engine/audio/Headroom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

constexpr float kSampleScale = 1.0f / 32768.0f;
// How fast the master gain comes back after a pile-up: quick enough that the music is not heard
// ducking for long, slow enough not to pump with every shot.
constexpr float kRecoveryDbPerSecond = 20.0f;

}  // namespace

std::vector<float> BlockPeaks(const SoundData& sound) {
  const size_t frames = sound.Frames();
  const auto ch = static_cast<size_t>(sound.channels);
  const auto block = static_cast<size_t>(std::max(1.0, std::round(kPeakBlockSeconds * sound.sampleRate)));
  std::vector<float> peaks((frames + block - 1) / block, 0.0f);
  for (size_t f = 0; f < frames; ++f)
    for (size_t c = 0; c < ch; ++c) {
      const float s = std::abs(static_cast<float>(sound.samples[f * ch + c])) * kSampleScale;
      peaks[f / block] = std::max(peaks[f / block], s);
    }
  return peaks;
}

float PeakAhead(const std::vector<float>& peaks, double seconds, double ahead, bool loop) {
  if (peaks.empty()) return 0.0f;
  const auto count = static_cast<long long>(peaks.size());
  const auto first = static_cast<long long>(std::floor(seconds / kPeakBlockSeconds)) - 1;
  const auto last = static_cast<long long>(std::floor((seconds + ahead) / kPeakBlockSeconds));
  float peak = 0.0f;
  for (long long b = first; b <= last && b < first + count; ++b) {
    long long at = b;
    if (loop) at = ((b % count) + count) % count;
    if (at < 0 || at >= count) continue;
    peak = std::max(peak, peaks[static_cast<size_t>(at)]);
  }
  return peak;
}

float HeadroomGuard::Next(float mixPeak, float seconds) {
  const float room = mixPeak > kHeadroomCeiling ? kHeadroomCeiling / mixPeak : 1.0f;
  const float recovered = share_ * std::pow(10.0f, kRecoveryDbPerSecond * std::max(seconds, 0.0f) / 20.0f);
  share_ = std::min({room, recovered, 1.0f});
  return share_;
}

}  // namespace engine
