#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Headroom.h"
#include "engine/audio/MixdownBackend.h"
#include "engine/host/FolderFiles.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

constexpr const char* kArrow = "Sound/SE/shu_arrow";
constexpr const char* kTitle = "Sound/BGM/BGM_opening";

// A mono clip: `loud` seconds at `loudLevel`, then quiet to `seconds`.
SoundData TestClip(int rate, double seconds, double loud, float loudLevel, float quietLevel) {
  SoundData sound{.channels = 1, .sampleRate = rate};
  const int frames = static_cast<int>(seconds * rate);
  for (int f = 0; f < frames; ++f)
    sound.samples.push_back(static_cast<int16_t>(32768.0f * (f < loud * rate ? loudLevel : quietLevel)));
  return sound;
}

struct Wave {
  uint16_t format = 0, channels = 0;
  uint32_t rate = 0;
  std::vector<float> samples;
};

// The mixdown's own layout: a 58-byte header, then the samples.
Wave ReadWave(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wave w;
  if (bytes.size() < 58) return w;
  uint32_t dataBytes = 0;
  std::memcpy(&w.format, bytes.data() + 20, 2);
  std::memcpy(&w.channels, bytes.data() + 22, 2);
  std::memcpy(&w.rate, bytes.data() + 24, 4);
  std::memcpy(&dataBytes, bytes.data() + 54, 4);
  w.samples.resize(std::min<size_t>(dataBytes, bytes.size() - 58) / 4);
  std::memcpy(w.samples.data(), bytes.data() + 58, w.samples.size() * 4);
  return w;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TempWave {
 public:
  explicit TempWave(const char* name) : wav_(fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".wav")) {}
  ~TempWave() {
    fs::remove(wav_);
    fs::remove(Cues());
  }
  const fs::path& Wav() const { return wav_; }
  fs::path Cues() const { return fs::path(wav_).replace_extension(".cues"); }

 private:
  fs::path wav_;
};

TEST(Headroom, LooksAheadOfEachVoiceWrappingOnlyALoop) {
  // 1000 frames a second: blocks of 50 frames, the first two loud.
  const std::vector<float> peaks = BlockPeaks(TestClip(1000, 1.0, 0.1, 0.5f, 0.05f));
  ASSERT_EQ(peaks.size(), 20u);
  struct Case {
    double seconds, ahead;
    bool loop;
    float peak;
  } cases[] = {
      {0.0, 0.02, false, 0.5f},   // at the start
      {0.5, 0.08, false, 0.05f},  // in the quiet middle
      {0.12, 0.02, false, 0.5f},  // just past the loud part: the block before still counts
      {0.04, 0.08, false, 0.5f},  // the loud part ahead
      {0.97, 0.08, true, 0.5f},   // a loop's end sees its start coming
      {0.97, 0.08, false, 0.05f}, // a one-shot's end does not
      {1.5, 0.1, false, 0.0f},    // long over
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PeakAhead(peaks, c.seconds, c.ahead, c.loop), c.peak, 1e-4f) << c.seconds << " s, loop " << c.loop;
}

TEST(Headroom, DropsAtOnceAndComesBackGently) {
  HeadroomGuard guard;
  EXPECT_FLOAT_EQ(guard.Next(0.5f, kFrameSeconds), 1.0f) << "room to spare";
  EXPECT_FLOAT_EQ(guard.Next(2.0f * kHeadroomCeiling, kFrameSeconds), 0.5f) << "down to the ceiling in one step";
  const float next = guard.Next(0.1f, kFrameSeconds);
  EXPECT_GT(next, 0.5f);
  EXPECT_LT(next, 0.55f) << "a frame later, only a little of it back";
  for (int i = 0; i < 60; ++i) guard.Next(0.1f, kFrameSeconds);
  EXPECT_FLOAT_EQ(guard.Share(), 1.0f) << "all of it within a second";
}

