#pragma once
// The editing rules of a one-line text field, apart from any widget: lengths count characters
// (code points), never bytes, and what cannot be shown or stored safely never gets in.
#include <string>
#include <string_view>

namespace engine::text_edit {

// `typed` without what a one-line field cannot hold: broken UTF-8, control characters (new
// lines and tabs included), and pictographs with their joiners and variation selectors, which
// the game's fonts cannot draw and which a half-deleted sequence would leave as debris.
std::string Clean(std::string_view typed);
size_t CountChars(std::string_view utf8);
// The first `maxChars` characters of valid UTF-8.
std::string Truncated(std::string_view utf8, size_t maxChars);
// Removes the last character, whole.
void DropLast(std::string& utf8);

}  // namespace engine::text_edit
