#pragma once
// One typeface, read from the bytes of an OpenType file (TrueType or CFF outlines).
// Every metric is in em, so that fonts with different units per em line up when mixed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

using GlyphId = int;  // index of a glyph inside its font; 0 is the font's "missing" box

struct GlyphBox {
  // Outline bounds relative to the pen on the baseline, y up, in em. Empty for a space.
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool Empty() const { return maxX <= minX || maxY <= minY; }
};

struct CoverageBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  // pixel offset of the bitmap's top-left from the pen, y down
  std::vector<unsigned char> pixels;
};

class Font {
 public:
  // Keeps the bytes for the font's lifetime. nullopt, with the reason in *error, on a bad file.
  static std::optional<Font> FromBytes(std::string bytes, std::string name, std::string* error);

  Font(Font&&) noexcept;
  Font& operator=(Font&&) noexcept;
  ~Font();

  const std::string& Name() const { return name_; }
  // Unique among the fonts read in this run, kept through moves: what glyph caches key on, so that
  // two stacks sharing a font share its cells and two fonts never share one.
  uint32_t Id() const { return id_; }
  GlyphId Glyph(char32_t codepoint) const;  // 0 when the font lacks it
  float Advance(GlyphId glyph) const;
  float Kerning(GlyphId left, GlyphId right) const;
  GlyphBox Box(GlyphId glyph) const;
  // The typographic line box: ascender above the baseline and descender below (negative).
  float Ascender() const { return ascender_; }
  float Descender() const { return descender_; }

  // Anti-aliased coverage of the glyph at pixelsPerEm, for the distance-field generator.
  CoverageBitmap Rasterise(GlyphId glyph, float pixelsPerEm) const;

 private:
  Font() = default;

  uint32_t id_ = 0;
  std::string name_;
  std::string bytes_;
  std::unique_ptr<stbtt_fontinfo> info_;
  float emScale_ = 0;  // font units to em
  float ascender_ = 0, descender_ = 0;
};

}  // namespace engine
