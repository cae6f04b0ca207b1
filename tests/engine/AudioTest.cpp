/*
 * Checks sound from clip files up to the playing voices. Decoding tests compare whole and streamed
 * reads of the game's own clips. Most others drive an AudioSystem over a NullAudioBackend, which
 * makes no sound but keeps time and each voice's gain, pitch and starts, so a test calls the
 * system, runs scene frames and reads the device. Time there passes only as frames run. A second
 * fixture lets clips turn up while the scene is running. The last tests open the real backend in a
 * child process, because its settings hold for a whole process.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Headroom.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/host/FolderFiles.h"
#include "support/EngineTest.h"

#ifndef __EMSCRIPTEN__
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#endif

using namespace engine;

namespace {

constexpr const char* kArrow = "Sound/SE/shu_arrow";  // mono, about a third of a second
constexpr const char* kTitle = "Sound/BGM/BGM_opening";
constexpr const char* kJingle = "Sound/BGM/win";

// The system owns the backend, and device is a plain pointer into it, good only until audio is
// reset. Members are destroyed in reverse order, so audio goes before the files it was given, and
// the base's scene goes last.
class AudioTest : public testsupport::EngineTest {
 protected:
  AudioTest() {
    auto backend = std::make_unique<NullAudioBackend>();
    // Taken before the move below, which leaves backend empty.
    device = backend.get();
    audio = std::make_unique<AudioSystem>(scene, files, std::move(backend));
  }
  // Rounds to the nearest whole frame. Without the added half, a quotient such as 29.999 would be
  // cut to 29 frames instead of 30.
  void RunSeconds(double seconds) { scene.RunFrames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

  FolderFiles files{ARROWFALL_ASSET_DIR, "."};
  NullAudioBackend* device = nullptr;
  std::unique_ptr<AudioSystem> audio;
};

// The jump from a loop's last frame back to its first, against the largest step inside it: a
// click at the seam is a jump no step of the music itself makes.
void ExpectSeamless(const SoundData& sound) {
  // Samples are interleaved, so channel c of a frame sits at frame * ch + c, and each channel is
  // judged by itself. The sound must have at least one frame, since the first and last are read
  // without a check.
  const size_t frames = sound.Frames(), ch = static_cast<size_t>(sound.channels);
  auto at = [&](size_t frame, size_t c) { return static_cast<int>(sound.samples[frame * ch + c]); };
  for (size_t c = 0; c < ch; ++c) {
    int largestStep = 0;
    for (size_t f = 1; f < frames; ++f) largestStep = std::max(largestStep, std::abs(at(f, c) - at(f - 1, c)));
    // The seam may be at most a quarter of the largest inner step: if that step is 4000, the jump
    // back to the start may be 1000. A perfectly flat channel allows no jump.
    EXPECT_LE(std::abs(at(0, c) - at(frames - 1, c)), largestStep / 4) << "channel " << c;
  }
}

TEST(OggDecoding, BuiltClipsDecodeToTheirLengthAndChannelsAndLoopsCloseWithoutAClick) {
  struct Case {
    const char* file;
    int channels, sampleRate;
    double minSeconds, maxSeconds;
    bool loops;
  } cases[] = {
      {"Sound/SE/shu_arrow.ogg", 1, 44100, 0.1, 1.0, false},
      {"Sound/BGM/BGM_opening.ogg", 2, 48000, 36.0, 36.0, true},  // 24 bars of 6/8, 40 bars a minute
      {"Sound/BGM/BGM_battle.ogg", 2, 48000, 38.4, 38.4, true},   // 24 bars of 4/4 at 150
      {"Sound/BGM/BGM_skirmish.ogg", 2, 48000, 36.0, 36.0, true},  // 24 bars of 4/4 at 160
      {"Sound/BGM/BGM_turncoat.ogg", 2, 48000, 38.4, 38.4, true},  // 32 bars of 3/4 at 150
      {"Sound/BGM/BGM_cheer.ogg", 2, 48000, 32.0, 32.0, true},     // 16 bars of 4/4 at 120
      {"Sound/BGM/BGM_training.ogg", 2, 48000, 32.0, 32.0, true},  // 20 bars of 4/4 at 150
      {"Sound/BGM/BGM_shizuka.ogg", 2, 48000, 38.4, 38.4, true},   // 16 bars of 3/4 at 75
  };
  FolderFiles files(ARROWFALL_ASSET_DIR, ".");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto bytes = files.ReadResource(c.file);
    ASSERT_TRUE(bytes);
    std::string error;
    auto sound = DecodeOggVorbis(*bytes, &error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->sampleRate, c.sampleRate);
    // For the loops both bounds are the same, so the length must be right to the frame. At 48000
    // frames a second one frame is about 0.00002 s, far more than the slack, which only absorbs
    // floating-point error. 38.4 s is exactly 1843200 frames.
    EXPECT_GE(sound->Seconds(), c.minSeconds - 1e-9);
    EXPECT_LE(sound->Seconds(), c.maxSeconds + 1e-9);
    if (c.loops) ExpectSeamless(*sound);
  }
}

// A device that only keeps time reads a clip as it plays: the same length and the same peaks as
// the whole decode, for every clip the game has, with little read before it is heard.
TEST(OggDecoding, StreamedClipsKeepTheWholeDecodesLengthAndPeaks) {
  FolderFiles files(ARROWFALL_ASSET_DIR, ".");
  int clips = 0;
  // Walks the folder instead of a list, so a newly added clip is covered without a change here.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(ARROWFALL_ASSET_DIR) / "Sound")) {
    if (entry.path().extension() != ".ogg") continue;
    // Resource names are relative to the asset folder and use forward slashes on every platform,
    // which generic_string provides.
    const std::string file = std::filesystem::relative(entry.path(), ARROWFALL_ASSET_DIR).generic_string();
    SCOPED_TRACE(file);
    ++clips;
    auto bytes = files.ReadResource(file);
    ASSERT_TRUE(bytes);
    auto whole = DecodeOggVorbis(*bytes);
    ASSERT_TRUE(whole);
    const std::vector<float> wholePeaks = BlockPeaks(*whole);
    std::string error;
    auto stream = OggStream::Open(*bytes, &error);
    ASSERT_TRUE(stream) << error;
    EXPECT_EQ(stream->Frames(), whole->Frames());
    EXPECT_EQ(stream->Channels(), whole->channels);
    ClipPeaks streamed(std::move(stream));
    // The number of blocks is known from the stream's length, before any Ahead call has asked for
    // a block.
    ASSERT_EQ(streamed.Peaks().size(), wholePeaks.size());
    // A clip with no blocks has no last peak, and back() on an empty vector is undefined.
    if (wholePeaks.empty()) continue;
    // Looking 0.08 s ahead from the start of a loop touches the first two blocks of 0.05 s, and
    // the block before the start is the clip's last. That makes the three blocks allowed.
    streamed.Ahead(0.0, 0.08, true);
    EXPECT_LE(streamed.BlocksRead(), 3u);
    EXPECT_EQ(streamed.Peaks().back(), wholePeaks.back());  // a loop's start looks back at its end
    // Asking at the clip's end makes the stream read everything up to there. The peaks must then
    // match exactly, not just closely, so both ways of decoding have to agree.
    streamed.Ahead(whole->Seconds(), 0.08, false);
    EXPECT_EQ(streamed.Peaks(), wholePeaks);
  }
  // Guards against passing on an empty folder, where the loop would check nothing.
  EXPECT_GT(clips, 20);
}

TEST(OggDecoding, BadBytesSayWhy) {
  std::string error;
  EXPECT_FALSE(DecodeOggVorbis("", &error));
  EXPECT_EQ(error, "empty file");
  EXPECT_FALSE(DecodeOggVorbis("OggS but not really a stream", &error));
  EXPECT_EQ(error, "not an Ogg Vorbis stream");
  EXPECT_FALSE(OggStream::Open("OggS but not really a stream", &error));
  EXPECT_EQ(error, "not an Ogg Vorbis stream");
}

TEST_F(AudioTest, IsTheScenesServiceUntilItGoes) {
  EXPECT_EQ(scene.GetService<AudioSystem>(), audio.get());
  // The backend goes with the system, so device must not be used after this.
  audio.reset();
  EXPECT_EQ(scene.GetService<AudioSystem>(), nullptr);
  // A system still hooked into the frame loop would be called here after its destruction.
  scene.RunFrame();  // no longer called from the frame loop
}

TEST_F(AudioTest, OneShotsOverlapOnFreeVoicesThenTakeTheOldest) {
  // The effects volume multiplies each shot's own: 0.5 * 0.8 gives 0.4 and 0.5 * 0.4 gives 0.2.
  audio->SetEffectsVolume(0.5f);
  ASSERT_TRUE(audio->PlayOneShot(kArrow, 0.8f));
  ASSERT_TRUE(audio->PlayOneShot(kArrow, 0.4f));
  EXPECT_EQ(audio->EffectsPlaying(), 2);
  EXPECT_FLOAT_EQ(device->Voice(1).gain, 0.4f) << "source volume times shot volume";
  EXPECT_FLOAT_EQ(device->Voice(2).gain, 0.2f);

  // With the two shots above this makes one more than there are voices. Were there 8, seven would
  // start here and the ninth shot would have to take voice 1. No frame runs in between, so no
  // voice falls free by itself.
  for (int i = 2; i < kEffectVoices + 1; ++i) audio->PlayOneShot(kArrow);
  EXPECT_EQ(audio->EffectsPlaying(), kEffectVoices);
  EXPECT_EQ(device->Voice(1).starts, 2) << "the oldest shot gave up its voice";
  EXPECT_EQ(device->Voice(2).starts, 1);
  EXPECT_EQ(device->Voice(kMusicVoice).starts, 0) << "effects never take the music's voice";
  EXPECT_EQ(device->EffectStarts(), kEffectVoices + 1);
  EXPECT_EQ(device->BufferCount(), 1u) << "one clip decoded once";

  // Longer than the clip, so every voice has run out.
  RunSeconds(1.0);
  EXPECT_EQ(audio->EffectsPlaying(), 0);
}

TEST_F(AudioTest, EffectsPitchBendsTheShotsAlreadySounding) {
  audio->PlayOneShot(kArrow);
  // Read at normal pitch and before any frame runs, so this is the clip's whole length.
  const double length = device->Voice(1).remaining;
  audio->SetEffectsPitch(2.0f);
  EXPECT_FLOAT_EQ(device->Voice(1).pitch, 2.0f);
  // The extra 0.02 s is a little more than one frame and makes up for the rounding to whole
  // frames.
  RunSeconds(length / 2 + 0.02);
  EXPECT_EQ(audio->EffectsPlaying(), 0) << "at double pitch the clip lasts half as long";
  audio->SetEffectsPitch(0.0f);
  EXPECT_GT(audio->EffectsPitch(), 0.0f) << "the device refuses a pitch of zero";
}

TEST_F(AudioTest, MusicLoopsOrPlaysOnceAndStops) {
  audio->PlayMusic(kJingle, /*loop=*/false, 0.5f);
  EXPECT_EQ(audio->MusicClip(), kJingle);
  EXPECT_FLOAT_EQ(device->Voice(kMusicVoice).gain, 0.5f);
  RunSeconds(10);
  EXPECT_FALSE(audio->MusicPlaying()) << "a jingle ends";

  audio->PlayMusic(kTitle, /*loop=*/true);
  // Longer than the track, so only a voice that loops can still be playing.
  RunSeconds(40);
  EXPECT_TRUE(audio->MusicPlaying()) << "past the end of a 36 s loop";
  audio->StopMusic();
  EXPECT_FALSE(audio->MusicPlaying());
  EXPECT_EQ(audio->MusicClip(), kTitle) << "stopping keeps the name of the last track";
}

