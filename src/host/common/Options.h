#pragma once
// The command line of the one executable. Every host reads the same options; a host's own options
// (the desktop's scene and screenshot, say) join HostOptions and the table in Options.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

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
  // A window's own.
  std::string scene = "stage";                // the scene to open
  std::optional<std::string> shotPath;        // draw once the scene has settled, write this PNG, exit
  int width = 1334, height = 750;             // the window at start, which fixes the screen's shape
  std::optional<std::string> audioOut;        // record everything played to this WAV file
};

inline constexpr int kDefaultHeadlessFrames = 600;

// The options, or the exit code to end with at once (after --help, or a message for a bad option).
std::variant<HostOptions, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace host
