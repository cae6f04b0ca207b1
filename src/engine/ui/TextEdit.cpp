/*
 * Filters and cuts UTF-8 text by whole code points. Clean checks every byte sequence, while the
 * other functions use unchecked calls and so need valid UTF-8, such as Clean returns.
 */
#include "engine/ui/TextEdit.h"

#include <cstdint>
#include <iterator>

#include <utf8.h>

namespace engine::text_edit {
namespace {

bool Keeps(char32_t c) {
  if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return false;           // controls
  if (c == 0x200d || (c >= 0xfe00 && c <= 0xfe0f)) return false;     // joiner, variation selectors
  if (c >= 0x2028 && c <= 0x202e) return false;                       // line breaks, direction marks
  if (c >= 0xe000 && c <= 0xf8ff) return false;                       // private use
  if (c >= 0x1f000) return false;                                     // pictographs and beyond
  return true;
}

}  // namespace

std::string Clean(std::string_view typed) {
  std::string out;
  auto it = typed.begin();
  while (it != typed.end()) {
    char32_t c = 0;
    try {
      c = static_cast<char32_t>(utf8::next(it, typed.end()));
    } catch (const utf8::exception&) {
      // utf8::next leaves the iterator where it was when it throws, so without this step the loop
      // would never end.
      ++it;  // skip the broken byte and read on
      continue;
    }
    if (Keeps(c)) utf8::append(static_cast<uint32_t>(c), std::back_inserter(out));
  }
  return out;
}

size_t CountChars(std::string_view utf8) {
  return static_cast<size_t>(utf8::unchecked::distance(utf8.begin(), utf8.end()));
}

std::string Truncated(std::string_view text, size_t maxChars) {
  auto it = text.begin();
  for (size_t n = 0; n < maxChars && it != text.end(); ++n) utf8::unchecked::next(it);
  return std::string(text.begin(), it);
}

void DropLast(std::string& text) {
  if (text.empty()) return;
  auto it = text.end();
  // Steps back over continuation bytes to the lead byte, so a two-byte character such as é goes in
  // one call.
  utf8::unchecked::prior(it);
  text.erase(it, text.end());
}

}  // namespace engine::text_edit