TEST_F(AudioTest, APauseHoldsTheMusicWhereItIs) {
  audio->PlayMusic(kJingle, /*loop=*/false);
  RunSeconds(1);
  audio->SetPaused(true);
  // Twice the 10 s that were enough for the whole jingle in the test above, so it could not still
  // be playing if the pause let time pass for it.
  RunSeconds(20);
  EXPECT_TRUE(audio->MusicPlaying()) << "a paused jingle waits";
  audio->SetPaused(false);
  RunSeconds(20);
  EXPECT_FALSE(audio->MusicPlaying()) << "and ends once the game goes on";
}

TEST_F(AudioTest, FadeReachesItsVolumeOverUnscaledTime) {
  audio->PlayMusic(kTitle, true, 0.8f);
  audio->FadeMusic(0.0f, 1.0f);
  scene.SetTimeScale(0.0f);  // a paused game still fades its music
  RunSeconds(0.5);
  EXPECT_TRUE(audio->MusicFading());
  // At half time the curve stands at 1 - 0.5 * 0.5 = 0.75, leaving a quarter of 0.8, which is 0.2.
  EXPECT_NEAR(audio->MusicVolume(), 0.8f * (1 - 0.75f), 0.02f) << "out-quad: three quarters of the way at half time";
  RunSeconds(0.5);
  EXPECT_FALSE(audio->MusicFading());
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(device->Voice(kMusicVoice).gain, 0.0f);
  EXPECT_TRUE(audio->MusicPlaying()) << "a fade to silence keeps the track running";

  // No frame is run before the check, so the volume has to reach the device within the call
  // itself.
  audio->FadeMusic(0.6f, 0.0f);
  EXPECT_FLOAT_EQ(device->Voice(kMusicVoice).gain, 0.6f) << "a fade of no time is immediate";
  audio->FadeMusic(0.0f, 2.0f);
  // The old fade still has two seconds to go. If it survived the change of track, it would pull
  // the new volume below 0.3 during the frames that follow.
  audio->PlayMusic(kJingle, false, 0.3f);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.3f) << "a new track ends the old track's fade";
}

