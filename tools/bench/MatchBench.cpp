// A whole match of ten bots, headless, as fast as it runs: the match scene on the room service
// inside this process, its own archer handed to a bot brain once play starts. Reports how many
// times faster than real time the match runs, what a steady frame of play allocates, and what a
// full match frame would draw (its render list batched as the renderer batches it, without GL).
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "Bench.h"
#include "content/scenes/SceneCatalog.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/DrawBatches.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextService.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCpuAI.h"
#include "host/common/Fonts.h"
#include "host/common/HostPaths.h"
#include "host/common/LocalDevice.h"
#include "host/common/NetSession.h"
#include "host/common/RoomLinks.h"
#include "host/common/SceneServices.h"
#include "host/headless/ManualClock.h"

namespace {

using game::CGameManager;
using State = CGameManager::STATE_GAME;

constexpr uint64_t kSeed = 7;
constexpr engine::DateTime kStartDate{2026, 6, 1, 12, 0, 0};
constexpr double kMeasureAfterPlaySeconds = 8.0;  // into play, everyone still fighting
constexpr int kSteadyFrames = 60;
constexpr double kGiveUpSeconds = 600.0;  // of game time: a match that never ends

// A folder of its own for the save, gone with the run.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::error_code ec;
    path = std::filesystem::temp_directory_path(ec) / ("arrowfall-bench-match-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(path, ec);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Stopwatch {
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  double cpu = ThreadSeconds();
  void AddTo(double& wallSeconds, double& cpuSeconds) const {
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    cpuSeconds += ThreadSeconds() - cpu;
  }
};

State StateOf() { return CGameManager::instance ? CGameManager::instance->m_gameState : State::PRE_WAIT; }

// The own archer plays as the bots do: a brain of its own, and its buttons no longer read.
void HandOwnArcherToBot() {
  for (const auto& ref : CGameManager::instance->m_charaObjList) {
    game::CCharaController* chara = ref.TryGet();
    if (!chara || chara->GetObject().Get<game::CCpuAI>()) continue;
    chara->m_isAI = true;
    chara->GetObject().Add<game::CCpuAI>();
  }
}

struct MatchRun {
  ScratchFolder data;
  engine::FolderFiles files{host::BuildResourceRoots(), data.path.string()};
  host::ManualClock clock{kStartDate};
  host::LocalDevice device{engine::Language::English};
  engine::Platform platform{&clock, &files, &device};
  std::unique_ptr<engine::TextService> text = host::LoadFonts(files);
  engine::Screen screen;
  engine::Scene scene{kSeed};
  host::SceneServices services{scene, platform};
  host::RoomLinks rooms{scene, {}};
  host::NetSession net{scene};
  double wallSeconds = 0;  // spent in the match's frames alone
  double cpuSeconds = 0;   // of this thread, the same frames: the machine's other load left out

  explicit MatchRun(const char* sceneName) {
    scene.SetService(text.get());
    scene.SetService<engine::Screen>(&screen);
    content::BuildScene(sceneName, scene);
  }

  void Frame() {
    clock.Advance(engine::kFrameSeconds);
    scene.RunFrame();
  }
  // Timed frames until `done` holds or the match gives up.
  template <class Done>
  bool RunUntil(Done done) {
    const Stopwatch watch;
    bool ended = true;
    while (!done()) {
      if (scene.GetTime().unscaledTime > kGiveUpSeconds) {
        ended = false;
        break;
      }
      Frame();
    }
    watch.AddTo(wallSeconds, cpuSeconds);
    return ended;
  }
};

// A steady stretch of frames, each played, gathered for drawing and batched as the renderer
// batches it: what each costs (this thread's CPU time) and allocates, and what the last draws.
void ReportFrames(const std::string& what, MatchRun& run) {
  engine::RenderList list;
  engine::DrawBatches batches;
  // Made once: a std::function made from a lambda for each call would allocate itself.
  const std::function<void()> frame = [&] { run.Frame(); };
  const std::function<void()> collect = [&] { engine::CollectRenderList(run.scene, run.screen.Aspect(), list); };
  const std::function<void()> batch = [&] { batches.Build(list); };
  collect();
  batch();  // the lists grow and the scenery is built once

  double playWall = 0, playCpu = 0, collectWall = 0, collectCpu = 0, batchWall = 0, batchCpu = 0;
  uint64_t playAllocations = 0, drawAllocations = 0;
  for (int i = 0; i < kSteadyFrames; ++i) {
    const Stopwatch play;
    playAllocations += bench::CountAllocations(frame);
    play.AddTo(playWall, playCpu);
    const Stopwatch gather;
    drawAllocations += bench::CountAllocations(collect);
    gather.AddTo(collectWall, collectCpu);
    const Stopwatch batching;
    drawAllocations += bench::CountAllocations(batch);
    batching.AddTo(batchWall, batchCpu);
  }
  run.wallSeconds += playWall;
  run.cpuSeconds += playCpu;
  const auto perFrame = [](double seconds) { return seconds / kSteadyFrames * 1e6; };
  bench::Report(what + ": draw calls", batches.DrawCalls(), "calls");
  bench::Report(what + ": triangles", static_cast<double>(batches.Triangles()), "triangles");
  bench::Report(what + ": play", perFrame(playCpu), "us of CPU");
  bench::Report(what + ": collect", perFrame(collectCpu), "us of CPU");
  bench::Report(what + ": batch", perFrame(batchCpu), "us of CPU");
  bench::Report(what + ": play allocations (steady)", static_cast<double>(playAllocations) / kSteadyFrames, "per frame");
  bench::Report(what + ": collect and batch allocations (steady)", static_cast<double>(drawAllocations) / kSteadyFrames,
                "per frame");
}

}  // namespace

// The fight on this device (the battle scene) where its screenshot is taken.
BENCH_CASE(battle_frame) {
  constexpr int kShotFrames = 400;
  MatchRun run("battle");
  for (int i = 0; i < kShotFrames; ++i) run.Frame();
  ReportFrames("battle frame", run);
}

BENCH_CASE(match) {
  MatchRun run("match");
  if (!run.RunUntil([] { return StateOf() == State::IN_GAME; })) return bench::Report("match: never reached play", 0, "");
  HandOwnArcherToBot();
  const double playFrom = run.scene.GetTime().unscaledTime;
  run.RunUntil([&] { return run.scene.GetTime().unscaledTime >= playFrom + kMeasureAfterPlaySeconds; });
  ReportFrames("match frame", run);
  if (!run.RunUntil([] { return StateOf() == State::RESULT; })) bench::Report("match: never reached its result", 0, "");
  const double matchSeconds = run.scene.GetTime().unscaledTime;
  bench::Report("match: game time", matchSeconds, "s");
  bench::Report("match: wall time", run.wallSeconds * 1e3, "ms");
  bench::Report("match: game time per wall time", matchSeconds / run.wallSeconds, "x");
  bench::Report("match: game time per CPU time", matchSeconds / run.cpuSeconds, "x");
}
