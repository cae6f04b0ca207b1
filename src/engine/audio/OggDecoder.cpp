#include <cstdlib>
#include <limits>

#include "engine/audio/SoundData.h"

// The decoder's implementation lives in this one translation unit.
#include <stb/stb_vorbis.h>

namespace engine {

namespace {

std::optional<SoundData> ReadLength(std::string_view bytes) {
  int error = 0;
  stb_vorbis* stream = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &error, nullptr);
  if (!stream) return std::nullopt;
  const stb_vorbis_info info = stb_vorbis_get_info(stream);
  SoundData out;
  out.channels = info.channels;
  out.sampleRate = static_cast<int>(info.sample_rate);
  out.framesWithoutSamples = stb_vorbis_stream_length_in_samples(stream);
  stb_vorbis_close(stream);
  return out;
}

}  // namespace

std::optional<SoundData> DecodeOggVorbis(std::string_view bytes, std::string* error, SoundDecode decode) {
  auto fail = [&](const char* why) -> std::optional<SoundData> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (bytes.empty()) return fail("empty file");
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return fail("file too large");

  if (decode == SoundDecode::LengthOnly) {
    std::optional<SoundData> header = ReadLength(bytes);
    if (!header) return fail("not an Ogg Vorbis stream");
    if (header->channels < 1 || header->channels > 2) return fail("only mono and stereo sounds are supported");
    return header;
  }

  int channels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &channels, &rate, &decoded);
  if (frames < 0 || decoded == nullptr) return fail("not an Ogg Vorbis stream");
  if (channels < 1 || channels > 2) {
    std::free(decoded);
    return fail("only mono and stereo sounds are supported");
  }

  SoundData out;
  out.channels = channels;
  out.sampleRate = rate;
  out.samples.assign(decoded, decoded + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  std::free(decoded);
  return out;
}

}  // namespace engine
