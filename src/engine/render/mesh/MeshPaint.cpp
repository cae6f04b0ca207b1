// A small scanline-free painter: each triangle is filled over its bounding box by edge tests,
// nearest surface first by a depth buffer, its vertex colours shaded by the scene's light and
// blended across the face. The silhouette then gets its ink ring, and the big picture is averaged
// down, which smooths the edges.
#include "engine/render/mesh/MeshPaint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/mesh/MeshLight.h"

namespace engine {
namespace {

struct Projected {
  glm::vec3 point;  // pixels across, pixels down, depth
  glm::vec4 colour;
};

struct Canvas {
  int size;
  std::vector<glm::vec4> colour;  // straight alpha: 0 where nothing is drawn
  std::vector<float> depth;
  explicit Canvas(int s)
      : size(s), colour(static_cast<size_t>(s * s), glm::vec4(0.0f)),
        depth(static_cast<size_t>(s * s), std::numeric_limits<float>::max()) {}
};

float Edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

void FillTriangle(Canvas& canvas, const Projected& a, const Projected& b, const Projected& c) {
  const glm::vec2 pa(a.point), pb(b.point), pc(c.point);
  const float area = Edge(pa, pb, pc);
  if (std::fabs(area) < 1e-6f) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
  const int x1 = std::min(canvas.size - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
  const int y1 = std::min(canvas.size - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // Both windings fill: the depth test, not the facing, decides what shows.
      const float wa = Edge(pb, pc, p) / area, wb = Edge(pc, pa, p) / area, wc = Edge(pa, pb, p) / area;
      if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
      const float z = wa * a.point.z + wb * b.point.z + wc * c.point.z;
      const size_t i = static_cast<size_t>(y * canvas.size + x);
      if (z >= canvas.depth[i]) continue;
      canvas.depth[i] = z;
      canvas.colour[i] = wa * a.colour + wb * b.colour + wc * c.colour;
    }
}

// Where the items reach across and up, in world units.
bool Extent(const std::vector<PaintItem>& items, glm::vec2& low, glm::vec2& high) {
  low = glm::vec2(std::numeric_limits<float>::max());
  high = -low;
  bool any = false;
  for (const PaintItem& item : items) {
    if (!item.mesh) continue;
    for (const Vertex& v : item.mesh->vertices) {
      const glm::vec3 w = glm::vec3(item.world * glm::vec4(v.position, 1.0f));
      low = glm::min(low, glm::vec2(w));
      high = glm::max(high, glm::vec2(w));
      any = true;
    }
  }
  return any && high.x > low.x && high.y > low.y;
}

// Every clear pixel within `radius` of a drawn one takes the ink. Only the drawn pixels on the
// silhouette's edge can reach a clear one, so the ring is stamped round those alone.
void Outline(Canvas& canvas, int radius, const glm::vec4& ink) {
  if (radius <= 0) return;
  const int n = canvas.size;
  std::vector<uint8_t> drawn(static_cast<size_t>(n * n));
  for (size_t i = 0; i < drawn.size(); ++i) drawn[i] = canvas.colour[i].a > 0.0f ? 1 : 0;
  auto isDrawn = [&](int x, int y) { return x >= 0 && y >= 0 && x < n && y < n && drawn[static_cast<size_t>(y * n + x)]; };
  std::vector<glm::ivec2> disc;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius) disc.push_back({dx, dy});
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      if (!isDrawn(x, y)) continue;
      if (isDrawn(x - 1, y) && isDrawn(x + 1, y) && isDrawn(x, y - 1) && isDrawn(x, y + 1)) continue;
      for (const glm::ivec2& d : disc) {
        const int sx = x + d.x, sy = y + d.y;
        if (sx < 0 || sy < 0 || sx >= n || sy >= n || drawn[static_cast<size_t>(sy * n + sx)]) continue;
        canvas.colour[static_cast<size_t>(sy * n + sx)] = ink;
      }
    }
}

Pixels Average(const Canvas& canvas, int factor) {
  Pixels out;
  out.width = out.height = canvas.size / factor;
  out.rgba.resize(static_cast<size_t>(out.width * out.height * 4));
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      glm::vec3 rgb(0.0f);  // weighted by coverage, so clear texels do not darken the edge
      float alpha = 0.0f;
      for (int sy = 0; sy < factor; ++sy)
        for (int sx = 0; sx < factor; ++sx) {
          const glm::vec4& c = canvas.colour[static_cast<size_t>((y * factor + sy) * canvas.size + x * factor + sx)];
          rgb += glm::vec3(c) * c.a;
          alpha += c.a;
        }
      const float samples = static_cast<float>(factor * factor);
      const glm::vec4 texel = alpha > 0.0f ? glm::vec4(rgb / alpha, alpha / samples) : glm::vec4(0.0f);
      for (int k = 0; k < 4; ++k)
        out.rgba[static_cast<size_t>((y * out.width + x) * 4 + k)] =
            static_cast<uint8_t>(std::lround(glm::clamp(texel[k], 0.0f, 1.0f) * 255.0f));
    }
  return out;
}

}  // namespace

Pixels PaintMeshes(const std::vector<PaintItem>& items, const PaintRequest& request) {
  const int factor = std::max(1, request.supersample);
  Canvas canvas(std::max(1, request.size) * factor);
  glm::vec2 low, high;
  if (Extent(items, low, high)) {
    const float usable = static_cast<float>(canvas.size) * (1.0f - 2.0f * request.margin);
    const float scale = usable / std::max(high.x - low.x, high.y - low.y);
    const glm::vec2 centre = (low + high) * 0.5f;
    const float half = static_cast<float>(canvas.size) * 0.5f;
    for (const PaintItem& item : items) {
      if (!item.mesh) continue;
      const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(item.world)));
      std::vector<Projected> projected;
      projected.reserve(item.mesh->vertices.size());
      for (const Vertex& v : item.mesh->vertices) {
        const glm::vec3 w = glm::vec3(item.world * glm::vec4(v.position, 1.0f));
        const glm::vec3 tone = light::ToneOf(glm::normalize(normals * v.normal));
        const glm::vec4 colour = v.color * item.tint;
        // y runs down the image; nearer the camera is smaller z.
        projected.push_back({{half + (w.x - centre.x) * scale, half - (w.y - centre.y) * scale, w.z},
                             glm::vec4(glm::vec3(colour) * tone, 1.0f)});
      }
      const std::vector<uint32_t>& idx = item.mesh->indices;
      for (size_t t = 0; t + 2 < idx.size(); t += 3)
        FillTriangle(canvas, projected[idx[t]], projected[idx[t + 1]], projected[idx[t + 2]]);
    }
    Outline(canvas, request.outlinePixels * factor, request.ink);
  }
  return Average(canvas, factor);
}

}  // namespace engine
