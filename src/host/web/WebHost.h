#pragma once
// The browser host: owns the WebGL 2 canvas, the scene, its renderer and its frame loop. The browser
// calls Tick() once a display refresh; the host runs as many 60 Hz logic frames as are due and draws
// once.
#include <emscripten/html5.h>

#include <memory>

#include "engine/host/FolderFiles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resource/Templates.h"
#include "engine/host/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "content/scenes/SceneCatalog.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextService.h"
#include "host/common/FrameLoop.h"
#include "host/common/KeyFingers.h"
#include "host/common/NetSession.h"
#include "host/common/RoomLinks.h"
#include "host/common/SceneServices.h"
#include "host/web/CanvasSize.h"
#include "host/web/LaunchOptions.h"
#include "host/web/WebPlatform.h"
#include "host/web/WebTextEntry.h"

namespace host::web {

// The page's canvas, as html5.h names elements.
inline constexpr const char* kCanvas = "#canvas";

class WebHost {
 public:
  // Needs the context current for its whole life (the renderer's GL objects belong to it).
  WebHost(const HostOptions& options, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Once the page's storage is mounted: opens the scene's services (reading the save, and having
  // every commit written back to the page's storage), then builds the named scene. False when
  // there is no such scene.
  bool BuildScene(const std::string& name, const content::SceneOptions& options);
  // Starts the frame loop at the display's rate. Returns at once.
  void Start();
  void Tick();

  // ---- from the page's events
  engine::Input& GetInput() { return scene_.GetInput(); }
  // A point on the canvas in CSS pixels, in the picture's pixels (what the game reads touches in).
  glm::vec2 ToPicturePixels(double cssX, double cssY) const;
  // The other way: a point of the picture in CSS pixels of the canvas.
  glm::vec2 ToCssPixels(glm::vec2 picturePoint) const;
  void Key(engine::Key key, bool down) { keys_.Key(key, down, glm::vec2(screen_.size)); }
  void ReleaseEverything();  // focus lost: nothing stays held
  void SetHidden(bool hidden);

  engine::Scene& GetScene() { return scene_; }
  engine::Platform& GetPlatform() { return platform_; }
  // None before the storage is mounted.
  engine::SaveStore* GetSaves() { return services_ ? &services_->Store() : nullptr; }

 private:
  bool FitCanvas();  // true when the drawing buffer changed size
  void ReportFrames();

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  WebClock clock_;
  engine::FolderFiles files_;
  WebDevice device_;
  engine::Platform platform_;
  engine::Screen screen_;  // these outlive the scene, which reads them to the end
  std::unique_ptr<engine::TextService> text_;
  WebTextEntry textEntry_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Scene scene_;
  std::unique_ptr<SceneServices> services_;  // goes before the scene does
  RoomLinks rooms_;                          // the page's own server, the page's own service behind it
  std::unique_ptr<NetSession> net_;          // goes before the services and the links do
  KeyFingers keys_{scene_.GetInput()};
  FrameLoop loop_{{.scene = &scene_}};
  PixelSize buffer_;
  engine::Viewport viewport_;
  double cssWidth_ = 0, cssHeight_ = 0;
  bool hidden_ = false;
  long drawnFrames_ = 0;
};

}  // namespace host::web
