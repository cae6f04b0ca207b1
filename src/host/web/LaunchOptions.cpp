#include "host/web/LaunchOptions.h"

#include <cctype>

namespace host::web {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Why the browser leaves out an option the table accepted, or nothing when it honours it.
std::string_view NotInTheBrowser(const HostOptions& options) {
  const HostOptions defaults;
  if (options.headless != defaults.headless) return "the browser always draws";
  if (options.shotPath != defaults.shotPath) return "a page cannot write a picture file (bare=1 hides the page's buttons)";
  if (options.audioOut != defaults.audioOut) return "a page cannot write a sound file";
  if (options.dataDir != defaults.dataDir) return "the browser keeps the player's data in its own storage";
  if (options.inputFile != defaults.inputFile) return "a page reads no input scripts";
  if (options.frames != defaults.frames) return "the page runs until it is closed";
  if (options.date != defaults.date) return "the page runs on the browser's clock";
  if (options.server != defaults.server) return "the page joins the rooms of the server that served it";
  if (options.width != defaults.width || options.height != defaults.height) return "the page takes the window's size";
  return {};
}

}  // namespace

engine::Language LanguageFromTag(std::string_view tag) {
  const bool japanese = StartsWithNoCase(tag, "ja") && (tag.size() == 2 || tag[2] == '-' || tag[2] == '_');
  return japanese ? engine::Language::Japanese : engine::Language::English;
}

// Pair by pair, so that one bad pair costs only itself.
LaunchOptions ParseLaunchQuery(std::string_view query) {
  LaunchOptions launch;
  std::vector<std::string> kept;
  for (const std::string& argument : ArgumentsFromQuery(query)) {
    const ParsedOptions alone = ParseOptions({argument});
    std::string why = alone.options ? std::string(NotInTheBrowser(*alone.options)) : alone.message;
    if (why.empty()) {
      kept.push_back(argument);
      continue;
    }
    why = why.substr(0, why.find('\n'));  // the first line says it; the rest points at --help
    launch.problems.push_back("page option " + argument.substr(2) + " left out: " + why);
  }
  // Each kept pair parsed alone, so together they parse.
  launch.options = ParseOptions(kept).options.value_or(HostOptions{});
  return launch;
}

}  // namespace host::web
