/*
 * Answers the engine's questions about time, device and page through small JavaScript functions
 * made with EM_JS, which read `navigator` or ask the page to act. Strings go in as C pointers that
 * the script decodes, and come out through ReadPageString, which calls its reader twice. Calls on
 * `window.arrowfallPage` do nothing while the page has not set it. The wake lock keeps its state
 * on `Module`, since the browser answers a request for it later.
 */
#include "host/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

#include "engine/store/AtomicFile.h"
#include "host/common/LocalTime.h"
#include "host/web/LaunchOptions.h"

namespace host::web {
namespace {

constexpr int kVibrateMilliseconds = 40;

}  // namespace

std::vector<std::string> ReadArrivingList() {
  std::vector<std::string> paths;
  // A list that cannot be read counts as an empty one, so the result is then an empty vector.
  std::istringstream lines(engine::ReadWholeFile(kArrivingList).value_or(""));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) paths.push_back(line);
  return paths;
}

// Returns the full length whatever `size` is: with size 0 nothing is written and the call only
// measures.
EM_JS(int, arrowfall_browser_language, (char* buffer, int size), {
  const tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  stringToUTF8(tag, buffer, size);
  return lengthBytesUTF8(tag);
});

EM_JS(int, arrowfall_user_agent, (char* buffer, int size), {
  const agent = navigator.userAgent || "";
  stringToUTF8(agent, buffer, size);
  return lengthBytesUTF8(agent);
});

EM_JS(void, arrowfall_vibrate, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});

// The lock comes a moment after it is asked for: one asked for and no longer wanted by then is
// let go at once.
EM_JS(void, arrowfall_keep_screen_on, (int on), {
  Module.arrowfallAwake = on !== 0;
  if (!navigator.wakeLock) return;
  if (!Module.arrowfallAwake) {
    if (Module.arrowfallWakeLock) Module.arrowfallWakeLock.release().catch(function() {});
    Module.arrowfallWakeLock = null;
    return;
  }
  if (Module.arrowfallWakeLock) return;
  navigator.wakeLock.request("screen").then(function(lock) {
    // Turning it on, off and on again before the browser answers leaves two requests pending: the
    // first lock is kept and the second released, so there is a single handle to let go later.
    if (Module.arrowfallAwake && !Module.arrowfallWakeLock) Module.arrowfallWakeLock = lock;
    else lock.release().catch(function() {});
  }).catch(function() {});
});

// Only a plain false counts as offline; a browser that does not say is taken to be online.
EM_JS(int, arrowfall_online, (), { return navigator.onLine === false ? 0 : 1; });

EM_JS(void, arrowfall_open_url, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});

// The game's own pages share one tab of their own, found again on every tap.
EM_JS(void, arrowfall_open_page, (const char* page), {
  window.open(UTF8ToString(page), "arrowfall-page");
});

EM_JS(void, arrowfall_page_language, (const char* lang), {
  if (window.arrowfallPage) window.arrowfallPage.setLanguage(UTF8ToString(lang));
});

EM_JS(void, arrowfall_page_goodbye, (), {
  if (window.arrowfallPage) window.arrowfallPage.goodbye();
});

std::string ReadPageString(int (*read)(char* buffer, int size)) {
  // For "ja-JP" the first read returns 5, and the second gets a size of 6 so that the terminating
  // zero lands on the string's own, at text[5].
  std::string text(static_cast<size_t>(read(nullptr, 0)), '\0');
  read(text.data(), static_cast<int>(text.size()) + 1);
  return text;
}

double WebClock::MonotonicSeconds() { return emscripten_get_now() / 1000.0; }

engine::DateTime WebClock::Now() { return LocalNow(); }

int64_t WebClock::UtcOffsetSeconds() { return LocalUtcOffset(); }

std::string WebDevice::SystemName() { return ReadPageString(arrowfall_user_agent); }

engine::Language WebDevice::SystemLanguage() {
  if (forced_) return *forced_;
  return LanguageFromTag(ReadPageString(arrowfall_browser_language));
}

void WebDevice::Vibrate() { arrowfall_vibrate(kVibrateMilliseconds); }

void WebDevice::KeepScreenOn(bool on) { arrowfall_keep_screen_on(on ? 1 : 0); }

bool WebDevice::NetworkReachable() { return arrowfall_online() != 0; }

void WebDevice::OpenUrl(const std::string& url) { arrowfall_open_url(url.c_str()); }

void WebDevice::OpenPage(const std::string& page) { arrowfall_open_page(page.c_str()); }

void WebDevice::UseLanguage(engine::Language language) {
  arrowfall_page_language(language == engine::Language::Japanese ? "ja" : "en");
}

// A page cannot close its own tab: the page answers with a goodbye screen and a way back in.
void WebDevice::Quit() { arrowfall_page_goodbye(); }

}  // namespace host::web
