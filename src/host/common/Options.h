#pragma once
// The options of the game, one table for every host: the desktop reads them from its command line,
// the browser from its page's address (?scene=gallery&lang=ja is --scene gallery --lang ja). A
// host's own options (the desktop's screenshot, say) join HostOptions and the table in Options.cpp;
// a host says which it cannot honour.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/host/Platform.h"

namespace host {

struct HostOptions {
  bool headless = false;
  int frames = 0;                             // 0: run until the game quits (a window) or kDefaultHeadlessFrames
  std::optional<std::string> dataDir;         // else the user's data folder
  std::optional<engine::Language> language;   // else the system's
  uint64_t seed = 1;
  std::optional<std::string> inputFile;       // a script of timed input events
  std::optional<engine::DateTime> date;       // the local date and time at start, else the machine's
  std::optional<std::string> server;          // ws://HOST:PORT of a shared room service, else one in the game
  std::string room;                           // the friend room of --scene match:friend and match:join
  // A window's own.
  std::string scene = "boot";                 // the scene to open: the boot gauge, then the game ("demo" headless: the engine demo)
  std::optional<std::string> shotPath;        // draw once the scene has settled, write this PNG, exit
  int width = 1334, height = 750;             // the window at start, which fixes the screen's shape
  std::optional<std::string> audioOut;        // record everything played to this WAV file
  // A page's own.
  bool bare = false;                          // the picture alone, none of the page's buttons (screenshots)

  bool operator==(const HostOptions&) const = default;
};

inline constexpr int kDefaultHeadlessFrames = 600;

// The options, or the exit code to end with at once (after --help, or a message for a bad option).
std::variant<HostOptions, int> ParseCommandLine(int argc, const char* const* argv);

// The parse itself, printing nothing: the options, or none with the exit code and what to say
// (the help, or why an option was refused). `arguments` leave out the program's name.
struct ParsedOptions {
  std::optional<HostOptions> options;
  int exitCode = 0;
  std::string message;
};
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

// An address's query as arguments, one for each of its pairs: "?scene=a%3Ab&bare" gives
// {"--scene=a:b", "--bare"}. Values are percent-decoded and '+' is a space, as forms send them.
std::vector<std::string> ArgumentsFromQuery(std::string_view query);

}  // namespace host
