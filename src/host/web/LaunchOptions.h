#pragma once
// What the page asks of the game at start. The page turns its address's query (?scene=NAME&lang=ja&shot=1)
// into the same command-line flags the desktop game takes (--scene NAME --lang ja --shot), so both hosts
// read one set of options.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Platform.h"

namespace host::web {

struct LaunchOptions {
  std::string scene;                       // empty: the game's first screen
  std::optional<engine::Language> language;  // unset: the browser's language
  bool shot = false;                       // screenshot mode: the page hides its own buttons
};

struct ParsedOptions {
  LaunchOptions options;
  std::vector<std::string> problems;  // one readable line for each flag that was ignored
};

ParsedOptions ParseLaunchOptions(const std::vector<std::string>& args);

// A BCP 47 language tag as the browser reports it ("ja-JP", "en-GB"): Japanese for ja*, else English.
engine::Language LanguageFromTag(std::string_view tag);

}  // namespace host::web
