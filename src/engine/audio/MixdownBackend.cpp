/*
 * Mixes the voices in software into a stereo float WAV and writes a text cue for each clip
 * started. Create opens both files and writes a header with its sizes left at zero; Finish fills
 * those in and closes the files. Sound is made only in Advance, which turns elapsed time into
 * whole output frames and has MixVoice add each voice to them. Voices point at clips held in the
 * buffer table, so Release has to detach them before a clip goes.
 */
#include "engine/audio/MixdownBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kOutChannels = 2;
constexpr float kSampleScale = 1.0f / 32768.0f;
// The desktop device stops a voice's own gain here (the listener's gain may go past it).
constexpr float kVoiceGainLimit = 1.0f;

// The header of a float WAV: RIFF, a format chunk with its extension size, the frame count
// ("fact", which a float file carries) and the data chunk's head.
constexpr long kRiffSizeAt = 4;
// The "fact" tag is at 38, its size at 42 and the frame count at 46; the "data" tag is at 50, its
// size at 54, and samples begin at 58.
constexpr long kFactFramesAt = 46;
constexpr long kDataSizeAt = 54;
constexpr size_t kHeaderBytes = 58;

// Writes the low byte first, as WAV requires, whatever the byte order of the machine.
void PutU16(unsigned char* at, uint16_t v) {
  at[0] = static_cast<unsigned char>(v);
  at[1] = static_cast<unsigned char>(v >> 8);
}
void PutU32(unsigned char* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

bool WriteHeader(std::FILE* file) {
  unsigned char h[kHeaderBytes] = {};
  std::memcpy(h, "RIFF", 4);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  // 16 bytes of basic format fields plus the 2-byte extension size, which is 0 below.
  PutU32(h + 16, 18);
  PutU16(h + 20, 3);  // IEEE float
  PutU16(h + 22, kOutChannels);
  PutU32(h + 24, kMixdownRate);
  PutU32(h + 28, kMixdownRate * kOutChannels * 4);
  PutU16(h + 32, kOutChannels * 4);
  PutU16(h + 34, 32);
  PutU16(h + 36, 0);
  std::memcpy(h + 38, "fact", 4);
  PutU32(h + 42, 4);
  std::memcpy(h + 50, "data", 4);
  return std::fwrite(h, 1, sizeof h, file) == sizeof h;
}

bool PatchU32(std::FILE* file, long at, uint32_t value) {
  unsigned char bytes[4];
  PutU32(bytes, value);
  return std::fseek(file, at, SEEK_SET) == 0 && std::fwrite(bytes, 1, 4, file) == 4;
}

// "out.wav" gets "out.cues" beside it.
std::string CueSheetPath(const std::string& wavPath) {
  return std::filesystem::path(wavPath).replace_extension(".cues").string();
}

}  // namespace

std::unique_ptr<MixdownBackend> MixdownBackend::Create(const std::string& wavPath, std::string* error) {
  std::FILE* wav = std::fopen(wavPath.c_str(), "wb");
  if (!wav || !WriteHeader(wav)) {
    if (wav) std::fclose(wav);
    if (error) *error = fmt::format("cannot write {}", wavPath);
    return nullptr;
  }
  const std::string cuePath = CueSheetPath(wavPath);
  std::FILE* cues = std::fopen(cuePath.c_str(), "w");
  if (!cues) {
    // No object owns the WAV yet, so it has to be closed here.
    std::fclose(wav);
    if (error) *error = fmt::format("cannot write {}", cuePath);
    return nullptr;
  }
  return std::unique_ptr<MixdownBackend>(new MixdownBackend(wav, cues));
}

MixdownBackend::MixdownBackend(std::FILE* wav, std::FILE* cues) : wav_(wav), cues_(cues) {}

MixdownBackend::~MixdownBackend() { Finish(); }

bool MixdownBackend::Finish() {
  // A repeated call, such as the destructor's after an explicit Finish, only reports the first
  // result again.
  if (!wav_) return !writeFailed_;
  const uint64_t dataBytes = framesMixed_ * kOutChannels * sizeof(float);
  // The RIFF size leaves out its own tag and size field, 8 bytes. One stereo frame of 8 bytes
  // gives 58.
  writeFailed_ |= !PatchU32(wav_, kRiffSizeAt, static_cast<uint32_t>(kHeaderBytes - 8 + dataBytes));
  writeFailed_ |= !PatchU32(wav_, kFactFramesAt, static_cast<uint32_t>(framesMixed_));
  writeFailed_ |= !PatchU32(wav_, kDataSizeAt, static_cast<uint32_t>(dataBytes));
  // Closing writes out what is still buffered, so a full disk may show only now.
  writeFailed_ |= std::fclose(wav_) != 0;
  writeFailed_ |= std::fclose(cues_) != 0;
  wav_ = cues_ = nullptr;
  return !writeFailed_;
}

SoundBuffer MixdownBackend::Upload(const SoundData& sound) {
  // MixVoice divides by the channel count and wraps by the clip's length, so neither may be zero
  // here.
  if (sound.samples.empty() || sound.channels < 1 || sound.channels > 2 || sound.sampleRate <= 0) return kNoBuffer;
  Clip clip{.channels = sound.channels, .rate = static_cast<double>(sound.sampleRate)};
  clip.samples.reserve(sound.samples.size());
  for (int16_t s : sound.samples) clip.samples.push_back(static_cast<float>(s) * kSampleScale);
  const SoundBuffer id = nextBuffer_++;
  clips_.emplace(id, std::move(clip));
  return id;
}

