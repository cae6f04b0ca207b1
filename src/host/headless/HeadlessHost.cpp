/*
 * Runs a scene or the demo without a window for a limited number of frames, prints a report and
 * sums up the run in its exit code. RunHeadless reads the input script, sets up clock, files,
 * device and services around one scene, and stages it. It then steps the clock and the FrameLoop
 * together, one frame at a time, until the limit or until the game asks to quit. At the end it
 * closes any sound recording, commits the save and weighs the faults and the save's state.
 */
#include "host/headless/HeadlessHost.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <fmt/format.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixdownBackend.h"
#include "engine/contact/ContactSystem.h"
#include "engine/core/Fault.h"
#include "engine/host/FolderFiles.h"
#include "engine/host/Calendar.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Templates.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/SaveStore.h"
#include "engine/tween/TweenSystem.h"
#include "content/scenes/SceneCatalog.h"
#include "host/common/Fonts.h"
#include "host/common/FrameLoop.h"
#include "host/common/HostPaths.h"
#include "host/common/InputScript.h"
#include "host/common/LocalDevice.h"
#include "host/common/LocalTime.h"
#include "host/common/Locale.h"
#include "host/common/NetSession.h"
#include "host/common/RoomLinks.h"
#include "host/common/SceneServices.h"
#include "host/demo/Demo.h"
#include "host/headless/ManualClock.h"
#include "host/headless/ScreenReport.h"

namespace host {
namespace {

// Exit codes: 2 when the script, the recording or the scene name stops the run before its first
// frame, 1 when the frames ran but the result is not clean.
constexpr int kUnclean = 1;
constexpr int kBadInput = 2;
constexpr const char* kDemoScene = "demo";

void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }

const char* Describe(engine::SaveLoadOutcome outcome) {
  switch (outcome) {
    case engine::SaveLoadOutcome::Fresh: return "none yet, a first start";
    case engine::SaveLoadOutcome::Loaded: return "loaded";
    case engine::SaveLoadOutcome::RestoredFromBackup: return "restored from its backup";
    case engine::SaveLoadOutcome::StartedOver: return "unreadable, started over";
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler can warn
  // when a new outcome is not handled above.
  return "?";
}

// A run is trusted only when it started from the save as it was (or from none).
bool IsCleanStart(engine::SaveLoadOutcome outcome) {
  // A save restored from its backup or started over makes the run exit with 1, even with no
  // faults.
  return outcome == engine::SaveLoadOutcome::Fresh || outcome == engine::SaveLoadOutcome::Loaded;
}

}  // namespace

int RunHeadless(const HostOptions& options) {
  // Read first, so that a bad script ends the run before a sound file or the data folder is
  // touched.
  std::optional<std::vector<ScriptEvent>> script = LoadInputScript(options.inputFile);
  if (!script) return kBadInput;
  const int frames = options.frames > 0 ? options.frames : kDefaultHeadlessFrames;
  if (options.shotPath) std::fprintf(stderr, "a headless run has no picture: --shot needs a window\n");
  // With --audio-out the sound is mixed by the frame clock into the file; else it runs on the
  // silent device: clips load and time passes, nothing reaches a speaker.
  std::unique_ptr<engine::MixdownBackend> recording;
  if (options.audioOut) {
    std::string error;
    recording = engine::MixdownBackend::Create(*options.audioOut, &error);
    if (!recording) {
      std::fprintf(stderr, "cannot record the sound: %s\n", error.c_str());
      return kBadInput;
    }
  }
  // The backend itself is moved into SceneServices below; this plain pointer is kept to finish the
  // recording and read its length. It is null when no recording was asked for.
  engine::MixdownBackend* mixdown = recording.get();

  engine::FolderFiles files(BuildResourceRoots(), ResolveDataDir(options.dataDir));
  ManualClock clock(options.date.value_or(LocalNow()));
  LocalDevice device(options.language.value_or(SystemLanguage()), options.language.has_value());
  engine::Platform platform{&clock, &files, &device};

  const std::unique_ptr<engine::TextService> text = LoadFonts(files);
  // Declared after the clock, files, device and text service, so it is destroyed before them and
  // they stay valid for as long as it can use them.
  engine::Scene scene(options.seed);
  scene.SetService(text.get());
  // A headless run draws nothing.
  SceneServices services(scene, platform, std::move(recording));
  RoomLinks rooms(scene, {.url = options.server.value_or("")});
  NetSession net(scene);
  engine::SaveStore& store = services.Store();
  Print(fmt::format("save: {} ({})", Describe(services.LoadReport().outcome), store.MainPath()));
  Print(fmt::format("start: {}, {} resources, seed {}, language {}", engine::FormatDateTime(clock.Now()),
                    services.GetResources().Count(), options.seed,
                    device.SystemLanguage() == engine::Language::Japanese ? "ja" : "en"));

  DemoLog log(scene);
  DemoContext demo{scene, store, services.GetTemplates(), log};
  // The demo is not built by the scene catalogue, so its name is checked first and added by hand
  // to the list of known scenes.
  if (options.scene == kDemoScene) {
    StageDemo(demo);
  } else if (!content::BuildScene(options.scene, scene, {.friendRoom = options.room})) {
    std::fprintf(stderr, "no scene named \"%s\" (known: %s, %s)\n", options.scene.c_str(), content::SceneNames().c_str(), kDemoScene);
    return kBadInput;
  }

  InputScriptPlayer input(std::move(*script));
  FrameLoop loop({.scene = &scene, .script = &input, .frameLimit = frames});
  const auto wallStart = std::chrono::steady_clock::now();
  // The clock moves by whole frames, never by the wall clock, so the same seed gives the same run.
  // Against a shared room service the other players live on real time, so the frames keep to the
  // wall clock there (a run that falls behind catches up at once).
  const bool paced = options.server.has_value();
  ScreenReport screens;
  while (!loop.Finished() && !device.quitAsked) {
    // Each deadline is counted from the start, not from the previous frame, so small delays do not
    // add up: at 60 frames a second, frame 120 waits for the 2 s mark.
    if (paced) std::this_thread::sleep_until(wallStart + std::chrono::duration<double>(loop.FramesRun() * engine::kFrameSeconds));
    // One step for each Run(1), taken before it, so the frame already sees its own time.
    clock.Advance(engine::kFrameSeconds);
    loop.Run(1);
    if (const std::string line = screens.After(scene); !line.empty()) Print(line);
  }
  const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  log.Finish();
  // Finish comes before the length is reported, and a recording that was cut short makes the run
  // unclean.
  if (mixdown && !mixdown->Finish()) {
    std::fprintf(stderr, "the sound recording was not fully written\n");
    return kUnclean;
  }
  if (mixdown) Print(fmt::format("sound: {:.2f} s recorded to {}", mixdown->SecondsMixed(), *options.audioOut));

  Print(fmt::format("frames: {} ({:.2f} s of game time, asked for {} a second)", scene.GetTime().frameCount,
                    scene.GetTime().unscaledTime, services.GetFrameRate().target));
  Print(fmt::format("wall time: {:.1f} ms", wallSeconds * 1000.0));
  Print(fmt::format("faults: {}", engine::FaultCount()));
  // The commit has to come before WriteFailed is read, here and in the exit code, so that a
  // failure of this last write is counted too.
  store.Commit();
  if (store.WriteFailed()) Print("save: not written, see the warnings");
  // The conditions bind tighter than the ?:, so 0 needs all three: no faults, a clean start and a
  // written save.
  return engine::FaultCount() == 0 && IsCleanStart(services.LoadReport().outcome) && !store.WriteFailed() ? 0 : kUnclean;
}

}  // namespace host
