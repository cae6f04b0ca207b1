#include "engine/text/LineBreak.h"

#include <algorithm>
#include <iterator>

namespace engine::linebreak {
namespace {

// Sorted, so that a lookup is a binary search.
constexpr char32_t kNoStart[] = {
    U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}',
    U'\u00BB',                                           // »
    U'\u2019', U'\u201D', U'\u2025', U'\u2026',          // ’ ” ‥ …
    U'\u3001', U'\u3002', U'\u3005',                     // 、 。 々
    U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015', U'\u3017', U'\u3019', U'\u301C', U'\u301F',
    U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049',  // ぁ ぃ ぅ ぇ ぉ
    U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u308E',  // っ ゃ ゅ ょ ゎ
    U'\u3095', U'\u3096', U'\u309B', U'\u309C', U'\u309D', U'\u309E',  // ゕ ゖ ゛ ゜ ゝ ゞ
    U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9',  // ァ ィ ゥ ェ ォ
    U'\u30C3', U'\u30E3', U'\u30E5', U'\u30E7', U'\u30EE',  // ッ ャ ュ ョ ヮ
    U'\u30F5', U'\u30F6', U'\u30FB', U'\u30FC', U'\u30FD', U'\u30FE',  // ヵ ヶ ・ ー ヽ ヾ
    U'\uFF01', U'\uFF09', U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\uFF5E',
    U'\uFF61', U'\uFF63', U'\uFF64', U'\uFF65',             // ｡ ｣ ､ ･
    U'\uFF67', U'\uFF68', U'\uFF69', U'\uFF6A', U'\uFF6B', U'\uFF6C', U'\uFF6D', U'\uFF6E', U'\uFF6F', U'\uFF70',
    U'\uFF9E', U'\uFF9F',                                // ﾞ ﾟ
};

constexpr char32_t kNoEnd[] = {
    U'(', U'[', U'{',
    U'\u00AB',                                           // «
    U'\u2018', U'\u201C',                                // ‘ “
    U'\u3008', U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014', U'\u3016', U'\u3018', U'\u301D',
    U'\uFF08', U'\uFF3B', U'\uFF5B', U'\uFF62',           // （ ［ ｛ ｢
};

static_assert(std::is_sorted(std::begin(kNoStart), std::end(kNoStart)), "kNoStart must stay sorted");
static_assert(std::is_sorted(std::begin(kNoEnd), std::end(kNoEnd)), "kNoEnd must stay sorted");

template <size_t N>
bool Contains(const char32_t (&table)[N], char32_t c) {
  return std::binary_search(std::begin(table), std::end(table), c);
}

bool IsWordJoiner(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

}  // namespace

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }
bool IsNewline(char32_t c) { return c == U'\n'; }

bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF)     // CJK radicals, punctuation, kana, ideographs
         || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
         || (c >= 0xFF00 && c <= 0xFFEF)  // full-width and half-width forms
         || (c >= 0x20000 && c <= 0x3FFFF);
}

bool ForbiddenAtLineStart(char32_t c) { return Contains(kNoStart, c); }
bool ForbiddenAtLineEnd(char32_t c) { return Contains(kNoEnd, c); }

bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after) || IsNewline(after) || IsNewline(before)) return false;
  if (ForbiddenAtLineStart(after) || ForbiddenAtLineEnd(before)) return false;
  if (IsSpace(before)) return true;
  if (before == U'-' && IsWordJoiner(after)) return true;  // "well-" / "known"
  return IsWide(before) || IsWide(after);
}

}  // namespace engine::linebreak
