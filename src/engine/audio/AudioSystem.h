#pragma once
// The scene's sound: overlapping one-shot effects that share one pitch, and one music track with
// a loop flag, a volume and fades driven by the frame loop. Clips are named by resource path
// ("Sound/SE/coin" reads "Sound/SE/coin.ogg"), decoded when first needed and kept. A clip still
// arriving (FileSystem::ResourceArriving) is no fault: an effect asked for before it comes is skipped
// quietly, and music asked for before it comes starts from its beginning when it comes.
//
// Owned by the host next to the scene (declared after it, so it goes first); reached by game code
// through scene.GetService<AudioSystem>().
//
//   audio.PlayMusic("Sound/BGM/BGM_opening", /*loop=*/true, 0.3f);
//   audio.FadeMusic(0.0f, 1.0f);           // to silence over one second
//   audio.PlayOneShot("Sound/SE/shu_arrow", 0.8f);
#include <memory>
#include <string>
#include <string_view>
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Headroom.h"
#include "engine/scene/Scene.h"

namespace engine {

class FileSystem;

enum class AudioBus : uint8_t { Effects, Music };

// The clip volumes the game asks for multiply down a long way (setting x call x base, and squared
// for effects); this lifts a default installation back to a comfortable level.
inline constexpr float kDefaultMasterGain = 4.0f;

class AudioSystem : public FrameSystem {
 public:
  AudioSystem(Scene& scene, FileSystem& files, std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // ---- effects: every shot takes a free voice, or the oldest when all are busy.
  // Returns false when the clip is missing (logged once) or the voices are muted.
  bool PlayOneShot(std::string_view clip, float volume = 1.0f);
  void StopEffects();
  // One pitch for all effect voices: it also bends the effects still sounding.
  void SetEffectsPitch(float pitch);
  float EffectsPitch() const { return effectsPitch_; }
  // The effect source's own volume, multiplying every shot's.
  void SetEffectsVolume(float volume);
  float EffectsVolume() const { return effectsVolume_; }
  int EffectsPlaying() const;

  // ---- music: one track at a time. A missing clip plays silence but still counts as the track.
  // A track still arriving counts as the track too, and starts once it is there.
  void PlayMusic(std::string_view clip, bool loop, float volume = 1.0f, float pitch = 1.0f);
  // Moves the music's volume to `to` over `seconds` of unscaled frame time (out-quad, like tweens).
  void FadeMusic(float to, float seconds);
  void SetMusicVolume(float volume);  // at once; ends a fade
  void StopMusic();
  bool MusicPlaying() const;
  bool MusicArriving() const { return musicArriving_; }
  bool MusicFading() const { return fade_.active; }
  float MusicVolume() const { return musicVolume_; }
  const std::string& MusicClip() const { return musicClip_; }

  // ---- mix
  void SetMasterGain(float gain);
  float MasterGain() const { return masterGain_; }
  // The share of the master gain the mix is held to, under 1 while the sounds at hand would
  // pass full scale together (see Headroom.h).
  float HeadroomShare() const { return headroom_.Share(); }
  // The host's pause: every sound holds where it is until the game goes on.
  void SetPaused(bool paused) { backend_->SetPaused(paused); }
  void SetMuted(AudioBus bus, bool muted);
  bool Muted(AudioBus bus) const { return muted_[static_cast<size_t>(bus)]; }

  // Decodes and uploads a clip ahead of its first use; false when it is missing, unreadable or
  // still arriving.
  bool Preload(std::string_view clip);
  AudioBackend& Backend() { return *backend_; }

  void RunPhase(Phase phase) override;

 private:
  struct Clip {
    SoundBuffer buffer = kNoBuffer;
    double seconds = 0;
    bool arriving = false;  // not kept: asked for again once the file is there
    mutable ClipPeaks peaks;   // per block, for the headroom; a streamed clip's fill as it plays
    float share = 1.0f;        // of a sample on each side: the device's for a mono clip
  };
  // What each voice plays, for the headroom's look ahead.
  struct Sounding {
    const Clip* clip = nullptr;
    double startedAt = 0;  // on clock_
    bool loop = false;
    float gain = 0;
  };
  struct Fade {
    bool active = false;
    float from = 0, to = 0, duration = 0, elapsed = 0;
  };

  const Clip& Load(std::string_view clip);
  bool Decode(std::string_view name, std::string_view bytes, Clip& clip, std::string& error);
  bool Stream(std::string bytes, Clip& clip, std::string& error);
  int ChooseEffectVoice() const;
  void ApplyEffectGain(int voice);
  void ApplyMusicGain();
  void StepFade(float seconds);
  void StartArrivedMusic();
  void Started(int voice, const Clip& clip, bool loop);
  float PitchOf(int voice) const;
  float MixPeakAhead() const;
  void ApplyHeadroom(float seconds);

  Scene& scene_;
  FileSystem& files_;
  std::unique_ptr<AudioBackend> backend_;
  // Missing clips too, so each is reported once. Ordered, so a clip is found by its name's view
  // without making a string: playing a loaded clip allocates nothing.
  std::map<std::string, Clip, std::less<>> clips_;

  float shotVolume_[kVoiceCount] = {};
  uint64_t startSerial_[kVoiceCount] = {};
  uint64_t nextSerial_ = 1;
  float effectsPitch_ = 1.0f;
  float effectsVolume_ = 1.0f;

  std::string musicClip_;
  bool musicLoop_ = false;
  bool musicArriving_ = false;  // asked for before its file came: starts when it does
  float musicVolume_ = 1.0f;
  Fade fade_;

  float masterGain_ = kDefaultMasterGain;
  float musicPitch_ = 1.0f;
  double clock_ = 0;  // unscaled seconds the system has run
  Sounding sounding_[kVoiceCount];
  HeadroomGuard headroom_;
  bool muted_[2] = {false, false};
};

}  // namespace engine
