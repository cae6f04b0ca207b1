#pragma once
// Decoded sound: interleaved 16-bit samples, as the device takes them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SoundData {
  int channels = 0;
  int sampleRate = 0;
  std::vector<int16_t> samples;  // frames x channels, interleaved

  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

// Decodes a whole Ogg Vorbis file held in memory. On failure returns nothing and says why in *error.
std::optional<SoundData> DecodeOggVorbis(std::string_view bytes, std::string* error = nullptr);

}  // namespace engine
