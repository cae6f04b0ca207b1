#pragma once
// The sound device as the audio system sees it: a fixed set of voices that each play one buffer.
// Voice 0 is the music; the others are a pool for overlapping effects. OpenAL implements it on the
// desktop and in the browser; the null device stands in where no sound can be played, and in tests;
// the mixdown records a headless run to a file.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/SoundData.h"

namespace engine {

using SoundBuffer = uint32_t;  // 0: none
inline constexpr SoundBuffer kNoBuffer = 0;

inline constexpr int kMusicVoice = 0;
inline constexpr int kEffectVoices = 8;  // effects that can sound at once
inline constexpr int kVoiceCount = 1 + kEffectVoices;

// A looped clip starts from silence without a step: it enters through its own last moments, this
// long, faded in from nothing, and so reaches its first sample already at full level. The loop's
// end runs into its start without a gap, so the entry is heard as the track's start.
inline constexpr double kLoopEntrySeconds = 0.005;

// A mono clip's share on each side of the desktop device's stereo output (measured there: -4.5 dB).
inline constexpr float kDesktopMonoShare = 0.5957f;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view Name() const = 0;

  // Buffers hold decoded sound on the device. Upload returns kNoBuffer when the device refuses it.
  virtual SoundBuffer Upload(const SoundData& sound) = 0;
  virtual void Release(SoundBuffer buffer) = 0;
  // A device that only keeps time (the silent one) needs a clip's length, never its samples: it
  // takes the length here, and the clip is never decoded whole for it. Others return kNoBuffer.
  virtual SoundBuffer UploadLength(double seconds) { return kNoBuffer; }
  virtual bool KeepsTimeOnly() const { return false; }
  // The clip's resource name, for a device that reports what it plays.
  virtual void NameBuffer(SoundBuffer buffer, std::string_view name) {}

  // Voices are 0 .. kVoiceCount - 1. Play restarts the voice from the buffer's start (a loop
  // through its entry, above).
  virtual void Play(int voice, SoundBuffer buffer, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetGain(int voice, float gain) = 0;
  virtual void SetPitch(int voice, float pitch) = 0;
  virtual bool IsPlaying(int voice) const = 0;

  // One gain over everything heard.
  virtual void SetMasterGain(float gain) = 0;
  // How much of a mono clip's sample reaches each side of the output at most.
  virtual float MonoShare() const { return 1.0f; }

  // Holds every voice where it is (the game is paused: minimised, or a hidden page), and lets
  // the held ones go on.
  virtual void SetPaused(bool paused) {}

  // Called once a frame with the frame's unscaled seconds. A real device plays by its own clock;
  // the null device plays by this one, so tests see sounds end.
  virtual void Advance(float seconds) {}
};

}  // namespace engine
