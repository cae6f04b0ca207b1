#pragma once
// What the page asks of the game at start: its address's query, read through the game's one option
// table (host/common/Options.h), so that ?scene=gallery&lang=ja means what --scene gallery
// --lang ja means on the desktop. The browser honours the scene, the language, the seed and
// bare; any other option, and any pair the table refuses, is reported and left out, and the game
// starts with the rest.
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Platform.h"
#include "host/common/Options.h"

namespace host::web {

struct LaunchOptions {
  HostOptions options;
  std::vector<std::string> problems;  // one readable line for each pair that was left out
};

LaunchOptions ParseLaunchQuery(std::string_view query);

// A BCP 47 language tag as the browser reports it ("ja-JP", "en-GB"): Japanese for ja*, else English.
engine::Language LanguageFromTag(std::string_view tag);

}  // namespace host::web
