// Text that reaches every peer: nicknames, room names, scoreboard names, property keys.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rooms/protocol/Refusal.h"

namespace rooms::protocol {

// Control and format characters (and line or paragraph separators) are never shown.
bool IsHiddenCharacter(char32_t c);

// Refusal::None for valid UTF-8 of at most maxChars characters with nothing hidden; else BadText
// or BadLength.
Refusal CheckText(std::string_view text, size_t maxChars);

// A nickname as peers see it: invalid bytes and hidden characters dropped, cut to 16 characters.
std::string FilterNickname(std::string_view raw);

}  // namespace rooms::protocol
