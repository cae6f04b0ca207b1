#pragma once
// A device that mixes in software by the frame clock instead of a sound card's, and writes what it
// mixed to a WAV file (32-bit float, stereo, 48 kHz) with a cue sheet beside it. A headless run
// records through it, so the same seed gives the same recording, as fast as the machine allows.
//
// The mix follows the desktop device: a voice's gain stops at 1 before the master gain lifts it,
// a mono clip reaches each side at kDesktopMonoShare, and nothing is clamped, so a sample past full
// scale in the file is one the speaker would have clipped.
//
// The cue sheet (the WAV's name with ".cues") has a line for every start:
//   SECONDS CLIP GAIN        e.g. "13.350 Sound/SE/horagai 0.2966"
// GAIN is what reaches each side for a full-scale sample of the clip.
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

inline constexpr int kMixdownRate = 48000;

class MixdownBackend : public AudioBackend {
 public:
  // Nothing when the file cannot be made; *error says why.
  static std::unique_ptr<MixdownBackend> Create(const std::string& wavPath, std::string* error = nullptr);
  ~MixdownBackend() override;

  std::string_view Name() const override { return "mixdown"; }
  SoundBuffer Upload(const SoundData& sound) override;
  void Release(SoundBuffer buffer) override;
  void NameBuffer(SoundBuffer buffer, std::string_view name) override;
  void Play(int voice, SoundBuffer buffer, bool loop) override;
  void Stop(int voice) override { voices_.at(voice).clip = nullptr; }
  void SetGain(int voice, float gain) override { voices_.at(voice).gain = gain; }
  void SetPitch(int voice, float pitch) override { voices_.at(voice).pitch = pitch; }
  bool IsPlaying(int voice) const override { return voices_.at(voice).clip != nullptr; }
  void SetMasterGain(float gain) override { masterGain_ = gain; }
  float MonoShare() const override { return kDesktopMonoShare; }
  void SetPaused(bool paused) override { paused_ = paused; }
  void Advance(float seconds) override;

  // Completes the file's header and closes both files; false when a write failed. The destructor
  // does it too, for a run that ends early.
  bool Finish();
  double SecondsMixed() const { return static_cast<double>(framesMixed_) / kMixdownRate; }

 private:
  struct Clip {
    int channels = 1;
    double rate = kMixdownRate;
    std::vector<float> samples;  // interleaved, -1 .. 1
    std::string name;
  };
  struct Voice {
    const Clip* clip = nullptr;  // none: silent
    bool loop = false;
    float gain = 1.0f;
    float pitch = 1.0f;
    double position = 0;  // in the clip's frames
    double entryLeft = 0;  // clip frames of a loop's entry still to fade in
    double entryFrames = 0;
  };

  MixdownBackend(std::FILE* wav, std::FILE* cues);
  void MixFrames(size_t frames);
  bool MixVoice(Voice& voice, float& left, float& right) const;

  std::FILE* wav_;
  std::FILE* cues_;
  std::unordered_map<SoundBuffer, Clip> clips_;
  SoundBuffer nextBuffer_ = 1;
  std::array<Voice, kVoiceCount> voices_{};
  float masterGain_ = 1.0f;
  bool paused_ = false;
  bool writeFailed_ = false;
  double secondsAsked_ = 0;
  uint64_t framesMixed_ = 0;
  std::vector<float> block_;
};

}  // namespace engine
