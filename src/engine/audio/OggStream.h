#pragma once
// An Ogg Vorbis file decoded a piece at a time, as it plays, instead of whole when it starts: a
// long track costs only what has been heard so far. Reads the same samples, in the same order, as
// DecodeOggVorbis.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

struct stb_vorbis;

namespace engine {

class OggStream {
 public:
  // Nothing when the bytes are no mono or stereo Ogg Vorbis stream; *error says why.
  static std::unique_ptr<OggStream> Open(std::string bytes, std::string* error = nullptr);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  // The stream's length as its last page states it.
  size_t Frames() const { return frames_; }

  // Decodes up to `frames` frames into `out` (frames x channels, interleaved); returns how many
  // came, 0 at the end.
  size_t Read(int16_t* out, size_t frames);
  // The next Read starts at this frame; false when the stream cannot be sought.
  bool SeekTo(size_t frame);

 private:
  explicit OggStream(std::string bytes) : bytes_(std::move(bytes)) {}

  std::string bytes_;  // the decoder reads from these
  stb_vorbis* decoder_ = nullptr;
  int channels_ = 0;
  int sampleRate_ = 0;
  size_t frames_ = 0;
};

}  // namespace engine
