/*
 * Hands each request to LocalDevice first, then acts on it through SDL; a browser that cannot be
 * opened is reported on stderr, since the callers get no result.
 */
#include "host/desktop/DesktopDevice.h"

#include <SDL.h>

#include <cstdio>

#include "host/common/ShippedPages.h"

namespace host::desktop {

void DesktopDevice::OpenUrl(const std::string& url) {
  LocalDevice::OpenUrl(url);
  if (SDL_OpenURL(url.c_str()) != 0) std::fprintf(stderr, "arrowfall: cannot open %s: %s\n", url.c_str(), SDL_GetError());
}

void DesktopDevice::OpenPage(const std::string& page) {
  LocalDevice::OpenPage(page);
  // Without a URL under roots_ there is nothing to open, so the page name alone is reported.
  if (const std::optional<std::string> url = ShippedPageUrl(roots_, page)) {
    if (SDL_OpenURL(url->c_str()) != 0) std::fprintf(stderr, "arrowfall: cannot open %s: %s\n", url->c_str(), SDL_GetError());
  } else {
    std::fprintf(stderr, "arrowfall: the page %s is not among the game's files\n", page.c_str());
  }
}

void DesktopDevice::KeepScreenOn(bool on) {
  LocalDevice::KeepScreenOn(on);
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

}  // namespace host::desktop