TEST_F(AudioTest, MuteAndMasterGain) {
  EXPECT_FLOAT_EQ(device->MasterGain(), kDefaultMasterGain);
  audio->SetMasterGain(1.5f);
  EXPECT_FLOAT_EQ(device->MasterGain(), 1.5f);

  audio->PlayMusic(kTitle, true, 0.7f);
  audio->PlayOneShot(kArrow, 0.5f);
  // Muting silences the voice but keeps the volume asked for, so unmuting below brings back 0.7
  // without a new call.
  audio->SetMuted(AudioBus::Music, true);
  EXPECT_FLOAT_EQ(device->Voice(kMusicVoice).gain, 0.0f);
  EXPECT_FLOAT_EQ(device->Voice(1).gain, 0.5f) << "muting music leaves the effects";
  audio->SetMuted(AudioBus::Effects, true);
  EXPECT_FLOAT_EQ(device->Voice(1).gain, 0.0f);
  audio->SetMuted(AudioBus::Music, false);
  EXPECT_FLOAT_EQ(device->Voice(kMusicVoice).gain, 0.7f);
}

TEST_F(AudioTest, MissingClipsPlaySilenceAndAreReportedOnce) {
  std::vector<std::string> warnings;
  // The sink is global and writes to a local vector, so it has to be taken out again before the
  // test returns. No assertion in between ends the test early.
  log::SetSink([&](log::Level, std::string_view line) { warnings.emplace_back(line); });
  EXPECT_FALSE(audio->PlayOneShot("Sound/SE/no_such_sound"));
  // A second request for the same missing clip must not add a second warning; the list compared
  // below holds one line for each name.
  EXPECT_FALSE(audio->Preload("Sound/SE/no_such_sound"));
  audio->PlayMusic("Sound/BGM/no_such_track", true);
  EXPECT_FALSE(audio->MusicPlaying());
  EXPECT_EQ(audio->MusicClip(), "Sound/BGM/no_such_track") << "still counts as the track asked for";
  EXPECT_EQ(device->BufferCount(), 0u);
  log::SetSink(nullptr);
  EXPECT_EQ(warnings, (std::vector<std::string>{"audio: cannot play Sound/SE/no_such_sound.ogg: no such resource",
                                                "audio: cannot play Sound/BGM/no_such_track.ogg: no such resource"}));
  EXPECT_TRUE(audio->Preload(kArrow));
  EXPECT_TRUE(audio->Preload(std::string(kArrow) + ".ogg")) << "the extension may be given";
}

