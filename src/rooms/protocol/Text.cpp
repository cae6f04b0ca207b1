/*
 * Judges and cleans UTF-8 text one code point at a time. CheckText refuses a whole text, while
 * FilterNickname keeps what it can; both ask the same table of hidden characters, so a filtered
 * nickname passes CheckText at the same limit.
 */
#include "rooms/protocol/Text.h"

#include <utf8.h>

#include "rooms/protocol/Messages.h"

namespace rooms::protocol {
namespace {

struct CodeRange {
  char32_t lo, hi;
};

// General categories Cc and Cf, and the two separators Zl and Zp.
constexpr CodeRange kHidden[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

}  // namespace

bool IsHiddenCharacter(char32_t c) {
  for (const CodeRange& range : kHidden)
    if (c >= range.lo && c <= range.hi) return true;
  return false;
}

Refusal CheckText(std::string_view text, size_t maxChars) {
  // Must come first: the unchecked reader below does no checks of its own and could run past the
  // end on a cut sequence.
  if (!utf8::is_valid(text.begin(), text.end())) return Refusal::BadText;
  size_t chars = 0;
  for (auto it = text.begin(); it != text.end(); ++chars)
    if (IsHiddenCharacter(utf8::unchecked::next(it))) return Refusal::BadText;
  return chars > maxChars ? Refusal::BadLength : Refusal::None;
}

std::string FilterNickname(std::string_view raw) {
  std::string out;
  size_t chars = 0;
  auto it = raw.begin();
  while (it != raw.end() && chars < kNicknameChars) {
    // Keep the valid stretch up to the next bad byte, then step over that byte.
    const auto bad = utf8::find_invalid(it, raw.end());
    while (it != bad && chars < kNicknameChars) {
      const auto start = it;
      // The reader has already moved on, so a hidden character is neither copied nor counted.
      if (IsHiddenCharacter(utf8::unchecked::next(it))) continue;
      out.append(start, it);
      ++chars;
    }
    // Without this step the same bad byte would be found again and again; with it "a", a bad byte
    // and "b" give "ab".
    if (it == bad && bad != raw.end()) ++it;
  }
  return out;
}

}  // namespace rooms::protocol
