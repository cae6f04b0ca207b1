// The browser build's entry point. The page has downloaded the game and its data and calls main with
// the flags of its address; the game starts once the saved data is back from the page's storage.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/SceneCatalog.h"
#include "engine/core/Log.h"
#include "engine/store/BrowserStorage.h"
#include "host/web/LaunchOptions.h"
#include "host/web/WebEvents.h"
#include "host/web/WebHost.h"

namespace {

// Until the game has screens of its own, the page opens the stage.
constexpr std::string_view kFirstScene = "stage";

std::unique_ptr<host::web::WebHost> g_host;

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

int main(int argc, char** argv) {
  const host::web::ParsedOptions parsed = host::web::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  for (const std::string& problem : parsed.problems) engine::log::Warning(problem);

  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = CreateContext();
  if (context <= 0) {
    arrowfall_show_error("This browser cannot draw the game: it needs WebGL 2.");
    return 1;
  }
  g_host = std::make_unique<host::web::WebHost>(parsed.options, context);
  const std::string scene = parsed.options.scene.empty() ? std::string(kFirstScene) : parsed.options.scene;
  if (!content::BuildScene(scene, g_host->GetScene())) {
    const std::string message = "There is no scene named \"" + scene + "\" (known: " + content::SceneNames() + ").";
    arrowfall_show_error(message.c_str());
    return 2;
  }
  host::web::ListenToPage(*g_host);
  // The save store, once the game opens one, writes back with store.SetAfterCommit(engine::SyncBrowserStorage).
  engine::MountBrowserStorage(host::web::kDataDir, [](void*) { g_host->Start(); }, nullptr);
  return 0;
}
