#include "host/desktop/DesktopHost.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include <SDL.h>

#include "content/scenes/SceneCatalog.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/store/AtomicFile.h"
#include "host/common/AppPause.h"
#include "host/common/Fonts.h"
#include "host/common/FrameLoop.h"
#include "host/common/HostPaths.h"
#include "host/common/InputScript.h"
#include "host/common/LocalDevice.h"
#include "host/common/LocalTime.h"
#include "host/common/Locale.h"
#include "host/common/PictureFit.h"
#include "host/common/NetSession.h"
#include "host/common/RoomLinks.h"
#include "host/common/SceneServices.h"
#include "host/desktop/EmbeddedRooms.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/DesktopInput.h"
#include "host/desktop/SdlTextEntry.h"
#include "host/desktop/SdlWindow.h"
#include "host/desktop/WallClock.h"

namespace host::desktop {
namespace {

constexpr Uint32 kIdleWaitMs = 1;
constexpr Uint32 kPausedWaitMs = 100;

PictureMap MapFor(const SdlWindow& window, glm::ivec2 picture, const engine::Viewport& vp) {
  const glm::vec2 drawable(window.DrawableSize()), windowSize(window.WindowSize());
  PictureMap m;
  m.windowSize = windowSize;
  m.windowToDrawable = drawable / glm::max(windowSize, glm::vec2(1.0f));
  // The viewport counts from the bottom, window points from the top.
  m.offset = {static_cast<float>(vp.x), drawable.y - static_cast<float>(vp.y + vp.height)};
  m.drawableToPicture = glm::vec2(picture) / glm::vec2(static_cast<float>(vp.width), static_cast<float>(vp.height));
  m.pictureSize = glm::vec2(picture);
  return m;
}

// With an input script the shot shows the scene after the script's touches, frame by frame. The
// frames run back to back, except while the scene is linked to a room server: that server keeps
// to the wall clock, so the frames do too, or the game would hear it fall silent.
int WriteShot(engine::Scene& scene, engine::Renderer& renderer, SdlWindow& window, const HostOptions& options,
              InputScriptPlayer& input) {
  FrameLoop loop({.scene = &scene, .script = &input});
  const int frames = options.frames > 0 ? options.frames : kShotSettleFrames;
  const auto wallStart = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    const auto* session = scene.GetService<rooms::replica::RoomSession>();
    if (session && session->State() != rooms::replica::SessionState::Offline)
      std::this_thread::sleep_until(wallStart + std::chrono::duration<double>(loop.FramesRun() * engine::kFrameSeconds));
    loop.Run(1);
  }
  const glm::ivec2 drawable = window.DrawableSize();
  const engine::Viewport vp{0, 0, drawable.x, drawable.y};
  renderer.DrawScene(scene, vp, drawable);
  const engine::Pixels shot = renderer.Capture(vp);
  std::string error;
  if (!engine::WritePng(*options.shotPath, shot, &error)) {
    std::fprintf(stderr, "arrowfall: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s frame: %d draw calls, %zu triangles, %dx%d written to %s\n", options.scene.c_str(),
              renderer.LastFrame().drawCalls, renderer.LastFrame().triangles, shot.width, shot.height,
              options.shotPath->c_str());
  return 0;
}

// Ends when the window closes, at the frame limit, or when the game asks to quit.
int Loop(engine::Scene& scene, engine::Renderer& renderer, SdlWindow& window, glm::ivec2 picture, engine::Clock& clock,
         const LocalDevice& device, FrameLoop& loop) {
  DesktopInput input(scene.GetInput());
  bool paused = false;
  while (!device.quitAsked) {
    const glm::ivec2 drawable = window.DrawableSize();
    const engine::Viewport vp = FitPicture(picture, drawable);
    input.SetPictureMap(MapFor(window, picture, vp));
    for (SDL_Event e; SDL_PollEvent(&e);) {
      if (e.type == SDL_QUIT) return 0;
      if (e.type == SDL_WINDOWEVENT) {
        // Minimising is the pause, sound and all; losing focus only lets go of what was held.
        const bool was = paused;
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) paused = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED) paused = false;
        if (paused != was) SetAppPaused(scene, paused);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseEverything();
        continue;
      }
      input.Handle(e);
    }
    if (paused) {
      // The time spent minimised is not caught up on return.
      loop.Forget();
      SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
      continue;
    }
    const int frames = loop.Refresh(clock.MonotonicSeconds());
    if (loop.Finished()) return 0;
    if (frames == 0) {
      // A screen faster than 60 Hz: nothing new to show yet.
      SDL_Delay(kIdleWaitMs);
      continue;
    }
    renderer.DrawScene(scene, vp, drawable);
    window.Swap();
  }
  std::printf("arrowfall: the game asked to quit\n");
  return 0;
}

