#include "host/headless/HeadlessHost.h"

#include <chrono>
#include <cstdio>

#include <fmt/format.h>

#include "content/effects/EffectTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/contact/ContactSystem.h"
#include "engine/core/Fault.h"
#include "engine/host/FolderFiles.h"
#include "engine/host/Calendar.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Templates.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/SaveStore.h"
#include "engine/tween/TweenSystem.h"
#include "host/common/HostPaths.h"
#include "host/common/Locale.h"
#include "host/demo/Demo.h"
#include "host/headless/HeadlessPlatform.h"
#include "host/headless/InputScript.h"

namespace host {
namespace {

constexpr int kBadInput = 2;

void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }

std::optional<std::vector<ScriptEvent>> LoadScript(const std::optional<std::string>& file) {
  if (!file) return std::vector<ScriptEvent>{};
  const std::optional<std::string> text = engine::ReadWholeFile(*file);
  if (!text) {
    std::fprintf(stderr, "can't read the input script %s\n", file->c_str());
    return std::nullopt;
  }
  ParsedScript script = ParseInputScript(*text);
  if (!script.Ok()) {
    std::fprintf(stderr, "%s: %s\n", file->c_str(), script.error.c_str());
    return std::nullopt;
  }
  return std::move(script.events);
}

const char* Describe(engine::SaveLoadOutcome outcome) {
  switch (outcome) {
    case engine::SaveLoadOutcome::Fresh: return "none yet, a first start";
    case engine::SaveLoadOutcome::Loaded: return "loaded";
    case engine::SaveLoadOutcome::RestoredFromBackup: return "restored from its backup";
    case engine::SaveLoadOutcome::StartedOver: return "unreadable, started over";
  }
  return "?";
}

}  // namespace

int RunHeadless(const HostOptions& options) {
  std::optional<std::vector<ScriptEvent>> script = LoadScript(options.inputFile);
  if (!script) return kBadInput;
  const int frames = options.frames > 0 ? options.frames : kDefaultHeadlessFrames;
  if (options.shotPath || options.audioOut)
    std::fprintf(stderr, "a headless run has no picture and no sound: --shot and --audio-out need a window\n");

  engine::FolderFiles files(BuildResourceRoots(), ResolveDataDir(options.dataDir));
  ManualClock clock(options.date.value_or(LocalNow()));
  HeadlessDevice device(options.language.value_or(SystemLanguage()));
  engine::Platform platform{&clock, &files, &device};

  engine::SaveStore store(files.DataDir());
  const engine::SaveLoadReport& load = store.Open();
  Print(fmt::format("save: {} ({})", Describe(load.outcome), store.MainPath()));

  engine::Scene scene(options.seed);
  engine::Resources resources(files);
  engine::Templates templates(scene);
  engine::TweenSystem tweens(scene);      // these go before the scene does
  engine::ContactSystem contacts(scene);
  engine::ParticleSystem particles(scene);
  // Sound runs on the silent device: clips load and time passes, nothing reaches a speaker. A
  // headless run draws nothing.
  engine::AudioSystem audio(scene, files, std::make_unique<engine::NullAudioBackend>());
  scene.SetService(&platform);
  scene.SetService(&store);
  scene.SetService(&resources);
  scene.SetService(&templates);
  content::fx::RegisterEffectTemplates(scene, templates);
  scene.AddSystem(engine::Phase::Commit, store);
  Print(fmt::format("start: {}, {} resources, seed {}, language {}", engine::FormatDateTime(clock.Now()), resources.Count(),
                    options.seed, device.SystemLanguage() == engine::Language::Japanese ? "ja" : "en"));

  DemoLog log(scene);
  DemoContext demo{scene, store, templates, log};
  StageDemo(demo);

  InputScriptPlayer input(std::move(*script));
  const auto wallStart = std::chrono::steady_clock::now();
  for (int i = 0; i < frames && !device.quitAsked; ++i) {
    input.DeliverUntil(scene.GetTime().unscaledTime + engine::kFrameSeconds, scene.GetInput());
    clock.Advance(engine::kFrameSeconds);
    scene.RunFrame();
  }
  const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  log.Finish();

  Print(fmt::format("frames: {} ({:.2f} s of game time)", scene.GetTime().frameCount, scene.GetTime().unscaledTime));
  Print(fmt::format("wall time: {:.1f} ms", wallSeconds * 1000.0));
  Print(fmt::format("faults: {}", engine::FaultCount()));
  return engine::FaultCount() == 0 ? 0 : 1;
}

}  // namespace host
