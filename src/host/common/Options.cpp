/*
 * Turns arguments into HostOptions through one CLI11 table. ParseOptions does the work and reports
 * refusals as data; ParseCommandLine wraps it for a process, dropping the program's name and
 * printing the message. ArgumentsFromQuery rewrites an address's query into the argument form that
 * ParseOptions takes. Language, date and size arrive as text, are checked during the parse and are
 * converted only once the whole parse has succeeded.
 */
#include "host/common/Options.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/host/Calendar.h"
#include "rooms/client/RoomsUrl.h"

namespace host {
namespace {

// "1334x750" to a width and a height; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
  char x = 0, rest = 0;
  // The fourth conversion is there to catch trailing text: "1334x750" fills three, "1334x750p"
  // fills four and is refused. Width and height may already be overwritten when the answer is
  // false.
  return std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) == 3 && (x == 'x' || x == 'X') && width > 0 &&
         height > 0;
}

// "%3A" to ':' and '+' to ' '; a '%' without two hex digits after it stays as it is.
std::string PercentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      // For "%3A" the two digits give 58, which is ':'. The index skips them here and the loop's
      // own step passes the '%'. Decoded text is not scanned again, so "%2B" yields a real '+',
      // not a space.
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  HostOptions options;
  // CLI11 writes through references to these strings and to the fields of `options`, so they must
  // live until the parse is done. An option that is not given leaves its default untouched.
  std::string lang, date;
  CLI::App app{"Arrowfall: ten players and bots fight across a centre line with bows and shields."};
  app.add_flag("--headless", options.headless, "Run without a window, sound or drawing; print what happened");
  app.add_option("--frames", options.frames, "Logic frames to run (60 a second), then stop")->check(CLI::NonNegativeNumber);
  app.add_option("--data-dir", options.dataDir, "Folder of the player's data (save files)");
  app.add_option("--lang", lang, "Language of the texts, instead of the system's")->check(CLI::IsMember({"ja", "en"}));
  app.add_option("--seed", options.seed, "Seed of the random streams: the same seed repeats a headless run");
  app.add_option("--input", options.inputFile, "Script of timed input events, e.g. 'at 1.5 press Back'")->check(CLI::ExistingFile);
  // A check returns an empty string to accept the text, or the message with which it is refused.
  app.add_option("--date", date, "Local date and time at start, YYYY-MM-DDTHH:MM:SS")->check([](const std::string& text) {
    return engine::ParseDateTime(text) ? std::string() : "expected YYYY-MM-DDTHH:MM:SS or YYYY-MM-DD, got " + text;
  });
  app.add_option("--server", options.server, "Room service to join, ws://HOST:PORT (./serve prints it); else one inside the game")
      ->check([](const std::string& text) {
        return rooms::client::ParseRoomsUrl(text) ? std::string() : "expected ws://HOST:PORT, got " + text;
      });
  app.add_option("--room", options.room, "Friend room to create (--scene match:friend) or join (--scene match:join)");
  std::string size;
  // Puts the default already in the field, "boot", into the help text.
  app.add_option("--scene", options.scene, "Scene to open (headless, \"demo\" is the engine demo)")->capture_default_str();
  app.add_option("--shot", options.shotPath, "Write a PNG of the window once the scene has settled, then exit");
  app.add_option("--size", size, "Window size as WIDTHxHEIGHT, such as 1334x750; it fixes the screen's shape")
      ->check([](const std::string& text) {
        // The check parses into throwaway numbers; the real width and height are set after the
        // parse.
        int w = 0, h = 0;
        return ParseSize(text, w, h) ? std::string() : "expected WIDTHxHEIGHT in pixels, such as 1334x750, got " + text;
      });
  app.add_option("--audio-out", options.audioOut, "Record everything the game plays to this WAV file (in real time; headless, by the frame clock)");
  app.add_flag("--bare", options.bare, "In the browser, show the game alone without the page's buttons (for screenshots)");
  // CLI11 takes the first entry as the program's name, so one is put in front. The other pointers
  // borrow from `arguments`, which must not change before the parse ends.
  std::vector<const char*> argv{"arrowfall"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    std::ostringstream said;
    ParsedOptions refused;
    // A request for help arrives here as an exception too, with exit code 0; real errors give
    // another code. Both output streams are `said`, so nothing is printed and the text goes back
    // to the caller.
    refused.exitCode = app.exit(e, said, said);
    refused.message = said.str();
    // `refused` carries no options, so the half-filled ones are dropped.
    return refused;
  }
  // The check has let through only "ja" and "en", so whatever is not "ja" here is English.
  if (!lang.empty()) options.language = lang == "ja" ? engine::Language::Japanese : engine::Language::English;
  if (!date.empty()) options.date = engine::ParseDateTime(date);
  // The text has passed the same function as a check, so its result needs no second look.
  if (!size.empty()) ParseSize(size, options.width, options.height);
  return {options, 0, {}};
}

std::variant<HostOptions, int> ParseCommandLine(int argc, const char* const* argv) {
  // Skips the program's name. With an argc of 0 the minimum keeps the range empty instead of
  // starting it past its end.
  ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  if (parsed.options) return *parsed.options;
  // Requested help goes to standard output, a refusal to standard error.
  std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
  return parsed.exitCode;
}

std::vector<std::string> ArgumentsFromQuery(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::string> arguments;
  while (!query.empty()) {
    // Without another '&' find gives npos, which the minimum turns into the rest of the text. In
    // "a=1&b" the first pair ends at 3 and four characters go, the '&' included; for "b" the
    // second minimum stops at the end.
    const size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    // The pair is split before it is decoded, so an escaped '&' or '=' stays in its value:
    // "room=a%26b" gives "--room=a&b". Only the first '=' divides. A key without one becomes a
    // bare flag.
    std::string argument = "--" + PercentDecoded(pair.substr(0, equals));
    if (equals != std::string_view::npos) argument += "=" + PercentDecoded(pair.substr(equals + 1));
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

}  // namespace host
