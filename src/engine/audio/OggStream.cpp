/*
 * Decodes Ogg Vorbis on demand through stb_vorbis. Open puts the file's bytes and their decoder in
 * one object; Read and SeekTo then move that decoder's single position, so a Read goes on from
 * where the last Read or seek left it.
 */
#include "engine/audio/OggStream.h"

#include <limits>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

std::unique_ptr<OggStream> OggStream::Open(std::string bytes, std::string* error) {
  auto fail = [&](const char* why) -> std::unique_ptr<OggStream> {
    if (error) *error = why;
    return nullptr;
  };
  if (bytes.empty()) return fail("empty file");
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return fail("file too large");
  std::unique_ptr<OggStream> stream(new OggStream(std::move(bytes)));
  // The decoder keeps pointers into the bytes it is given, so it is opened on the object's own
  // string, after the move, and that string must not change while the decoder lives.
  const std::string& held = stream->bytes_;
  int openError = 0;
  stream->decoder_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(held.data()),
                                            static_cast<int>(held.size()), &openError, nullptr);
  if (!stream->decoder_) return fail("not an Ogg Vorbis stream");
  const stb_vorbis_info info = stb_vorbis_get_info(stream->decoder_);
  if (info.channels < 1 || info.channels > 2) return fail("only mono and stereo sounds are supported");
  stream->channels_ = info.channels;
  stream->sampleRate_ = static_cast<int>(info.sample_rate);
  stream->frames_ = stb_vorbis_stream_length_in_samples(stream->decoder_);
  return stream;
}

OggStream::~OggStream() {
  if (decoder_) stb_vorbis_close(decoder_);
}

size_t OggStream::Read(int16_t* out, size_t frames) {
  // The decoder takes its room as an int count of shorts, so a huge request is cut to whole frames
  // that fit, 1073741823 for stereo.
  const size_t most = static_cast<size_t>(std::numeric_limits<int>::max()) / static_cast<size_t>(channels_);
  const int shorts = static_cast<int>((frames < most ? frames : most) * static_cast<size_t>(channels_));
  return static_cast<size_t>(stb_vorbis_get_samples_short_interleaved(decoder_, channels_, out, shorts));
}

bool OggStream::SeekTo(size_t frame) {
  if (frame == 0) return stb_vorbis_seek_start(decoder_) != 0;
  if (frame > std::numeric_limits<unsigned int>::max()) return false;
  return stb_vorbis_seek(decoder_, static_cast<unsigned int>(frame)) != 0;
}

}  // namespace engine
