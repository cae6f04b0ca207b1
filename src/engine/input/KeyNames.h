#pragma once
// Keys by name ("Back", "Space", "F5"), for scripts and tools that spell them out.
#include <optional>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

std::string_view KeyName(Key key);
// Case does not matter: "back" and "BACK" are Key::Back.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
