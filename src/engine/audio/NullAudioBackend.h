#pragma once
// A silent device that keeps time: voices play for their buffer's length (scaled by pitch) as the
// frame loop advances it. Used where no device opens, and by tests, which read its state.
#include <array>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  struct VoiceState {
    SoundBuffer buffer = kNoBuffer;
    bool playing = false;
    bool loop = false;
    float gain = 1.0f;
    float pitch = 1.0f;
    double remaining = 0;  // seconds of sound left to play
    int starts = 0;
  };

  std::string_view Name() const override { return "null"; }
  SoundBuffer Upload(const SoundData& sound) override { return UploadLength(sound.Seconds()); }
  SoundBuffer UploadLength(double seconds) override;
  bool KeepsTimeOnly() const override { return true; }
  void Release(SoundBuffer buffer) override { lengths_.erase(buffer); }
  void Play(int voice, SoundBuffer buffer, bool loop) override;
  void Stop(int voice) override;
  void SetGain(int voice, float gain) override { voices_.at(voice).gain = gain; }
  void SetPitch(int voice, float pitch) override { voices_.at(voice).pitch = pitch; }
  bool IsPlaying(int voice) const override { return voices_.at(voice).playing; }
  void SetMasterGain(float gain) override { masterGain_ = gain; }
  void Advance(float seconds) override;
  void SetPaused(bool paused) override { paused_ = paused; }

  const VoiceState& Voice(int voice) const { return voices_.at(voice); }
  float MasterGain() const { return masterGain_; }
  size_t BufferCount() const { return lengths_.size(); }
  // Starts on the effect voices since the device opened.
  int EffectStarts() const;

 private:
  std::array<VoiceState, kVoiceCount> voices_{};
  std::unordered_map<SoundBuffer, double> lengths_;  // seconds per buffer
  SoundBuffer nextBuffer_ = 1;
  float masterGain_ = 1.0f;
  bool paused_ = false;
};

}  // namespace engine