// The clip plays through at 24 kHz into the 48 kHz file, lifted past full scale on purpose.
TEST(Mixdown, WritesTheMixAsTheDesktopPlaysItUnclampedWithACueSheet) {
  TempWave file("arrowfall-mixdown-test");
  {
    std::unique_ptr<MixdownBackend> mix = MixdownBackend::Create(file.Wav().string());
    ASSERT_TRUE(mix);
    const SoundBuffer clip = mix->Upload(TestClip(24000, 0.1, 0.1, 0.5f, 0.5f));
    mix->NameBuffer(clip, "Sound/SE/test");
    mix->SetMasterGain(4.0f);
    mix->SetGain(1, 2.0f);  // a voice stops at 1
    mix->Play(1, clip, false);
    for (int i = 0; i < 15; ++i) mix->Advance(static_cast<float>(kFrameSeconds));
    EXPECT_FALSE(mix->IsPlaying(1)) << "the clip has ended";
    EXPECT_TRUE(mix->Finish());
  }
  const Wave w = ReadWave(file.Wav());
  EXPECT_EQ(w.format, 3);
  EXPECT_EQ(w.channels, 2);
  EXPECT_EQ(w.rate, static_cast<uint32_t>(kMixdownRate));
  ASSERT_EQ(w.samples.size(), 2u * kMixdownRate / 4) << "a quarter second, by the frame clock";
  const float expected = 0.5f * 4.0f * kDesktopMonoShare;
  EXPECT_NEAR(w.samples[0], expected, 1e-3f);
  EXPECT_NEAR(w.samples[1], expected, 1e-3f) << "a mono clip on both sides";
  EXPECT_NEAR(w.samples[2 * 4700], expected, 1e-3f) << "0.1 s of clip lasts 0.1 s";
  EXPECT_FLOAT_EQ(w.samples[2 * 4900], 0.0f);
  EXPECT_EQ(ReadText(file.Cues()), "0.000 Sound/SE/test 2.3828\n");
}

// A loop that opens on a loud sample rises to it over a few milliseconds instead of stepping from
// silence, and then loops at its level with no dip where it comes round.
TEST(Mixdown, ALoopStartsWithoutAStepAndComesRoundWhole) {
  TempWave file("arrowfall-loop-entry-test");
  {
    std::unique_ptr<MixdownBackend> mix = MixdownBackend::Create(file.Wav().string());
    ASSERT_TRUE(mix);
    const SoundBuffer clip = mix->Upload(TestClip(24000, 0.1, 0.1, 0.5f, 0.5f));
    mix->Play(kMusicVoice, clip, true);
    for (int i = 0; i < 15; ++i) mix->Advance(static_cast<float>(kFrameSeconds));
    EXPECT_TRUE(mix->IsPlaying(kMusicVoice));
  }
  const Wave w = ReadWave(file.Wav());
  const float level = 0.5f * kDesktopMonoShare;
  const auto entryFrames = static_cast<size_t>(kLoopEntrySeconds * kMixdownRate);
  ASSERT_GT(w.samples.size(), 2u * kMixdownRate / 5);
  float step = 0, previous = 0;
  for (size_t f = 0; f < entryFrames; ++f) {
    step = std::max(step, std::abs(w.samples[2 * f] - previous));
    previous = w.samples[2 * f];
  }
  EXPECT_LT(std::abs(w.samples[0]), level / 50) << "the first sample is near silence";
  EXPECT_LT(step, level / 50) << "no sample steps far from the last";
  for (size_t f = entryFrames + 1; f < w.samples.size() / 2; f += 97)
    ASSERT_NEAR(w.samples[2 * f], level, 1e-3f) << "frame " << f << ", the clip comes round every 4800";
}

class MixedAudioTest : public testsupport::EngineTest {
 protected:
  FolderFiles files{ARROWFALL_ASSET_DIR, "."};
};

// Music far too loud and a volley of shots on top: the recording still stays under the ceiling,
// and the master gain is whole again once they have gone.
TEST_F(MixedAudioTest, LoudSoundsTogetherStayUnderFullScale) {
  TempWave file("arrowfall-headroom-test");
  {
    auto mix = MixdownBackend::Create(file.Wav().string());
    ASSERT_TRUE(mix);
    AudioSystem audio(scene, files, std::move(mix));
    audio.PlayMusic(kTitle, true, 1.0f);
    audio.SetEffectsVolume(1.0f);
    for (int i = 0; i < 4; ++i) {
      audio.PlayOneShot(kArrow, 1.0f);
      scene.RunFrames(3);
    }
    EXPECT_LT(audio.HeadroomShare(), 0.5f);
    scene.RunFrames(60);
    audio.StopMusic();
    scene.RunFrames(60);
    EXPECT_FLOAT_EQ(audio.HeadroomShare(), 1.0f);
  }
  const Wave w = ReadWave(file.Wav());
  ASSERT_FALSE(w.samples.empty());
  float loudest = 0;
  for (float s : w.samples) loudest = std::max(loudest, std::abs(s));
  EXPECT_LE(loudest, kHeadroomCeiling);
  EXPECT_GT(loudest, 0.5f) << "held to the ceiling, not far under it";
}

}  // namespace
