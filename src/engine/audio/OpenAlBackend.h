#pragma once
// The OpenAL device: OpenAL Soft on the desktop, the browser's Web Audio through emscripten.
// A browser keeps a page's audio suspended until the player touches it; the page wakes every audio
// context it makes on a touch, a click or a key (assets/web/page.js), so the device needs no hook.
#include <array>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenAlBackend : public AudioBackend {
 public:
  // Opens the default device; nothing when it does not open (no sound card, no server).
  static std::unique_ptr<OpenAlBackend> Open();
  ~OpenAlBackend() override;

  std::string_view Name() const override { return deviceName_; }
  SoundBuffer Upload(const SoundData& sound) override;
  void Release(SoundBuffer buffer) override;
  void Play(int voice, SoundBuffer buffer, bool loop) override;
  void Stop(int voice) override;
  void SetGain(int voice, float gain) override;
  void SetPitch(int voice, float pitch) override;
  bool IsPlaying(int voice) const override;
  void SetMasterGain(float gain) override;
  float MonoShare() const override;
  void SetPaused(bool paused) override;
  void Advance(float seconds) override;

 private:
  struct Handles;
  explicit OpenAlBackend(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> handles_;
  void Unqueue(int voice);

  // Each clip's buffer with the buffer of its loop entry (kNoBuffer for a clip too short for one).
  std::unordered_map<SoundBuffer, SoundBuffer> buffers_;
  // A voice still in its loop's entry: it plays the entry, then the clip once; when the entry has
  // played, the clip alone is left queued and loops.
  std::array<bool, kVoiceCount> entering_{};
  std::string deviceName_;
};

}  // namespace engine
