/*
 * Draws laid-out glyph quads into an 8-bit RGBA image by sampling the atlas's distance field and
 * turning the distance, in pixels, into edge coverage. DrawText gets the quads from the block,
 * which lays it out if needed, then walks the pixels under each quad, calling Sample for the field
 * and Blend to composite.
 */
#include "engine/text/TextRaster.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Sample(const AtlasPage& page, glm::vec2 uv) {
  // Bilinear, clamped to the page, on texel centres: what a GL_LINEAR texture lookup returns.
  const float x = uv.x * static_cast<float>(page.width) - 0.5f;
  const float y = uv.y * static_cast<float>(page.height) - 0.5f;
  // floor, not a plain cast, keeps the fractions in [0, 1) left of the first texel centre: x =
  // -0.25 gives x0 = -1 and fx = 0.75, and at() clamps both neighbours to column 0.
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto at = [&](int px, int py) {
    px = std::clamp(px, 0, page.width - 1);
    py = std::clamp(py, 0, page.height - 1);
    return static_cast<float>(page.pixels[static_cast<size_t>(py) * page.width + px]) / 255.0f;
  };
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
  return top + (bottom - top) * fy;
}

void Blend(uint8_t* pixel, glm::vec4 colour, float coverage) {
  const float a = colour.a * coverage;
  // Besides saving work, this keeps outA above zero for the division below.
  if (a <= 0) return;
  const float dstA = static_cast<float>(pixel[3]) / 255.0f;
  const float outA = a + dstA * (1 - a);
  for (int c = 0; c < 3; ++c) {
    const float dst = static_cast<float>(pixel[c]) / 255.0f;
    // Dividing by outA keeps the alpha straight: half coverage over a fully transparent pixel
    // stores the colour undimmed, with alpha 0.5.
    const float out = (colour[c] * a + dst * dstA * (1 - a)) / outA;
    pixel[c] = static_cast<uint8_t>(std::lround(std::clamp(out, 0.0f, 1.0f) * 255.0f));
  }
  pixel[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
}

}  // namespace

RgbaImage::RgbaImage(int w, int h, glm::vec4 fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4) {
  FillRect({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, fill);
}

// Overwrites, alpha included, rather than blending. Edges truncate to whole pixels and max is
// exclusive: x from 1.5 to 3.5 fills columns 1 and 2. Colour components must lie in [0, 1], as
// nothing clamps them here.
void RgbaImage::FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour) {
  const int x0 = std::max(0, static_cast<int>(min.x)), y0 = std::max(0, static_cast<int>(min.y));
  const int x1 = std::min(width, static_cast<int>(max.x)), y1 = std::min(height, static_cast<int>(max.y));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (int c = 0; c < 4; ++c)
        pixels[(static_cast<size_t>(y) * width + x) * 4 + c] = static_cast<uint8_t>(std::lround(colour[c] * 255.0f));
}

void DrawText(RgbaImage& image, const GlyphAtlas& atlas, TextBlock& block, const RasterPlacement& where) {
  // The atlas passed in must be the one these quads were placed from, since their pages and uvs
  // index into it.
  const std::span<const GlyphQuad> quads = block.Quads();
  const glm::vec4 outlineColour = block.Style().outlineColour.value_or(where.ink);
  const float pixelsPerEm = block.FittedSize() * where.pixelsPerUnit;
  const float outlinePx = block.OutlineEm() * pixelsPerEm;
  for (int pass = outlinePx > 0 ? 0 : 1; pass < 2; ++pass) {
    const bool fill = pass == 1;
    for (const GlyphQuad& q : quads) {
      const AtlasPage& page = atlas.Page(q.page);
      // The quad in image pixels: y flips, so its top edge is max.y.
      const glm::vec2 p0 = where.origin + glm::vec2(q.min.x, -q.max.y) * where.pixelsPerUnit;
      const glm::vec2 p1 = where.origin + glm::vec2(q.max.x, -q.min.y) * where.pixelsPerUnit;
      const int x0 = std::max(0, static_cast<int>(std::floor(p0.x))), x1 = std::min(image.width, static_cast<int>(std::ceil(p1.x)));
      const int y0 = std::max(0, static_cast<int>(std::floor(p0.y))), y1 = std::min(image.height, static_cast<int>(std::ceil(p1.y)));
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          const glm::vec2 t = (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f - p0) / (p1 - p0);
          // The floor and ceil bounds take in border pixels whose centre is outside the quad;
          // sampling those would read beyond the glyph's cell.
          if (t.x < 0 || t.x > 1 || t.y < 0 || t.y > 1) continue;
          const float distancePx = (Sample(page, q.uvMin + (q.uvMax - q.uvMin) * t) - atlas.OnEdge()) * atlas.EmPerSample() * pixelsPerEm;
          // The half pixel centres a one-pixel ramp on the edge: distance 0 gives coverage 0.5,
          // and -0.5 gives 0. With a 2 px outline the ramp moves out, so distance -2 gives 0.5.
          const float coverage = std::clamp(distancePx + (fill ? 0 : outlinePx) + 0.5f, 0.0f, 1.0f);
          Blend(&image.pixels[(static_cast<size_t>(y) * image.width + x) * 4], fill ? q.colour : outlineColour, coverage);
        }
      }
    }
  }
}

}  // namespace engine
