#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#endif

#include <array>

namespace engine {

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
  alDeleteSources(kVoiceCount, handles_->sources.data());
  for (SoundBuffer buffer : buffers_) {
    ALuint id = buffer;
    alDeleteBuffers(1, &id);
  }
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(handles_->context);
  alcCloseDevice(handles_->device);
}

SoundBuffer OpenAlBackend::Upload(const SoundData& sound) {
  if (sound.samples.empty() || sound.channels < 1 || sound.channels > 2) return kNoBuffer;
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  const ALenum format = sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(id, format, sound.samples.data(), static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)),
               sound.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    return kNoBuffer;
  }
  buffers_.insert(id);
  return id;
}

void OpenAlBackend::Release(SoundBuffer buffer) {
  if (buffers_.erase(buffer) == 0) return;
  ALuint id = buffer;
  alDeleteBuffers(1, &id);
}

void OpenAlBackend::Play(int voice, SoundBuffer buffer, bool loop) {
  const ALuint source = handles_->sources.at(voice);
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  if (buffer != kNoBuffer) alSourcePlay(source);
}

void OpenAlBackend::Stop(int voice) { alSourceStop(handles_->sources.at(voice)); }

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
    if (paused && state == AL_PLAYING) alSourcePause(source);
    if (!paused && state == AL_PAUSED) alSourcePlay(source);
  }
}

}  // namespace engine
