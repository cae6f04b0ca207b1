/*
 * Looks a browser key code up in a fixed table and decides from the engine key whether the browser
 * may act on it as well.
 */
#include "host/web/KeyMap.h"

#include <array>
#include <utility>

namespace host::web {
namespace {

using engine::Key;

// The count must match the list: with fewer entries the spare ones would have blank names, and an
// empty code would match them.
constexpr std::array<std::pair<std::string_view, Key>, 28> kCodes{{
    {"ArrowLeft", Key::Left},   {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},     {"ArrowDown", Key::Down},
    {"KeyA", Key::A},           {"KeyD", Key::D},           {"KeyW", Key::W},         {"KeyS", Key::S},
    {"Space", Key::Space},      {"Escape", Key::Back},      {"Enter", Key::Enter},    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},    {"Home", Key::Home},        {"End", Key::End},        {"Tab", Key::Tab},
    {"F1", Key::F1},            {"F2", Key::F2},            {"F3", Key::F3},          {"F4", Key::F4},
    {"F5", Key::F5},            {"F6", Key::F6},            {"F7", Key::F7},          {"F8", Key::F8},
    {"F9", Key::F9},            {"F10", Key::F10},          {"F11", Key::F11},        {"F12", Key::F12},
}};

}  // namespace

std::optional<Key> KeyFromCode(std::string_view code) {
  // The number pad's Enter is the same key to the game.
  if (code == "NumpadEnter") return Key::Enter;
  for (const auto& [name, key] : kCodes) {
    if (name == code) return key;
  }
  return std::nullopt;
}

// Rests on the order of engine::Key: a key that compares below F1 is kept from the browser, except
// Tab. A key added after F1 is left to the browser.
bool GameOwnsKey(Key key) { return key < Key::F1 && key != Key::Tab; }

}  // namespace host::web
