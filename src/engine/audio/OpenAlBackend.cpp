/*
 * Plays each voice on its own OpenAL source. Upload makes up to two buffers for a clip: the clip
 * itself and a faded-in copy of its end, which leads into a loop. Play queues that entry before
 * the clip when looping, and Advance later drops it and switches looping on, so Advance has to run
 * regularly while a loop is starting. The entering_ flags carry that state between Play, Stop and
 * Advance.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#endif

#include <array>
#include <vector>

namespace engine {

// These are plain values that clean up nothing themselves: Open undoes them by hand on each
// failure, and the backend's destructor does it once a backend exists.
struct OpenAlBackend::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::array<ALuint, kVoiceCount> sources{};
};

// The master gain lifts the game's small volumes; a loud effect over the music can then pass full
// scale. The desktop's mixer rides its limiter rather than clipping; the browser's has none to ask.
#ifdef ALC_OUTPUT_LIMITER_SOFT
constexpr ALCint kContextAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
#else
constexpr const ALCint* kContextAttributes = nullptr;
#endif

[[maybe_unused]] constexpr float kBrowserMonoShare = 0.7071f;

ALenum FormatOf(const SoundData& sound) { return sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

// Returns 0 when OpenAL refuses the data. The count is in shorts over all channels, not in frames.
ALuint UploadSamples(const SoundData& sound, const int16_t* samples, size_t count) {
  // Clears an error left by an earlier call, which the check below would otherwise blame on this
  // upload.
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, FormatOf(sound), samples, static_cast<ALsizei>(count * sizeof(int16_t)), sound.sampleRate);
  if (alGetError() == AL_NO_ERROR) return id;
  alDeleteBuffers(1, &id);
  return 0;
}

// The clip's last moments faded in from nothing, to be played before its first sample.
ALuint UploadLoopEntry(const SoundData& sound) {
  const size_t channels = static_cast<size_t>(sound.channels);
  const size_t frames = sound.samples.size() / channels;
  const auto entry = static_cast<size_t>(kLoopEntrySeconds * sound.sampleRate);
  // A clip no longer than the entry gets none and loops plainly from its first play.
  if (entry == 0 || frames <= entry) return 0;
  std::vector<int16_t> faded(sound.samples.end() - static_cast<std::ptrdiff_t>(entry * channels), sound.samples.end());
  for (size_t f = 0; f < entry; ++f)
    for (size_t c = 0; c < channels; ++c) {
      int16_t& s = faded[f * channels + c];
      // The fade is linear and stops just short of full: with an entry of 4 frames the factors are
      // 0, 0.25, 0.5 and 0.75, and the clip's first sample follows at full level. Both channels of
      // a frame share one factor.
      s = static_cast<int16_t>(static_cast<float>(s) * static_cast<float>(f) / static_cast<float>(entry));
    }
  return UploadSamples(sound, faded.data(), faded.size());
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
  auto h = std::make_unique<Handles>();
  h->device = alcOpenDevice(nullptr);
  if (!h->device) return nullptr;
  h->context = alcCreateContext(h->device, kContextAttributes);
  if (!h->context || !alcMakeContextCurrent(h->context)) {
    if (h->context) alcDestroyContext(h->context);
    alcCloseDevice(h->device);
    return nullptr;
  }
  alGetError();
  alGenSources(kVoiceCount, h->sources.data());
  if (alGetError() != AL_NO_ERROR) {
    // The context is released before it is destroyed, and destroyed before its device closes; the
    // destructor keeps the same order.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(h->context);
    alcCloseDevice(h->device);
    return nullptr;
  }
  // Sounds are not placed in space: every voice sits on the listener.
  for (ALuint source : h->sources) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
  }
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(h)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {
  const ALCchar* name = alcGetString(handles_->device, ALC_DEVICE_SPECIFIER);
  deviceName_ = name ? name : "OpenAL";
}

OpenAlBackend::~OpenAlBackend() {
  for (ALuint source : handles_->sources) alSourceStop(source);
  // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
  // holds.
  alDeleteSources(kVoiceCount, handles_->sources.data());
  for (const auto& [buffer, entry] : buffers_)
    for (ALuint id : {static_cast<ALuint>(buffer), static_cast<ALuint>(entry)})
      if (id != 0) alDeleteBuffers(1, &id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(handles_->context);
  alcCloseDevice(handles_->device);
}

SoundBuffer OpenAlBackend::Upload(const SoundData& sound) {
  if (sound.samples.empty() || sound.channels < 1 || sound.channels > 2) return kNoBuffer;
  const ALuint id = UploadSamples(sound, sound.samples.data(), sound.samples.size());
  if (id == 0) return kNoBuffer;
  // A failed or skipped entry is stored as 0, and the clip stays usable without it.
  buffers_.emplace(id, UploadLoopEntry(sound));
  return id;
}

void OpenAlBackend::Release(SoundBuffer buffer) {
  auto found = buffers_.find(buffer);
  if (found == buffers_.end()) return;
  for (ALuint id : {static_cast<ALuint>(found->first), static_cast<ALuint>(found->second)})
    if (id != 0) alDeleteBuffers(1, &id);
  buffers_.erase(found);
}

void OpenAlBackend::Play(int voice, SoundBuffer buffer, bool loop) {
  const ALuint source = handles_->sources.at(voice);
  alSourceStop(source);
  // Detaching empties whatever the voice held before, a single buffer or a queue; OpenAL does not
  // let buffers be queued on a source that has one set directly.
  alSourcei(source, AL_BUFFER, 0);
  auto found = buffers_.find(buffer);
  const SoundBuffer entry = found == buffers_.end() ? kNoBuffer : found->second;
  // The checked access here also vouches for the plain index below.
  entering_.at(voice) = loop && entry != kNoBuffer;
  if (entering_[voice]) {
    const ALuint queue[] = {entry, buffer};
    // Looping must be off while the entry is queued: a looping source would repeat entry and clip
    // together, and its buffers would never count as processed.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourceQueueBuffers(source, 2, queue);
  } else {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
  if (buffer != kNoBuffer) alSourcePlay(source);
}

void OpenAlBackend::Stop(int voice) {
  // Without this, the next Advance could still treat the stopped voice as entering and change its
  // queue.
  entering_.at(voice) = false;
  alSourceStop(handles_->sources.at(voice));
}

// A source loops its whole queue, so the entry leaves the queue before the loop is switched on.
void OpenAlBackend::Advance(float) {
  for (int voice = 0; voice < kVoiceCount; ++voice)
    if (entering_[voice]) Unqueue(voice);
}

void OpenAlBackend::Unqueue(int voice) {
  const ALuint source = handles_->sources[voice];
  ALint played = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
  // The entry is still sounding, so the voice is looked at again on the next Advance.
  if (played < 1) return;
  ALuint entry = 0;
  // Buffers leave a queue in the order they joined it, so the one taken off is the entry; the clip
  // plays on and now loops alone.
  alSourceUnqueueBuffers(source, 1, &entry);
  alSourcei(source, AL_LOOPING, AL_TRUE);
  entering_[voice] = false;
}

void OpenAlBackend::SetGain(int voice, float gain) { alSourcef(handles_->sources.at(voice), AL_GAIN, gain); }

void OpenAlBackend::SetPitch(int voice, float pitch) { alSourcef(handles_->sources.at(voice), AL_PITCH, pitch); }

bool OpenAlBackend::IsPlaying(int voice) const {
  ALint state = AL_STOPPED;
  alGetSourcei(handles_->sources.at(voice), AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void OpenAlBackend::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

// The desktop's share is measured. The browser pans a mono source through an equal-power panner,
// which puts cos 45 degrees of it on each side of a source straight ahead.
float OpenAlBackend::MonoShare() const {
#ifdef __EMSCRIPTEN__
  return kBrowserMonoShare;
#else
  return kDesktopMonoShare;
#endif
}

void OpenAlBackend::SetPaused(bool paused) {
  for (const ALuint source : handles_->sources) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // The source's own state decides, so a voice that had stopped before the pause is not started
    // again by the resume.
    if (paused && state == AL_PLAYING) alSourcePause(source);
    if (!paused && state == AL_PAUSED) alSourcePlay(source);
  }
}

}  // namespace engine
