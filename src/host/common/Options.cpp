#include "host/common/Options.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/host/Calendar.h"

namespace host {
namespace {

// "1334x750" to a width and a height; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
  char x = 0, rest = 0;
  return std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) == 3 && (x == 'x' || x == 'X') && width > 0 &&
         height > 0;
}

}  // namespace

std::variant<HostOptions, int> ParseCommandLine(int argc, const char* const* argv) {
  HostOptions options;
  std::string lang, date;
  CLI::App app{"Arrowfall: ten players and bots fight across a centre line with bows and shields."};
  app.add_flag("--headless", options.headless, "Run without a window, sound or drawing; print what happened");
  app.add_option("--frames", options.frames, "Logic frames to run (60 a second), then stop")->check(CLI::NonNegativeNumber);
  app.add_option("--data-dir", options.dataDir, "Folder of the player's data (save files)");
  app.add_option("--lang", lang, "Language of the texts, instead of the system's")->check(CLI::IsMember({"ja", "en"}));
  app.add_option("--seed", options.seed, "Seed of the random streams: the same seed repeats a headless run");
  app.add_option("--input", options.inputFile, "Script of timed input events, e.g. 'at 1.5 press Back'")->check(CLI::ExistingFile);
  app.add_option("--date", date, "Local date and time at start, YYYY-MM-DDTHH:MM:SS")->check([](const std::string& text) {
    return engine::ParseDateTime(text) ? std::string() : "expected YYYY-MM-DDTHH:MM:SS or YYYY-MM-DD, got " + text;
  });
  std::string size;
  app.add_option("--scene", options.scene, "Scene to open in a window")->capture_default_str();
  app.add_option("--shot", options.shotPath, "Write a PNG of the window once the scene has settled, then exit");
  app.add_option("--size", size, "Window size as WIDTHxHEIGHT, such as 1334x750; it fixes the screen's shape")
      ->check([](const std::string& text) {
        int w = 0, h = 0;
        return ParseSize(text, w, h) ? std::string() : "expected WIDTHxHEIGHT in pixels, such as 1334x750, got " + text;
      });
  app.add_option("--audio-out", options.audioOut, "Record everything the game plays to this WAV file (in real time)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (!lang.empty()) options.language = lang == "ja" ? engine::Language::Japanese : engine::Language::English;
  if (!date.empty()) options.date = engine::ParseDateTime(date);
  if (!size.empty()) ParseSize(size, options.width, options.height);
  return options;
}

}  // namespace host
