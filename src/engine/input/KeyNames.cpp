/*
 * Turns keys into names and back through one table, where a key's enumeration value is its index;
 * a key added or moved in the enumeration must be matched there.
 */
#include "engine/input/KeyNames.h"
#include "engine/core/TextCompare.h"

#include <array>

namespace engine {
namespace {

// In the order of the Key enumeration.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "Left", "Right", "Up",  "Down", "A",  "D",  "W",  "S",  "Space", "Back", "Enter", "Backspace", "Delete", "Home",
    "End",  "Tab",   "F1",  "F2",   "F3", "F4", "F5", "F6", "F7",    "F8",   "F9",    "F10",       "F11",    "F12",
};

}  // namespace

std::string_view KeyName(Key key) {
  // Any value outside the table, Key::Count included, reads as "?".
  const auto index = static_cast<size_t>(key);
  return index < kNames.size() ? kNames[index] : std::string_view("?");
}

std::optional<Key> KeyFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (SameLetters(kNames[i], name)) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace engine