// The browser's music comes after the title shows: a folder of resources where clips are announced
// first and copied in while the scene runs.
class ArrivingAudioTest : public testsupport::EngineTest {
 protected:
  // The folders are made first because Arrive copies into them and copy_file creates none. The
  // files object is optional so that it can be built after them. The announced list holds one path
  // that leads out of the folder, which the second test checks.
  ArrivingAudioTest() {
    std::filesystem::create_directories(root / "Sound/SE");
    std::filesystem::create_directories(root / "Sound/BGM");
    files.emplace(root.string(), ".");
    files->ExpectLater({"Sound/SE/shu_arrow.ogg", "Sound/BGM/win.ogg", "Sound/BGM/BGM_opening.ogg", "../outside.ogg"});
    auto backend = std::make_unique<NullAudioBackend>();
    device = backend.get();
    audio = std::make_unique<AudioSystem>(scene, *files, std::move(backend));
    log::SetSink([this](log::Level, std::string_view line) { warnings.emplace_back(line); });
  }
  // The order matters: the system goes while its files and the sink are still there, then the
  // sink, which writes to this object's warnings, and the folder last.
  ~ArrivingAudioTest() override {
    audio.reset();
    log::SetSink(nullptr);
    std::filesystem::remove_all(root);
  }
  // Puts a real clip under the same name in the temporary folder. copy_file throws when the target
  // exists, so a test can let each clip arrive only once.
  void Arrive(const std::string& file) {
    std::filesystem::copy_file(std::filesystem::path(ARROWFALL_ASSET_DIR) / file, root / file);
  }

