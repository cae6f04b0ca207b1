/*
 * Measures how loud clips are, block by block, and turns the expected peak of the mix into a share
 * of the master gain. Peaks come from fully decoded samples or from a stream read only as far as
 * playback looks. PeakAhead searches the blocks a voice is about to reach, and HeadroomGuard
 * lowers its share at once and raises it over time. The guard carries its share from call to call,
 * so each result depends on the one before.
 */
#include "engine/audio/Headroom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// The most negative 16-bit sample, -32768, maps to exactly 1.0 in size.
constexpr float kSampleScale = 1.0f / 32768.0f;
// How fast the master gain comes back after a pile-up: quick enough that the music is not heard
// ducking for long, slow enough not to pump with every shot.
constexpr float kRecoveryDbPerSecond = 20.0f;

// At 44100 Hz a block is 2205 frames. At least 1, since the result is used as a divisor.
size_t BlockFrames(int sampleRate) {
  return static_cast<size_t>(std::max(1.0, std::round(kPeakBlockSeconds * sampleRate)));
}

// Rounds up, so a short tail gets its own block: 5000 frames in blocks of 2205 make 3.
size_t BlockCount(size_t frames, size_t blockFrames) { return (frames + blockFrames - 1) / blockFrames; }

// Raises the peaks of the blocks that `frames` frames from `firstFrame` on fall in; frames past
// the last block are left out.
void AddPeaks(const int16_t* samples, size_t frames, size_t channels, size_t firstFrame, size_t blockFrames,
              std::vector<float>& peaks) {
  for (size_t f = 0; f < frames;) {
    const size_t block = (firstFrame + f) / blockFrames;
    if (block >= peaks.size()) return;
    // Counted from the start of `samples`: with firstFrame 2000 and blocks of 2205, the first
    // block ends after 205 frames and the rest go to the next.
    const size_t blockEnd = std::min(frames, (block + 1) * blockFrames - firstFrame);
    // Starts from the stored peak, so a block read in pieces, or twice like the last one, keeps
    // its maximum.
    float peak = peaks[block];
    for (; f < blockEnd; ++f)
      for (size_t c = 0; c < channels; ++c)
        peak = std::max(peak, std::abs(static_cast<float>(samples[f * channels + c])) * kSampleScale);
    peaks[block] = peak;
  }
}

}  // namespace

std::vector<float> BlockPeaks(const SoundData& sound) {
  const size_t block = BlockFrames(sound.sampleRate);
  std::vector<float> peaks(BlockCount(sound.Frames(), block), 0.0f);
  AddPeaks(sound.samples.data(), sound.Frames(), static_cast<size_t>(sound.channels), 0, block, peaks);
  return peaks;
}

// stream_ is declared before blockFrames_ and so is initialised first; the sample rate is read
// from the member, not the emptied parameter.
ClipPeaks::ClipPeaks(std::unique_ptr<OggStream> stream)
    : stream_(std::move(stream)), blockFrames_(BlockFrames(stream_->SampleRate())) {
  peaks_.assign(BlockCount(stream_->Frames(), blockFrames_), 0.0f);
  chunk_.resize(blockFrames_ * static_cast<size_t>(stream_->Channels()));
  ReadLastBlock();
}

void ClipPeaks::ReadLastBlock() {
  if (peaks_.empty()) return;
  const size_t from = (peaks_.size() - 1) * blockFrames_;
  if (stream_->SeekTo(from)) {
    const size_t got = stream_->Read(chunk_.data(), blockFrames_);
    AddPeaks(chunk_.data(), got, static_cast<size_t>(stream_->Channels()), from, blockFrames_, peaks_);
  }
  // Back to the start, where readFrames_ of 0 says the stream is.
  stream_->SeekTo(0);
}

void ClipPeaks::ReadThrough(size_t block) {
  const auto channels = static_cast<size_t>(stream_->Channels());
  while (stream_ && readFrames_ < (block + 1) * blockFrames_) {
    const size_t got = stream_->Read(chunk_.data(), blockFrames_);
    AddPeaks(chunk_.data(), got, channels, readFrames_, blockFrames_, peaks_);
    readFrames_ += got;
    // A read of 0 frames also ends the stream, so one shorter than it claims cannot keep the loop
    // going.
    if (got == 0 || readFrames_ >= stream_->Frames()) {
      stream_.reset();
      chunk_ = {};
    }
  }
}

float ClipPeaks::Ahead(double seconds, double ahead, bool loop) {
  if (stream_ && !peaks_.empty()) {
    const double last = std::floor((seconds + ahead) / kPeakBlockSeconds);
    // Capped at the last block, since a looping voice's time runs on past the clip's length.
    if (last >= 0) ReadThrough(std::min(static_cast<size_t>(last), peaks_.size() - 1));
  }
  return PeakAhead(peaks_, seconds, ahead, loop);
}

float PeakAhead(const std::vector<float>& peaks, double seconds, double ahead, bool loop) {
  if (peaks.empty()) return 0.0f;
  const auto count = static_cast<long long>(peaks.size());
  const auto first = static_cast<long long>(std::floor(seconds / kPeakBlockSeconds)) - 1;
  const auto last = static_cast<long long>(std::floor((seconds + ahead) / kPeakBlockSeconds));
  float peak = 0.0f;
  // Stops after one full round of the clip, however long the window is.
  for (long long b = first; b <= last && b < first + count; ++b) {
    long long at = b;
    // % keeps the sign in C++: block -1 of 4 gives -1, then 3, the last block. That is how a
    // loop's start sees its end.
    if (loop) at = ((b % count) + count) % count;
    if (at < 0 || at >= count) continue;
    peak = std::max(peak, peaks[static_cast<size_t>(at)]);
  }
  return peak;
}

float HeadroomGuard::Next(float mixPeak, float seconds) {
  const float room = mixPeak > kHeadroomCeiling ? kHeadroomCeiling / mixPeak : 1.0f;
  // 0.1 s allows 2 dB, a factor of about 1.26; 0 s gives a factor of 1, so the share can only hold
  // or fall.
  const float recovered = share_ * std::pow(10.0f, kRecoveryDbPerSecond * std::max(seconds, 0.0f) / 20.0f);
  // A mix peak of 1.782 leaves room for 0.5, taken at once however high the share was.
  share_ = std::min({room, recovered, 1.0f});
  return share_;
}

}  // namespace engine
