#pragma once
// Fonts and the glyph atlas, shared by every text block of a scene (Scene::SetService).
//
// The service holds a short list of font stacks, chosen by TextStyle::font: the default stack for
// Japanese and a Latin-first one for the other languages. Stacks share the fonts they have in common,
// and the atlas keys its cells by font, so a glyph seen through two stacks is rendered once.
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Platform.h"
#include "engine/text/FontStack.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

// Resource paths of the typefaces.
inline constexpr const char* kTypefacePath = "fonts/Mplus2-ExtraBold.otf";
inline constexpr const char* kFallbackFontPath = "fonts/MTLmr3m.ttf";

// Indices of the stacks Load makes (TextStyle::font).
inline constexpr int kDefaultFont = 0;
inline constexpr int kLatinFont = 1;

// Line advance of the typeface, in em: its typographic box is exactly one em tall, which packs
// lines too tightly for a rounded, heavy face.
inline constexpr float kLineAdvanceEm = 1.25f;

class TextService {
 public:
  // stacks[0] is the default; an empty list is one empty stack, whose text is blank.
  explicit TextService(std::vector<FontStack> stacks, DistanceFieldSettings settings = {},
                       int pageSize = GlyphAtlas::kDefaultPageSize);

  // Reads the typefaces through the game's files, each file once. A font that is missing or
  // broken is reported in *problems and skipped; text is blank only when none could be read.
  static std::unique_ptr<TextService> Load(FileSystem& files, std::string* problems = nullptr, DistanceFieldSettings settings = {},
                                           int pageSize = GlyphAtlas::kDefaultPageSize);

  // The stack at `index`, or the default one for an index the service does not have.
  FontStack& Fonts(int index = kDefaultFont);
  int StackCount() const { return static_cast<int>(stacks_.size()); }
  GlyphAtlas& Atlas() { return atlas_; }
  // The line box of a stack's typeface, in em: what alignment and line spacing use.
  float Ascender(int index = kDefaultFont);
  float Descender(int index = kDefaultFont);

 private:
  std::vector<FontStack> stacks_;
  GlyphAtlas atlas_;
};

}  // namespace engine
