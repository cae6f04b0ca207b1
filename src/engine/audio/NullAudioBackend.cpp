/*
 * Time is kept by subtraction: Play loads a voice with its buffer's length, Advance takes
 * pitch-scaled seconds off it and stops the voice at zero, and a loop runs until it is stopped.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

SoundBuffer NullAudioBackend::UploadLength(double seconds) {
  const SoundBuffer id = nextBuffer_++;
  lengths_[id] = seconds;
  return id;
}

void NullAudioBackend::Play(int voice, SoundBuffer buffer, bool loop) {
  VoiceState& v = voices_.at(voice);
  auto it = lengths_.find(buffer);
  v.buffer = buffer;
  v.loop = loop;
  // An unknown or released buffer counts as zero seconds, so the voice does not play, though its
  // start is still counted.
  v.remaining = it == lengths_.end() ? 0.0 : it->second;
  v.playing = v.remaining > 0;
  ++v.starts;
}

void NullAudioBackend::Stop(int voice) {
  VoiceState& v = voices_.at(voice);
  v.playing = false;
  v.remaining = 0;
}

void NullAudioBackend::Advance(float seconds) {
  if (paused_) return;
  for (VoiceState& v : voices_) {
    if (!v.playing || v.loop) continue;
    v.remaining -= static_cast<double>(seconds) * v.pitch;
    if (v.remaining <= 0) Stop(static_cast<int>(&v - voices_.data()));
  }
}

int NullAudioBackend::EffectStarts() const {
  int total = 0;
  for (int i = kMusicVoice + 1; i < kVoiceCount; ++i) total += voices_[i].starts;
  return total;
}

}  // namespace engine
