#pragma once
// Fonts and the glyph atlas, shared by every text block of a scene (Scene::SetService).
#include <memory>
#include <string>

#include "engine/host/Platform.h"
#include "engine/text/FontStack.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

// Resource paths of the typefaces, in fallback order.
inline constexpr const char* kTypefacePath = "fonts/Mplus2-ExtraBold.otf";
inline constexpr const char* kFallbackFontPath = "fonts/MTLmr3m.ttf";

// Line advance of the typeface, in em: its typographic box is exactly one em tall, which packs
// lines too tightly for a rounded, heavy face.
inline constexpr float kLineAdvanceEm = 1.25f;

class TextService {
 public:
  explicit TextService(FontStack fonts, DistanceFieldSettings settings = {}, int pageSize = GlyphAtlas::kDefaultPageSize);

  // Reads the typeface and its fallback through the game's files. A font that is missing or
  // broken is reported in *problems and skipped; text is blank only when neither could be read.
  static std::unique_ptr<TextService> Load(FileSystem& files, std::string* problems = nullptr, DistanceFieldSettings settings = {},
                                           int pageSize = GlyphAtlas::kDefaultPageSize);

  FontStack& Fonts() { return fonts_; }
  GlyphAtlas& Atlas() { return atlas_; }
  // The line box of the typeface, in em: what alignment and line spacing use.
  float Ascender() const;
  float Descender() const;

 private:
  FontStack fonts_;
  GlyphAtlas atlas_;
};

}  // namespace engine
