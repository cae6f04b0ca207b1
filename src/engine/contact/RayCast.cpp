#include "engine/contact/RayCast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/contact/FlatShape.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The stretch of the ray's parameter inside a piece of a shape; empty when lo > hi.
struct Span {
  float lo = kInfinity, hi = -kInfinity;
  bool Empty() const { return lo > hi; }
  static Span All() { return {-kInfinity, kInfinity}; }
  Span Union(const Span& o) const { return Empty() ? o : o.Empty() ? *this : Span{std::min(lo, o.lo), std::max(hi, o.hi)}; }
  Span Meet(const Span& o) const { return {std::max(lo, o.lo), std::min(hi, o.hi)}; }
};

// Where o + t d lies on the inner side of every edge of a convex polygon (either winding).
Span PolygonSpan(const glm::vec2* points, int count, const glm::vec2& o, const glm::vec2& d) {
  float area = 0;
  for (int i = 0; i < count; ++i) {
    const glm::vec2 a = points[i], b = points[(i + 1) % count];
    area += a.x * b.y - a.y * b.x;
  }
  if (area == 0) return {};  // a flat sliver: nothing to enter
  const float winding = area > 0 ? 1.0f : -1.0f;
  Span s = Span::All();
  for (int i = 0; i < count && !s.Empty(); ++i) {
    const glm::vec2 a = points[i], e = points[(i + 1) % count] - a;
    const glm::vec2 outward = glm::vec2(e.y, -e.x) * winding;
    const float start = glm::dot(outward, o - a), along = glm::dot(outward, d);
    if (along == 0) {
      if (start > 0) return {};
    } else if (along < 0) {
      s.lo = std::max(s.lo, -start / along);
    } else {
      s.hi = std::min(s.hi, -start / along);
    }
  }
  return s;
}

Span CircleSpan(const glm::vec2& centre, float radius, const glm::vec2& o, const glm::vec2& d) {
  const glm::vec2 f = o - centre;
  const float a = glm::dot(d, d), b = glm::dot(f, d), c = glm::dot(f, f) - radius * radius;
  if (a == 0) return c <= 0 ? Span::All() : Span{};
  const float disc = b * b - a * c;
  if (disc < 0) return {};
  const float root = std::sqrt(disc);
  return {(-b - root) / a, (-b + root) / a};
}

// A rounded convex shape is the union of its core, a band along each edge and a disc at each
// corner; being convex, its span is the union of theirs.
Span ShapeSpan(const FlatShape& shape, const glm::vec2& o, const glm::vec2& d) {
  Span s = shape.count >= 3 ? PolygonSpan(shape.points.data(), shape.count, o, d) : Span{};
  if (shape.radius <= 0) return s;
  const int edges = shape.count < 3 ? shape.count - 1 : shape.count;
  for (int i = 0; i < shape.count; ++i) s = s.Union(CircleSpan(shape.points[static_cast<size_t>(i)], shape.radius, o, d));
  for (int i = 0; i < edges; ++i) {
    const glm::vec2 a = shape.points[static_cast<size_t>(i)], b = shape.points[static_cast<size_t>((i + 1) % shape.count)];
    if (a == b) continue;
    const glm::vec2 e = glm::normalize(b - a), side = glm::vec2(-e.y, e.x) * shape.radius;
    const std::array<glm::vec2, 4> band{a - side, b - side, b + side, a + side};
    s = s.Union(PolygonSpan(band.data(), 4, o, d));
  }
  return s;
}

Span SlabSpan(float lo, float hi, float o, float d) {
  if (d == 0) return o >= lo && o <= hi ? Span::All() : Span{};
  const float t0 = (lo - o) / d, t1 = (hi - o) / d;
  return {std::min(t0, t1), std::max(t0, t1)};
}

}  // namespace

float RayEntry(const Ray& ray, const Collider& collider, float radius, float maxDistance) {
  const float length = glm::length(ray.direction);
  if (length == 0) return -1;
  const glm::vec3 unit = ray.direction / length;
  FlatShape shape = collider.WorldShape();
  shape.radius += radius;
  const Bounds bounds = collider.WorldBounds();
  const Span span = ShapeSpan(shape, glm::vec2(ray.origin), glm::vec2(unit))
                        .Meet(SlabSpan(bounds.min.z - radius, bounds.max.z + radius, ray.origin.z, unit.z));
  if (span.Empty() || span.lo <= 0 || span.lo > maxDistance) return -1;
  return span.lo;
}

}  // namespace engine
