// The browser build's entry point. The page has downloaded the game and its data and calls main; the
// options come from the page's address, and the game starts once the saved data is back from the
// page's storage.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/SceneCatalog.h"
#include "engine/core/Log.h"
#include "engine/store/BrowserStorage.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/layers/CLayerController.h"
#include "host/common/ShownWidget.h"
#include "host/web/LaunchOptions.h"
#include "host/web/WebEvents.h"
#include "host/web/WebHost.h"

namespace {

std::unique_ptr<host::web::WebHost> g_host;

// A value the page's check writes, reloads the page and reads back, to see saves outlive a reload.
constexpr std::string_view kPageCheckKey = "PAGE_CHECK";

EM_JS(int, arrowfall_page_query, (char* buffer, int size), {
  stringToUTF8(location.search, buffer, size);
  return lengthBytesUTF8(location.search);
});

EM_JS(int, arrowfall_page_check_path, (char* buffer, int size), {
  const path = String(Module.pageCheckTap || "");
  stringToUTF8(path, buffer, size);
  return lengthBytesUTF8(path);
});

constexpr int kPackedPoint = 65536;

EM_JS(void, arrowfall_show_bare, (), { document.documentElement.classList.add("bare"); });

EM_JS(void, arrowfall_show_error, (const char* message), {
  if (Module.showError) Module.showError(UTF8ToString(message));
});

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE CreateContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;  // the page behind never shows through
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_TRUE;
  attributes.antialias = EM_TRUE;
  attributes.premultipliedAlpha = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  return emscripten_webgl_create_context(host::web::kCanvas, &attributes);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void arrowfall_page_check_save(int value) {
  if (engine::SaveStore* saves = g_host ? g_host->GetSaves() : nullptr) saves->Set(kPageCheckKey, static_cast<int32_t>(value));
}

// The browser's back (a phone's back gesture), which the page catches: the game's back key, as
// Escape is.
EMSCRIPTEN_KEEPALIVE void arrowfall_back() {
  if (!g_host) return;
  g_host->Key(engine::Key::Back, true);
  g_host->Key(engine::Key::Back, false);
}

// What the page's check reads of the game: the screens open, a bit per layer id, and the popups open.
EMSCRIPTEN_KEEPALIVE int arrowfall_page_check_layers() {
  const game::CLayerController* layers = game::CLayerController::instance();
  int open = 0;
  for (int i = 0; layers && i < game::CLayerController::kLayerCount; ++i)
    if (layers->IsOpen(static_cast<game::CLayerController::LAYER_ID>(i))) open |= 1 << i;
  return open;
}

EMSCRIPTEN_KEEPALIVE int arrowfall_page_check_popups() { return static_cast<int>(game::GameUtility::OpenPopups().size()); }

// Where the widget named by the page's `Module.pageCheckTap` is on show, so that the page's check
// touches it where a player would: x * 65536 + y in CSS pixels of the canvas, or -1 when nothing
// shown matches.
EMSCRIPTEN_KEEPALIVE int arrowfall_page_check_where() {
  const std::string path = host::web::ReadPageString(arrowfall_page_check_path);
  const std::optional<glm::vec2> at = g_host ? host::ShownWidgetPoint(g_host->GetScene(), path) : std::nullopt;
  if (!at) return -1;
  const glm::vec2 css = g_host->ToCssPixels(*at);
  return static_cast<int>(std::lround(css.x)) * kPackedPoint + static_cast<int>(std::lround(css.y));
}

EMSCRIPTEN_KEEPALIVE int arrowfall_page_check_load() {
  engine::SaveStore* saves = g_host ? g_host->GetSaves() : nullptr;
  return saves ? saves->Get<int32_t>(kPageCheckKey) : 0;
}

}  // extern "C"

int main() {
  const host::web::LaunchOptions launch = host::web::ParseLaunchQuery(host::web::ReadPageString(arrowfall_page_query));
  for (const std::string& problem : launch.problems) engine::log::Warning(problem);
  const host::HostOptions& options = launch.options;
  if (options.bare) arrowfall_show_bare();

  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = CreateContext();
  if (context <= 0) {
    arrowfall_show_error("This browser cannot draw the game: it needs WebGL 2.");
    return 1;
  }
  g_host = std::make_unique<host::web::WebHost>(options, context);
  host::web::ListenToPage(*g_host);
  // The scene is built once the saves can be read: the game's start-up loads the player's data.
  static std::string sceneName;
  static content::SceneOptions sceneOptions;
  sceneName = options.scene;
  sceneOptions = {.friendRoom = options.room};
  engine::MountBrowserStorage(host::web::kDataDir, [](void*) {
    if (!g_host->BuildScene(sceneName, sceneOptions)) {
      const std::string message = "There is no scene named \"" + sceneName + "\" (known: " + content::SceneNames() + ").";
      arrowfall_show_error(message.c_str());
      return;
    }
    g_host->Start();
  }, nullptr);
  return 0;
}
