#include "host/web/WebHost.h"

#include <emscripten.h>

#include <utility>

#include "content/scenes/SceneCatalog.h"
#include "engine/audio/AudioDevice.h"
#include "engine/store/BrowserStorage.h"
#include "rooms/client/SocketLink.h"
#include "host/common/AppPause.h"
#include "host/common/Fonts.h"
#include "host/common/PictureFit.h"

namespace host::web {
namespace {

// The page learns of the first frame at once (it drops its loading bar), and of later ones now and
// then, which is enough for a check that the game keeps drawing.
constexpr long kReportEveryFrames = 30;

WebHost* g_host = nullptr;  // the main loop's callback takes no argument

int HeldGameKeys(const engine::Input& input) {
  using engine::Key;
  const bool held[] = {input.KeyHeld(Key::Left) || input.KeyHeld(Key::A), input.KeyHeld(Key::Right) || input.KeyHeld(Key::D),
                       input.KeyHeld(Key::Space), input.KeyHeld(Key::Back)};
  int bits = 0;
  for (int i = 0; i < 4; ++i) bits |= held[i] ? 1 << i : 0;
  return bits;
}

}  // namespace

// With the count go the fingers down and the game keys held, so that a check of the page can see
// its touches and keys reach the game whatever the game draws.
EM_JS(void, arrowfall_report_frames, (long frames, int touches, int keys), {
  if (Module.onFrames) Module.onFrames(frames, touches, keys);
});

// The screen's shape is taken once, at start, as on the desktop: a later resize scales the picture.
// A phone that starts upright is about to be turned, so the picture takes its sideways shape.
WebHost::WebHost(const HostOptions& options, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
    : context_(context), files_(kResourceRoots, kDataDir), device_(options.language),
      platform_{&clock_, &files_, &device_}, text_(LoadFonts(files_)), scene_(options.seed),
      rooms_(scene_, {.url = rooms::client::PageRoomsUrl(), .fallBackInProcess = true}) {
  files_.ExpectLater(ReadArrivingList());
  emscripten_webgl_make_context_current(context_);
  FitCanvas();
  screen_.size = {buffer_.width, buffer_.height};
  if (screen_.size.y > screen_.size.x) std::swap(screen_.size.x, screen_.size.y);
  viewport_ = FitPicture(screen_.size, {buffer_.width, buffer_.height});
  renderer_ = std::make_unique<engine::Renderer>();
  scene_.SetService<engine::Screen>(&screen_);
  scene_.SetService<engine::TextService>(text_.get());
  scene_.SetService<engine::TextEntry>(&textEntry_);
}

WebHost::~WebHost() {
  if (g_host == this) g_host = nullptr;
  renderer_.reset();
  emscripten_webgl_destroy_context(context_);
}

bool WebHost::BuildScene(const std::string& name, const content::SceneOptions& options) {
  services_ = std::make_unique<SceneServices>(scene_, platform_, engine::OpenAudioBackend());
  services_->Store().SetAfterCommit(engine::SyncBrowserStorage);
  net_ = std::make_unique<NetSession>(scene_);
  return content::BuildScene(name, scene_, options);
}

void WebHost::Start() {
  g_host = this;
  // 0: at the display's own rate, through requestAnimationFrame.
  emscripten_set_main_loop([] { if (g_host) g_host->Tick(); }, 0, false);
}

void WebHost::Tick() {
  const bool resized = FitCanvas();
  if (hidden_) return;
  // A refresh that ran no frame keeps the last picture, unless a new size has just cleared it.
  if (loop_.Refresh(clock_.MonotonicSeconds()) == 0 && !resized) return;
  renderer_->DrawScene(scene_, viewport_, {buffer_.width, buffer_.height});
  ++drawnFrames_;
  ReportFrames();
}

void WebHost::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  // A hidden page is the game's pause: nothing runs, nothing stays held, and the time away is not
  // caught up when it comes back.
  ReleaseEverything();
  loop_.Forget();
  SetAppPaused(scene_, hidden);
}

void WebHost::ReleaseEverything() {
  scene_.GetInput().ReleaseEverything();
  keys_.Forget();
}

glm::vec2 WebHost::ToPicturePixels(double cssX, double cssY) const {
  const double sx = cssWidth_ > 0 ? buffer_.width / cssWidth_ : 1.0;
  const double sy = cssHeight_ > 0 ? buffer_.height / cssHeight_ : 1.0;
  const glm::vec2 bufferPoint(static_cast<float>(cssX * sx), static_cast<float>(cssY * sy));
  return DrawableToPicture(bufferPoint, screen_.size, {buffer_.width, buffer_.height}, viewport_);
}

glm::vec2 WebHost::ToCssPixels(glm::vec2 picturePoint) const {
  const glm::vec2 bufferPoint = PictureToDrawable(picturePoint, screen_.size, {buffer_.width, buffer_.height}, viewport_);
  const double sx = buffer_.width > 0 ? cssWidth_ / buffer_.width : 1.0;
  const double sy = buffer_.height > 0 ? cssHeight_ / buffer_.height : 1.0;
  return {static_cast<float>(bufferPoint.x * sx), static_cast<float>(bufferPoint.y * sy)};
}

// Checked every refresh rather than on resize events alone: rotation, fullscreen, browser zoom and a
// move to a screen of another pixel ratio all change it, and not all of them send one.
bool WebHost::FitCanvas() {
  double width = 0, height = 0;
  emscripten_get_element_css_size(kCanvas, &width, &height);
  const PixelSize buffer = BufferSize(width, height, emscripten_get_device_pixel_ratio());
  cssWidth_ = width;
  cssHeight_ = height;
  if (buffer == buffer_) return false;
  buffer_ = buffer;
  emscripten_set_canvas_element_size(kCanvas, buffer.width, buffer.height);
  viewport_ = FitPicture(screen_.size, {buffer.width, buffer.height});
  return true;
}

void WebHost::ReportFrames() {
  if (drawnFrames_ != 1 && drawnFrames_ % kReportEveryFrames != 0) return;
  engine::Input& input = scene_.GetInput();
  arrowfall_report_frames(drawnFrames_, input.TouchCount(), HeldGameKeys(input));
}

}  // namespace host::web
