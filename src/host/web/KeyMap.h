#pragma once
// Which engine key a browser key is, by its KeyboardEvent.code (the key's place on the keyboard,
// so A and D run on any layout).
#include <optional>
#include <string_view>

#include "engine/input/Input.h"

namespace host::web {

std::optional<engine::Key> KeyFromCode(std::string_view code);

// Whether the page should keep the browser from acting on the key too: the game's keys would
// otherwise scroll the page or leave it; function keys stay the browser's.
bool GameOwnsKey(engine::Key key);

}  // namespace host::web