void MixdownBackend::Release(SoundBuffer buffer) {
  auto found = clips_.find(buffer);
  if (found == clips_.end()) return;
  // Any voice still on this clip falls silent; its pointer would dangle after the erase.
  for (Voice& v : voices_)
    if (v.clip == &found->second) v.clip = nullptr;
  clips_.erase(found);
}

void MixdownBackend::NameBuffer(SoundBuffer buffer, std::string_view name) {
  if (auto found = clips_.find(buffer); found != clips_.end()) found->second.name = std::string(name);
}

void MixdownBackend::Play(int voice, SoundBuffer buffer, bool loop) {
  Voice& v = voices_[voice];
  auto found = clips_.find(buffer);
  // An unknown buffer leaves the voice silent instead of keeping its old clip.
  v.clip = found == clips_.end() ? nullptr : &found->second;
  v.loop = loop;
  v.position = 0;
  v.entryLeft = v.entryFrames = 0;
  if (v.clip && loop) {
    const double frames = static_cast<double>(v.clip->samples.size() / static_cast<size_t>(v.clip->channels));
    const double entry = kLoopEntrySeconds * v.clip->rate;
    // A loop enters from its own tail while its gain rises. With 5000 frames and an entry of 1000,
    // it starts at 4000 and reaches full gain as it wraps to 0. A clip no longer than the entry
    // starts at 0 with full gain.
    if (frames > entry) v.position = frames - (v.entryLeft = v.entryFrames = entry);
  }
  // cues_ is null after Finish; the voice is set up all the same.
  if (!v.clip || !cues_) return;
  const float side = std::min(v.gain, kVoiceGainLimit) * masterGain_ * (v.clip->channels == 1 ? kDesktopMonoShare : 1.0f);
  // One line per start: the time in the file, the clip's name and the gain on each side, using the
  // master gain of this moment.
  std::fprintf(cues_, "%.3f %s %.4f\n", SecondsMixed(), v.clip->name.c_str(), side);
}

// Whole frames only; the fraction left over is mixed with the next frame's time.
void MixdownBackend::Advance(float seconds) {
  secondsAsked_ += seconds;
  // Rounded from the running total, not from each call, so rounding errors do not pile up over
  // many frames.
  const auto due = static_cast<uint64_t>(std::llround(secondsAsked_ * kMixdownRate));
  if (due > framesMixed_) MixFrames(static_cast<size_t>(due - framesMixed_));
}

void MixdownBackend::MixFrames(size_t frames) {
  block_.assign(frames * kOutChannels, 0.0f);
  // While paused, the voices keep their positions and the file gets silence, so its timeline still
  // follows the time asked for.
  if (!paused_) {
    for (size_t f = 0; f < frames; ++f) {
      float left = 0, right = 0;
      for (Voice& v : voices_)
        if (v.clip && !MixVoice(v, left, right)) v.clip = nullptr;
      block_[f * kOutChannels] = left * masterGain_;
      block_[f * kOutChannels + 1] = right * masterGain_;
    }
  }
  // Counted after the block is mixed, since Advance takes the difference from this total as the
  // frames still due.
  framesMixed_ += frames;
  if (wav_ && std::fwrite(block_.data(), sizeof(float), block_.size(), wav_) != block_.size()) writeFailed_ = true;
}

// Adds one output frame of the voice, read between the clip's two nearest frames; false once
// the clip has ended.
bool MixdownBackend::MixVoice(Voice& v, float& left, float& right) const {
  const Clip& c = *v.clip;
  const size_t frames = c.samples.size() / static_cast<size_t>(c.channels);
  if (v.position >= static_cast<double>(frames)) {
    if (!v.loop) return false;
    // Keeps the overshoot, so the loop stays in time: 5000.4 in a clip of 5000 goes on at 0.4.
    v.position = std::fmod(v.position, static_cast<double>(frames));
  }
  const auto at = static_cast<size_t>(v.position);
  // At the last frame a loop blends into its first one, while a single shot repeats its last, so
  // the read stays inside the samples.
  const size_t next = at + 1 < frames ? at + 1 : (v.loop ? 0 : at);
  const auto t = static_cast<float>(v.position - static_cast<double>(at));
  const size_t ch = static_cast<size_t>(c.channels);
  auto sample = [&](size_t channel) {
    const float a = c.samples[at * ch + channel], b = c.samples[next * ch + channel];
    // Between 0.2 and 0.6 at t = 0.25 this gives 0.3.
    return a + (b - a) * t;
  };
  // Rises from 0 to 1 as entryLeft runs out. Voices without an entry have entryFrames at 0 and
  // skip the division.
  const float entry = v.entryFrames > 0 ? static_cast<float>(1.0 - v.entryLeft / v.entryFrames) : 1.0f;
  // The limit applies to the voice's own gain before the entry ramp; the master gain comes later,
  // in MixFrames, and is not limited.
  const float gain = std::min(v.gain, kVoiceGainLimit) * entry;
  if (c.channels == 1) {
    const float s = sample(0) * gain * kDesktopMonoShare;
    left += s;
    right += s;
  } else {
    left += sample(0) * gain;
    right += sample(1) * gain;
  }
  // Clip frames per output frame: a clip at half the output rate moves 0.5 at pitch 1, and 1.0 at
  // pitch 2.
  const double step = c.rate / kMixdownRate * static_cast<double>(v.pitch);
  v.position += step;
  // Counted in clip frames like the position, so a higher pitch also shortens the entry, and full
  // gain still falls on the wrap.
  v.entryLeft = std::max(0.0, v.entryLeft - step);
  return true;
}

}  // namespace engine
