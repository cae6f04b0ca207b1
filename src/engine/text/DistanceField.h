#pragma once
// Signed distance fields of glyphs: one single-channel cell per glyph that serves every size, and
// lets the renderer choose fill, outline width and outline colour when it draws.
//
// The field is computed from an oversampled coverage bitmap with an exact Euclidean distance
// transform rather than from the outline itself, because the outline-based generator we have
// ignores cubic segments, and our main typeface has cubic (CFF) outlines.
#include <cstdint>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

struct DistanceFieldSettings {
  float pixelsPerEm = 48;  // resolution of every cell
  int padding = 8;         // pixels of field around the outline: the widest outline, at this size
  int oversample = 4;      // coverage is rasterised this many times finer before the transform

  // Stored value = onEdge + distance in cell pixels * valuePerPixel (inside positive), clamped.
  static constexpr float kOnEdge = 128.0f;
  float ValuePerPixel() const { return 127.0f / static_cast<float>(padding); }
};

struct DistanceField {
  int width = 0, height = 0;
  int left = 0, top = 0;  // cell pixels from the pen on the baseline to the cell's top-left, y down
  std::vector<uint8_t> pixels;
};

// Empty (width 0) for a glyph without an outline, such as a space.
DistanceField MakeDistanceField(const Font& font, GlyphId glyph, const DistanceFieldSettings& settings);

}  // namespace engine
