#pragma once
// What the engine asks of the machine it runs on. Each host (headless, desktop, browser) gives one
// implementation; tests give their own. The engine never reaches the machine another way.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A local calendar time, for what happens once a day.
struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double MonotonicSeconds() = 0;  // for pacing frames only, never for game logic
  virtual DateTime Now() = 0;             // local date and time
  // Local time less UTC, in seconds: the zone Now() is read in.
  virtual int64_t UtcOffsetSeconds() { return 0; }
};

// Files: read-only resources shipped with the game, and the player's data folder.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // A resource file by its path below the resource root, e.g. "table/story_table.csv".
  virtual std::optional<std::string> ReadResource(const std::string& relativePath) = 0;
  // Every resource file's path below the root, with its extension, first root first. The engine's
  // manifest of resources is built from it at start.
  virtual std::vector<std::string> ListResources() { return {}; }
  // True while a resource is known to be on its way but not there yet (the browser downloads music
  // after the title shows): a reader waits for it or goes without, and reports nothing.
  virtual bool ResourceArriving(const std::string& relativePath) { return false; }
  // The folder that holds the player's data (the save file and its neighbours).
  virtual std::string DataDir() = 0;
};

// Languages the game has texts for.
// Other: a system language the game has no texts for (the game then keeps its default).
enum class Language : uint8_t { Japanese = 0, English = 1, Other = 2 };

class Device {
 public:
  virtual ~Device() = default;
  virtual Language SystemLanguage() = 0;
  // True when whoever started the game asked for a language (a command-line choice): it then
  // beats the player's saved choice for this run.
  virtual bool LanguageAsked() { return false; }
  // The operating system's name and version as the machine gives it; empty when it gives none.
  virtual std::string SystemName() { return {}; }
  virtual void Vibrate() {}
  // While on, the screen stays lit however long nobody touches it (a wait for other players);
  // off, the system's own setting holds again.
  virtual void KeepScreenOn(bool on) {}
  virtual bool NetworkReachable() { return true; }
  virtual void OpenUrl(const std::string& url) {}
  // A page shipped with the game, by its file name with any query ("privacy.html?lang=en"): the
  // browser opens it beside the game's own page, always in the same tab; the desktop from the
  // game's files.
  virtual void OpenPage(const std::string& page) {}
  // The language the game shows, for what the machine says around it (the page's own texts).
  virtual void UseLanguage(Language language) {}
  virtual void Quit() {}
};

// Everything a host hands to the engine.
struct Platform {
  Clock* clock = nullptr;
  FileSystem* files = nullptr;
  Device* device = nullptr;
};

}  // namespace engine
