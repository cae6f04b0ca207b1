/*
 * Plays named clips on a fixed set of backend voices, one for music and the ones above it for
 * effects. Load turns a name into a cached clip, the play methods hand its buffer to a voice, and
 * Started notes what that voice is sounding. Each Update phase starts music that has arrived,
 * steps the fade, moves the clock, sets the master gain and advances the backend. Voice gains go
 * through ApplyEffectGain and ApplyMusicGain, which keep the backend and the headroom's own record
 * in step.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/host/Platform.h"

namespace engine {
namespace {

// OpenAL refuses a pitch of zero or below; beyond these the clips only turn to noise anyway.
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;
constexpr const char* kClipExtension = ".ogg";
// Frame times add up to a hair under whole seconds in floats; a fade of N seconds still ends
// on the N-th second's last frame.
constexpr float kFadeEndSlack = 1e-4f;
// The headroom looks this far ahead of each voice: two frames and a device's buffer.
constexpr double kHeadroomAhead = 0.08;

// Quick at first and slow at the end: half the time gives 0.75 of the way.
float OutQuad(float t) { return t * (2.0f - t); }

// The comparison is false for NaN, so that becomes 0 as well.
float NonNegative(float v) { return v > 0 ? v : 0.0f; }

// A name that already ends in the extension is left as it is, so "coin" and "coin.ogg" read the
// same file.
std::string ResourceFile(std::string_view clip) {
  std::string path(clip);
  const std::string_view ext = kClipExtension;
  if (path.size() < ext.size() || path.compare(path.size() - ext.size(), ext.size(), ext) != 0) path += ext;
  return path;
}

}  // namespace

AudioSystem::AudioSystem(Scene& scene, FileSystem& files, std::unique_ptr<AudioBackend> backend)
    : scene_(scene), files_(files), backend_(std::move(backend)) {
  backend_->SetMasterGain(masterGain_);
  for (int v = 0; v < kVoiceCount; ++v) backend_->SetGain(v, 0.0f);
  scene_.AddSystem(Phase::Update, *this);
  scene_.SetService<AudioSystem>(this);
}

AudioSystem::~AudioSystem() {
  // Clears the service only while it still points here, so another system registered since then
  // keeps its place.
  if (scene_.GetService<AudioSystem>() == this) scene_.SetService<AudioSystem>(nullptr);
  scene_.RemoveSystem(*this);
  // All voices stop before the first buffer is released, so none is playing from a buffer as it
  // goes.
  for (int v = 0; v < kVoiceCount; ++v) backend_->Stop(v);
  for (const auto& [path, clip] : clips_)
    if (clip.buffer != kNoBuffer) backend_->Release(clip.buffer);
}

// ---- clips

const AudioSystem::Clip& AudioSystem::Load(std::string_view name) {
  static const Clip kArriving{.arriving = true};
  auto found = clips_.find(name);
  if (found != clips_.end()) return found->second;

  Clip clip;
  const std::string file = ResourceFile(name);
  // Asked before reading: a file still on its way would otherwise be stored as missing and never
  // tried again.
  if (files_.ResourceArriving(file)) return kArriving;
  std::string error = "no such resource";
  if (std::optional<std::string> bytes = files_.ReadResource(file)) {
    const bool read = backend_->KeepsTimeOnly() ? Stream(std::move(*bytes), clip, error)
                                                : Decode(name, *bytes, clip, error);
    // Decode and Stream return true even when the device gives no buffer, so that case gets its
    // own message here.
    if (read && clip.buffer == kNoBuffer) error = "the sound device refused it";
  }
  if (clip.buffer == kNoBuffer) log::Warning(fmt::format("audio: cannot play {}: {}", file, error));
  // Map nodes do not move when others are added, so the returned reference, and the pointer
  // Started keeps, stay valid as more clips load.
  return clips_.emplace(std::string(name), std::move(clip)).first->second;
}

// The whole clip decoded and handed to the device.
bool AudioSystem::Decode(std::string_view name, std::string_view bytes, Clip& clip, std::string& error) {
  std::optional<SoundData> sound = DecodeOggVorbis(bytes, &error);
  if (!sound) return false;
  clip.seconds = sound->Seconds();
  clip.peaks = ClipPeaks(BlockPeaks(*sound));
  clip.share = sound->channels == 1 ? backend_->MonoShare() : 1.0f;
  clip.buffer = backend_->Upload(*sound);
  if (clip.buffer != kNoBuffer) backend_->NameBuffer(clip.buffer, name);
  return true;
}

// A device that only keeps time gets the clip's length; its peaks are read as it plays.
bool AudioSystem::Stream(std::string bytes, Clip& clip, std::string& error) {
  std::unique_ptr<OggStream> stream = OggStream::Open(std::move(bytes), &error);
  if (!stream) return false;
  // The cast makes this a fractional division; whole numbers would drop the part of a second.
  clip.seconds = static_cast<double>(stream->Frames()) / stream->SampleRate();
  clip.share = stream->Channels() == 1 ? backend_->MonoShare() : 1.0f;
  clip.buffer = backend_->UploadLength(clip.seconds);
  // The stream is moved away last, because the lines above still ask it for length, rate and
  // channels.
  clip.peaks = ClipPeaks(std::move(stream));
  return true;
}

bool AudioSystem::Preload(std::string_view clip) { return Load(clip).buffer != kNoBuffer; }

// ---- effects

int AudioSystem::ChooseEffectVoice() const {
  // The first idle voice wins. When all are busy the lowest serial marks the oldest shot: with
  // serials 7, 5 and 9, the voice holding 5 is cut off and reused.
  int oldest = kMusicVoice + 1;
  for (int v = kMusicVoice + 1; v < kVoiceCount; ++v) {
    if (!backend_->IsPlaying(v)) return v;
    if (startSerial_[v] < startSerial_[oldest]) oldest = v;
  }
  return oldest;
}

bool AudioSystem::PlayOneShot(std::string_view clip, float volume) {
  const Clip& c = Load(clip);
  if (c.buffer == kNoBuffer) return false;
  const int voice = ChooseEffectVoice();
  // The shot's volume must be stored before ApplyEffectGain reads it, and gain and pitch are set
  // before Play so the voice does not begin with those of its last shot.
  shotVolume_[voice] = NonNegative(volume);
  startSerial_[voice] = nextSerial_++;
  ApplyEffectGain(voice);
  backend_->SetPitch(voice, effectsPitch_);
  backend_->Play(voice, c.buffer, false);
  // Comes after Play, because the headroom skips voices that are not playing.
  Started(voice, c, false);
  return true;
}

void AudioSystem::StopEffects() {
  for (int v = kMusicVoice + 1; v < kVoiceCount; ++v) backend_->Stop(v);
}

void AudioSystem::SetEffectsPitch(float pitch) {
  // A pitch of 0 becomes 0.1, and 10 becomes 4.
  effectsPitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
  for (int v = kMusicVoice + 1; v < kVoiceCount; ++v) backend_->SetPitch(v, effectsPitch_);
}

void AudioSystem::SetEffectsVolume(float volume) {
  effectsVolume_ = NonNegative(volume);
  for (int v = kMusicVoice + 1; v < kVoiceCount; ++v) ApplyEffectGain(v);
  // Zero seconds lets the headroom share drop at once for the new volume but gives it no time to
  // recover.
  ApplyHeadroom(0.0f);
}

int AudioSystem::EffectsPlaying() const {
  int count = 0;
  for (int v = kMusicVoice + 1; v < kVoiceCount; ++v) count += backend_->IsPlaying(v) ? 1 : 0;
  return count;
}

void AudioSystem::ApplyEffectGain(int voice) {
  // Source volume 0.5 and shot volume 0.8 give 0.4. Muting leaves both stored, so unmuting brings
  // back the same gain.
  const float gain = Muted(AudioBus::Effects) ? 0.0f : effectsVolume_ * shotVolume_[voice];
  sounding_[voice].gain = gain;
  backend_->SetGain(voice, gain);
}

// ---- music

void AudioSystem::PlayMusic(std::string_view clip, bool loop, float volume, float pitch) {
  // Stopped before the new clip is looked up, so a missing or late clip leaves silence instead of
  // the old track.
  backend_->Stop(kMusicVoice);
  musicClip_ = std::string(clip);
  musicLoop_ = loop;
  fade_.active = false;
  musicVolume_ = NonNegative(volume);
  ApplyMusicGain();
  musicPitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
  backend_->SetPitch(kMusicVoice, musicPitch_);
  const Clip& c = Load(clip);
  musicArriving_ = c.arriving;
  if (c.buffer != kNoBuffer) {
    backend_->Play(kMusicVoice, c.buffer, loop);
    Started(kMusicVoice, c, loop);
  }
}

// The volume, pitch and any fade asked for meanwhile stay as they are: the track joins them.
void AudioSystem::StartArrivedMusic() {
  if (!musicArriving_) return;
  const Clip& c = Load(musicClip_);
  // Stays true while the file is on its way. If the file comes but cannot be played, this turns
  // false and the track stays silent without further tries.
  musicArriving_ = c.arriving;
  if (c.buffer != kNoBuffer) {
    backend_->Play(kMusicVoice, c.buffer, musicLoop_);
    Started(kMusicVoice, c, musicLoop_);
  }
}

void AudioSystem::FadeMusic(float to, float seconds) {
  to = NonNegative(to);
  // Handled apart, so StepFade never divides by a zero duration.
  if (seconds <= 0) {
    SetMusicVolume(to);
    return;
  }
  // Starts from the volume of this moment, so a fade that replaces a running one does not jump.
  fade_ = Fade{.active = true, .from = musicVolume_, .to = to, .duration = seconds, .elapsed = 0};
}

void AudioSystem::SetMusicVolume(float volume) {
  fade_.active = false;
  musicVolume_ = NonNegative(volume);
  ApplyMusicGain();
  ApplyHeadroom(0.0f);
}

void AudioSystem::StopMusic() {
  fade_.active = false;
  musicArriving_ = false;
  backend_->Stop(kMusicVoice);
}

bool AudioSystem::MusicPlaying() const { return backend_->IsPlaying(kMusicVoice); }

void AudioSystem::ApplyMusicGain() {
  sounding_[kMusicVoice].gain = Muted(AudioBus::Music) ? 0.0f : musicVolume_;
  backend_->SetGain(kMusicVoice, sounding_[kMusicVoice].gain);
}

void AudioSystem::StepFade(float seconds) {
  if (!fade_.active) return;
  fade_.elapsed += seconds;
  if (fade_.elapsed >= fade_.duration - kFadeEndSlack) {
    fade_.active = false;
    // Takes the target itself, so the end volume carries no rounding from the curve.
    musicVolume_ = fade_.to;
  } else {
    // From 0.3 to 0 over one second, the halfway point is 0.3 - 0.3 * 0.75 = 0.075.
    musicVolume_ = fade_.from + (fade_.to - fade_.from) * OutQuad(fade_.elapsed / fade_.duration);
  }
  ApplyMusicGain();
}

// ---- mix

void AudioSystem::SetMasterGain(float gain) {
  masterGain_ = NonNegative(gain);
  // The backend gets the new gain through here, already multiplied by the headroom share.
  ApplyHeadroom(0.0f);
}

void AudioSystem::SetMuted(AudioBus bus, bool muted) {
  muted_[static_cast<size_t>(bus)] = muted;
  if (bus == AudioBus::Music) {
    ApplyMusicGain();
  } else {
    for (int v = kMusicVoice + 1; v < kVoiceCount; ++v) ApplyEffectGain(v);
  }
}

// Music fades by unscaled time: slowing the game down never drags the music with it.
void AudioSystem::RunPhase(Phase phase) {
  if (phase != Phase::Update) return;
  const float seconds = scene_.GetTime().unscaledDeltaTime;
  // Late music starts before the fade step and the headroom, so both take it into account in the
  // same frame.
  StartArrivedMusic();
  StepFade(seconds);
  clock_ += seconds;
  ApplyHeadroom(seconds);
  // Last, because a backend that mixes inside Advance uses the gains set above for this frame's
  // sound.
  backend_->Advance(seconds);
}

// ---- headroom

void AudioSystem::Started(int voice, const Clip& clip, bool loop) {
  Sounding& s = sounding_[voice];
  s.clip = &clip;
  // Position in the clip is later worked out from this time, so the backend is never asked where a
  // voice is.
  s.startedAt = clock_;
  s.loop = loop;
  ApplyHeadroom(0.0f);
}

float AudioSystem::PitchOf(int voice) const { return voice == kMusicVoice ? musicPitch_ : effectsPitch_; }

// Each voice at the place in its clip the time since its start and its pitch put it.
float AudioSystem::MixPeakAhead() const {
  float sum = 0.0f;
  for (int v = 0; v < kVoiceCount; ++v) {
    const Sounding& s = sounding_[v];
    if (!s.clip || s.gain <= 0 || !backend_->IsPlaying(v)) continue;
    const double pitch = PitchOf(v);
    // Pitch scales both the place and the window: at pitch 2, half a second after the start is 1.0
    // s into the clip, and the look ahead covers 0.16 s of it.
    const float peak = s.clip->peaks.Ahead((clock_ - s.startedAt) * pitch, kHeadroomAhead * pitch, s.loop);
    // Adding peaks assumes the loudest samples of all voices fall together, so the sum errs on the
    // high side. A peak of 0.5 at gain 0.4 and share 1 adds 0.2.
    sum += peak * s.gain * s.clip->share;
  }
  return sum * masterGain_;
}

void AudioSystem::ApplyHeadroom(float seconds) {
  // The peak passed in already includes masterGain_, so the share that comes back is a factor on
  // that same gain.
  backend_->SetMasterGain(masterGain_ * headroom_.Next(MixPeakAhead(), seconds));
}

}  // namespace engine
