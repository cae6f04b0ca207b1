/*
 * Wraps stb_truetype so that the rest of the text code sees glyph indices, em metrics and coverage
 * bitmaps. FromBytes must set up the parser state and the em scale first; the metric lookups then
 * read through that state and multiply font units by the scale, while Rasterise goes from units to
 * pixels.
 */
#include "engine/text/Font.h"

#include <stb/stb_truetype.h>

#include <cmath>

namespace engine {
namespace {
uint32_t g_lastFontId = 0;
}  // namespace

// Defaulted here rather than in the header, since destroying info_ needs the complete
// stbtt_fontinfo.
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

std::optional<Font> Font::FromBytes(std::string bytes, std::string name, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<Font> {
    if (error) *error = name + ": " + why;
    return std::nullopt;
  };
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 12 || stbtt_GetNumberOfFonts(data) < 1) return fail("not an OpenType font");

  Font font;
  font.id_ = ++g_lastFontId;
  font.name_ = std::move(name);
  font.bytes_ = std::move(bytes);
  font.info_ = std::make_unique<stbtt_fontinfo>();
  // Fetched again because bytes has been moved from; the parser keeps this pointer and reads the
  // tables through it on later calls.
  data = reinterpret_cast<const unsigned char*>(font.bytes_.data());
  if (!stbtt_InitFont(font.info_.get(), data, stbtt_GetFontOffsetForIndex(data, 0)))
    return fail("the font's tables could not be read");

  // Scale by the em, not by ascent minus descent: the fonts we mix differ a lot in the latter.
  font.emScale_ = stbtt_ScaleForMappingEmToPixels(font.info_.get(), 1.0f);
  if (!(font.emScale_ > 0)) return fail("the font has no units per em");
  int ascent = 0, descent = 0, gap = 0;
  // Prefers the OS/2 typographic metrics; a font without that table falls back to the hhea ones.
  if (!stbtt_GetFontVMetricsOS2(font.info_.get(), &ascent, &descent, &gap))
    stbtt_GetFontVMetrics(font.info_.get(), &ascent, &descent, &gap);
  font.ascender_ = static_cast<float>(ascent) * font.emScale_;
  font.descender_ = static_cast<float>(descent) * font.emScale_;
  return font;
}

GlyphId Font::Glyph(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
}

float Font::Advance(GlyphId glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
  return static_cast<float>(advance) * emScale_;
}

float Font::Kerning(GlyphId left, GlyphId right) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), left, right)) * emScale_;
}

GlyphBox Font::Box(GlyphId glyph) const {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!stbtt_GetGlyphBox(info_.get(), glyph, &x0, &y0, &x1, &y1)) return {};
  return {x0 * emScale_, y0 * emScale_, x1 * emScale_, y1 * emScale_};
}

CoverageBitmap Font::Rasterise(GlyphId glyph, float pixelsPerEm) const {
  // With 1000 units per em, emScale_ is 0.001, so 192 pixels per em give a scale of 0.192 and a
  // 700-unit height spans about 134 pixels.
  const float scale = pixelsPerEm * emScale_;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
  CoverageBitmap out;
  // A glyph without an outline leaves here with width 0, which MakeDistanceField tests for.
  if (x1 <= x0 || y1 <= y0) return out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.left = x0;
  out.top = y0;
  out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  stbtt_MakeGlyphBitmap(info_.get(), out.pixels.data(), out.width, out.height, out.width, scale, scale, glyph);
  return out;
}

}  // namespace engine