// The sound device, recording to options.audioOut when asked; nullptr, with the reason printed,
// when the recording cannot be made (silence would pass for a recording otherwise).
std::unique_ptr<engine::AudioBackend> OpenSound(const HostOptions& options) {
  if (!options.audioOut) return engine::OpenAudioBackend();
  std::string error;
  if (!engine::RecordAudioTo(*options.audioOut, &error)) {
    std::fprintf(stderr, "arrowfall: cannot record the sound to %s: %s\n", options.audioOut->c_str(), error.c_str());
    return nullptr;
  }
  std::unique_ptr<engine::AudioBackend> backend = engine::OpenAudioBackend();
  if (backend->Name() == "null") {
    std::fprintf(stderr, "arrowfall: cannot record the sound to %s: the wave writer did not open\n", options.audioOut->c_str());
    return nullptr;
  }
  return backend;
}

}  // namespace

int Run(const HostOptions& options) {
  try {
    SdlWindow window("Arrowfall", {options.width, options.height});
    engine::Renderer renderer;
    // The screen's shape is taken once, here. It and the other services outlive the scene, which
    // reads them to the end.
    engine::Screen screen;
    screen.size = window.DrawableSize();
    engine::FolderFiles files(BuildResourceRoots(), ResolveDataDir(options.dataDir));
    WallClock clock(options.date.value_or(LocalNow()));
    DesktopDevice device(options.language.value_or(SystemLanguage()), options.language.has_value(), BuildResourceRoots());
    engine::Platform platform{&clock, &files, &device};
    SdlTextEntry textEntry;
    const std::unique_ptr<engine::TextService> text = LoadFonts(files);
    std::unique_ptr<engine::AudioBackend> sound = OpenSound(options);
    if (!sound) return 2;
    std::optional<EmbeddedRooms> embedded;
    if (!options.server) embedded.emplace();
    engine::Scene scene(options.seed);
    RoomLinks rooms(scene, {.url = options.server ? *options.server : embedded->Url()});
    scene.SetService<engine::TextService>(text.get());
    scene.SetService<engine::Screen>(&screen);
    scene.SetService<engine::TextEntry>(&textEntry);
    SceneServices services(scene, platform, std::move(sound));
    NetSession net(scene);
    if (!content::BuildScene(options.scene, scene, {.friendRoom = options.room})) {
      std::fprintf(stderr, "arrowfall: no scene named \"%s\" (known: %s)\n", options.scene.c_str(),
                   content::SceneNames().c_str());
      return 2;
    }
    std::optional<std::vector<ScriptEvent>> events = LoadInputScript(options.inputFile);
    if (!events) return 2;
    InputScriptPlayer script(std::move(*events));
    if (options.shotPath) return WriteShot(scene, renderer, window, options, script);
    FrameLoop loop({.scene = &scene, .script = &script, .frameLimit = options.frames});
    return Loop(scene, renderer, window, screen.size, clock, device, loop);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "arrowfall: %s\n", e.what());
    return 1;
  }
}

}  // namespace host::desktop
