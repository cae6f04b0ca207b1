#pragma once
// The engine's view of the browser: its clock, the device's language, and where the page's file
// system holds the downloaded resources and the player's data (kept in the page's storage by
// engine/store/BrowserStorage).
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Platform.h"

namespace host::web {

// The data package mounts the same two resource roots as a desktop build reads, in the same order:
// files built from the assets, then the asset sources the game reads as they are (the tables).
inline const std::vector<std::string> kResourceRoots{"/resources/built", "/resources/source"};
inline constexpr const char* kDataDir = "/data";
// The resources that come after the title shows (music, most clips), one path below the roots a
// line: the page downloads them in a second package once the game draws.
inline constexpr const char* kArrivingList = "/resources/arriving.txt";

std::vector<std::string> ReadArrivingList();

// A string of the page's, from a reader that copies it into `buffer` (at most `size` bytes with its
// terminating zero) and returns its length in bytes: read once for the length, once for the bytes.
std::string ReadPageString(int (*read)(char* buffer, int size));

class WebClock final : public engine::Clock {
 public:
  double MonotonicSeconds() override;
  engine::DateTime Now() override;  // the browser's local time
  int64_t UtcOffsetSeconds() override;
};

class WebDevice final : public engine::Device {
 public:
  // The language asked for on the address (?lang=), else the browser's.
  explicit WebDevice(std::optional<engine::Language> forced) : forced_(forced) {}
  engine::Language SystemLanguage() override;
  std::string SystemName() override;  // the browser's user agent, which names the system
  void Vibrate() override;
  // A screen wake lock, where the browser has them.
  void KeepScreenOn(bool on) override;
  bool NetworkReachable() override;
  void OpenUrl(const std::string& url) override;
  void OpenPage(const std::string& page) override;
  // The page's own texts (loading, the turn hint, the goodbye) follow the game's language.
  void UseLanguage(engine::Language language) override;
  // A page cannot close its own tab: it shows a goodbye screen with a way back into the game.
  void Quit() override;

 private:
  std::optional<engine::Language> forced_;
};

}  // namespace host::web
