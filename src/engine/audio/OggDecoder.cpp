/*
 * Turns a whole Ogg Vorbis file into 16-bit samples with one stb_vorbis call and copies them into
 * a SoundData; each failure goes through one helper that fills *error and returns nothing.
 */
#include <cstdlib>
#include <limits>

#include "engine/audio/SoundData.h"

// The decoder's implementation lives in this one translation unit.
#include <stb/stb_vorbis.h>

namespace engine {

std::optional<SoundData> DecodeOggVorbis(std::string_view bytes, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<SoundData> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (bytes.empty()) return fail("empty file");
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return fail("file too large");

  int channels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &channels, &rate, &decoded);
  if (frames < 0 || decoded == nullptr) return fail("not an Ogg Vorbis stream");
  if (channels < 1 || channels > 2) {
    // The decoder allocated this buffer with malloc, so this early return has to free it too.
    std::free(decoded);
    return fail("only mono and stereo sounds are supported");
  }

  SoundData out;
  out.channels = channels;
  out.sampleRate = rate;
  // The decoder counts frames per channel: 1000 stereo frames are 2000 shorts.
  out.samples.assign(decoded, decoded + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  std::free(decoded);
  return out;
}

}  // namespace engine