  // The random suffix keeps test runs at the same time out of each other's folder.
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("arrowfall-arriving-" + std::to_string(std::random_device{}()));
  std::optional<FolderFiles> files;
  NullAudioBackend* device = nullptr;
  std::unique_ptr<AudioSystem> audio;
  std::vector<std::string> warnings;
};

TEST_F(ArrivingAudioTest, MusicAskedForBeforeItComesStartsWhenItComes) {
  audio->PlayMusic(kJingle, /*loop=*/false, 0.5f);
  scene.RunFrames(30);
  EXPECT_FALSE(audio->MusicPlaying());
  EXPECT_TRUE(audio->MusicArriving());
  EXPECT_EQ(audio->MusicClip(), kJingle) << "it counts as the track meanwhile";
  // The fade runs with no track sounding: its 0.1 s is over within the ten frames, so the clip
  // later starts at 0.2 and not at the 0.5 first asked for.
  audio->FadeMusic(0.2f, 0.1f);
  scene.RunFrames(10);

  Arrive("Sound/BGM/win.ogg");
  scene.RunFrame();
  EXPECT_TRUE(audio->MusicPlaying()) << "it starts on the frame it is there";
  EXPECT_FALSE(audio->MusicArriving());
  EXPECT_FALSE(device->Voice(kMusicVoice).loop);
  EXPECT_FLOAT_EQ(device->Voice(kMusicVoice).gain, 0.2f) << "at the volume asked for meanwhile";
  // The message is built only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(ArrivingAudioTest, WhatIsNoLongerWantedWhenItComesStaysSilent) {
  audio->PlayMusic(kJingle, false);
  audio->StopMusic();
  audio->PlayMusic(kTitle, true);
  // Only the last request counts. When the title's file arrives below, it must not start, as the
  // jingle is the track now being waited for.
  audio->PlayMusic(kJingle, false);  // the title's track is replaced before it comes
  // Unlike music, an effect is not held until its clip comes, as it would sound too late. Nor is
  // an announced clip reported as missing, which the empty list of warnings below confirms.
  EXPECT_FALSE(audio->PlayOneShot(kArrow)) << "an effect before its clip is skipped";
  EXPECT_FALSE(audio->Preload(kArrow));
  Arrive("Sound/BGM/BGM_opening.ogg");
  scene.RunFrames(5);
  EXPECT_FALSE(audio->MusicPlaying());
  // Stopping also gives up the wait, so the jingle's arrival starts nothing.
  audio->StopMusic();
  Arrive("Sound/BGM/win.ogg");
  scene.RunFrames(5);
  EXPECT_FALSE(audio->MusicPlaying()) << "stopped before it came";

  Arrive("Sound/SE/shu_arrow.ogg");
  EXPECT_TRUE(audio->PlayOneShot(kArrow)) << "and played once it has come";
  EXPECT_TRUE(warnings.empty()) << warnings.front();

  EXPECT_FALSE(audio->PlayOneShot("Sound/SE/addgem")) << "a clip nobody announced";
  EXPECT_EQ(warnings, (std::vector<std::string>{"audio: cannot play Sound/SE/addgem.ogg: no such resource"}))
      << "is missing, and says so";
  EXPECT_FALSE(files->ResourceArriving("../outside.ogg")) << "a path out of the resources is never awaited";
}

