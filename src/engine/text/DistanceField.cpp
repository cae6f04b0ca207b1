#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kFar = 1e20f;  // "no feature yet": finite, so that differences stay numbers

// Squared distance transform of one row or column in place: the lower envelope of the parabolas
// rooted at each sample (Felzenszwalb and Huttenlocher).
void Transform1D(float* f, int n, int stride, std::vector<float>& d, std::vector<int>& v, std::vector<float>& z) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  d.resize(n);
  v.resize(n);
  z.resize(n + 1);
  auto at = [&](int i) { return f[static_cast<ptrdiff_t>(i) * stride]; };
  auto meet = [&](int q, int p) {
    return ((at(q) + static_cast<float>(q) * q) - (at(p) + static_cast<float>(p) * p)) / static_cast<float>(2 * (q - p));
  };
  int k = 0;
  v[0] = 0;
  z[0] = -kInf;
  z[1] = kInf;
  for (int q = 1; q < n; ++q) {
    float s = meet(q, v[k]);
    while (s <= z[k]) s = meet(q, v[--k]);  // ends at k = 0, whose boundary is -infinity
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kInf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < static_cast<float>(q)) ++k;
    const float dq = static_cast<float>(q - v[k]);
    d[q] = dq * dq + at(v[k]);
  }
  for (int q = 0; q < n; ++q) f[static_cast<ptrdiff_t>(q) * stride] = d[q];
}

// Squared distance of every pixel to the nearest pixel where isFeature holds.
std::vector<float> SquaredDistances(const std::vector<uint8_t>& inside, int w, int h, bool featureIsInside) {
  std::vector<float> grid(inside.size());
  for (size_t i = 0; i < inside.size(); ++i) grid[i] = (inside[i] != 0) == featureIsInside ? 0.0f : kFar;
  std::vector<float> d;
  std::vector<int> v;
  std::vector<float> z;
  for (int x = 0; x < w; ++x) Transform1D(grid.data() + x, h, w, d, v, z);
  for (int y = 0; y < h; ++y) Transform1D(grid.data() + static_cast<size_t>(y) * w, w, 1, d, v, z);
  return grid;
}

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

}  // namespace

DistanceField MakeDistanceField(const Font& font, GlyphId glyph, const DistanceFieldSettings& settings) {
  const int over = std::max(1, settings.oversample);
  const CoverageBitmap fine = font.Rasterise(glyph, settings.pixelsPerEm * static_cast<float>(over));
  DistanceField out;
  if (fine.width == 0) return out;

  // The cell, in cell pixels, covers the fine bitmap plus the padding.
  const int x0 = FloorDiv(fine.left, over) - settings.padding;
  const int y0 = FloorDiv(fine.top, over) - settings.padding;
  const int x1 = CeilDiv(fine.left + fine.width, over) + settings.padding;
  const int y1 = CeilDiv(fine.top + fine.height, over) + settings.padding;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.left = x0;
  out.top = y0;

  const int fw = out.width * over, fh = out.height * over;
  const int offsetX = fine.left - x0 * over, offsetY = fine.top - y0 * over;
  std::vector<uint8_t> inside(static_cast<size_t>(fw) * fh, 0);
  for (int y = 0; y < fine.height; ++y)
    for (int x = 0; x < fine.width; ++x)
      inside[static_cast<size_t>(y + offsetY) * fw + (x + offsetX)] = fine.pixels[static_cast<size_t>(y) * fine.width + x] >= 128;

  const std::vector<float> toOutside = SquaredDistances(inside, fw, fh, false);
  const std::vector<float> toInside = SquaredDistances(inside, fw, fh, true);

  // A cell pixel takes the mean signed distance of the fine pixels it covers: the edge lies half a
  // fine pixel beyond the last pixel on its side.
  const float valuePerFinePixel = settings.ValuePerPixel() / static_cast<float>(over);
  const float samples = static_cast<float>(over * over);
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int cy = 0; cy < out.height; ++cy) {
    for (int cx = 0; cx < out.width; ++cx) {
      float sum = 0;
      for (int sy = 0; sy < over; ++sy) {
        for (int sx = 0; sx < over; ++sx) {
          const size_t i = static_cast<size_t>(cy * over + sy) * fw + (cx * over + sx);
          sum += inside[i] ? std::sqrt(toOutside[i]) - 0.5f : 0.5f - std::sqrt(toInside[i]);
        }
      }
      const float value = DistanceFieldSettings::kOnEdge + sum / samples * valuePerFinePixel;
      out.pixels[static_cast<size_t>(cy) * out.width + cx] = static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    }
  }
  return out;
}

}  // namespace engine
