#pragma once
// Where a line may wrap, for English and Japanese text alike.
//
// English wraps after spaces and hyphens. Japanese may wrap between any two characters, except
// before closing punctuation, small kana and the long-vowel mark (they may not start a line) and
// after opening brackets (they may not end one). A word too long for its line is broken anywhere
// by the layout, not here.
namespace engine::linebreak {

bool IsSpace(char32_t c);           // a space that may hang past the end of a line
bool IsNewline(char32_t c);         // an explicit break kept from the text
bool IsWide(char32_t c);            // ideographs, kana, full-width forms: each is its own "word"
bool ForbiddenAtLineStart(char32_t c);
bool ForbiddenAtLineEnd(char32_t c);

// True when a line may end after `before` and the next start with `after`.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine::linebreak
