#pragma once
// The typeface and its fallbacks: each character is drawn by the first font that has it.
// Fonts are shared, so that several stacks can hold one file's font without reading it twice.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

struct FontGlyph {
  uint16_t font = 0;  // index in the stack
  GlyphId glyph = 0;
  bool operator==(const FontGlyph&) const = default;
};

class FontStack {
 public:
  // The first font added is the typeface; later ones are fallbacks, in order.
  void Add(Font font);
  void Add(std::shared_ptr<const Font> font);
  size_t Count() const { return fonts_.size(); }
  bool Empty() const { return fonts_.empty(); }
  const Font& At(size_t index) const { return *fonts_[index]; }
  const Font& Primary() const { return *fonts_.front(); }

  // The first font that has the character; the typeface's missing box when none has it.
  // Remembered, so a character is looked up in the fonts once.
  FontGlyph Resolve(char32_t codepoint);

 private:
  std::vector<std::shared_ptr<const Font>> fonts_;
  std::unordered_map<char32_t, FontGlyph> resolved_;
};

}  // namespace engine