// The silent driver is named only when all three signs are absent. Any one of them, a chosen
// driver, a sound card or a sound server, gives no name and so leaves the choice open.
TEST(AudioDriver, SilentDriverOnlyWhereNothingCanPlay) {
  struct Case {
    SoundOutputProbe probe;
    std::optional<std::string> driver;
  } cases[] = {
      {{.driversChosen = false, .soundCard = false, .soundServer = false}, "null"},
      {{.driversChosen = true, .soundCard = false, .soundServer = false}, std::nullopt},
      {{.driversChosen = false, .soundCard = true, .soundServer = false}, std::nullopt},
      {{.driversChosen = false, .soundCard = false, .soundServer = true}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseAudioDriver(c.probe), c.driver);
}

#ifndef __EMSCRIPTEN__
// Runs body in a child process (the driver settings are process-wide and read once) with its
// stderr captured; returns what the child wrote there, or a note when it failed.
template <class Body>
std::string StderrOfChild(Body body) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    // The child keeps only the write end, and dup2 makes it the standard error, so output from
    // libraries is caught as well.
    close(pipeFds[0]);
    dup2(pipeFds[1], STDERR_FILENO);
    // _exit leaves without running the parent's exit handlers or flushing buffers copied by fork,
    // which could print the test's output twice.
    _exit(body() ? 0 : 1);
  }
  // The parent has to close its own write end: while any copy is open, read never reports the end
  // and the loop below would wait for ever.
  close(pipeFds[1]);
  std::string err;
  char chunk[512];
  // Read to the end before waiting for the child. The other way round, a child that fills the pipe
  // would block on writing while the parent waits for it.
  for (ssize_t n; (n = read(pipeFds[0], chunk, sizeof chunk)) > 0;) err.append(chunk, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // The exit code means something only after a normal exit, so that is asked first. A crash and a
  // body that returned false both leave the note.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) err += "[child failed]";
  return err;
}

TEST(AudioDevice, OpensQuietlyWithoutAChosenDriver) {
  // The variables are removed in the child only, so the other tests keep their environment. An
  // empty result proves two things, since a failure to open would have added the note.
  const std::string err = StderrOfChild([] {
    unsetenv("ALSOFT_DRIVERS");
    unsetenv("ALSOFT_CONF");
    return OpenAudioBackend() != nullptr;
  });
  EXPECT_EQ(err, "");
}

TEST(AudioDevice, RecordsWhatIsPlayedToAWaveFile) {
  namespace fs = std::filesystem;
  const fs::path wav = fs::temp_directory_path() / ("arrowfall-audio-test-" + std::to_string(getpid()) + ".wav");
  const std::string err = StderrOfChild([&] {
    std::string error;
    // The recording has to be chosen before the backend is opened, as the driver settings are read
    // once. A null backend further down counts as a failure, because it plays nothing that could
    // be recorded.
    if (!RecordAudioTo(wav.string(), &error)) return false;
    Scene scene;
    FolderFiles files(ARROWFALL_ASSET_DIR, ".");
    AudioSystem audio(scene, files, OpenAudioBackend());
    if (audio.Backend().Name() == "null" || !audio.PlayOneShot(kArrow)) return false;
    // 0.4 s covers the arrow's third of a second. The system is destroyed as the body returns,
    // before the child's _exit, which would run no destructors of its own.
    usleep(400 * 1000);  // the wave writer runs in real time
    return true;
  });
  EXPECT_EQ(err, "");

  std::ifstream in(wav, std::ios::binary);
  ASSERT_TRUE(in) << "no recording at " << wav;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Removed as soon as it is read, so a failed check below leaves no file behind.
  fs::remove(wav);
  float loudest = 0;
  constexpr size_t kHeaderBytes = 80;  // generous: the samples follow the format chunk
  // A recording of no more than the header's size skips the loop, leaves the peak at 0 and fails
  // the check.
  for (size_t at = kHeaderBytes; at + 4 <= bytes.size(); at += 4) {
    float sample;
    std::memcpy(&sample, bytes.data() + at, 4);
    // Only finite values count; an infinite one would become the loudest and pass the check
    // whatever had been recorded.
    if (std::isfinite(sample)) loudest = std::max(loudest, std::abs(sample));
  }
  EXPECT_GT(loudest, 0.05f) << "the arrow's whoosh is in the recording";
}
#endif

}  // namespace
