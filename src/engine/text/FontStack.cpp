/*
 * Maps a character to a font and glyph by asking the fonts in order, with a cache that each Add
 * empties.
 */
#include "engine/text/FontStack.h"

namespace engine {

void FontStack::Add(Font font) { Add(std::make_shared<const Font>(std::move(font))); }

void FontStack::Add(std::shared_ptr<const Font> font) {
  fonts_.push_back(std::move(font));
  resolved_.clear();  // a new fallback may fill a gap
}

FontGlyph FontStack::Resolve(char32_t codepoint) {
  if (auto it = resolved_.find(codepoint); it != resolved_.end()) return it->second;
  FontGlyph found;
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (GlyphId glyph = fonts_[i]->Glyph(codepoint)) {
      found = {static_cast<uint16_t>(i), glyph};
      break;
    }
  }
  // Misses are stored too, as font 0 and glyph 0.
  resolved_.emplace(codepoint, found);
  return found;
}

}  // namespace engine
