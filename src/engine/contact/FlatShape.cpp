#include "engine/contact/FlatShape.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float PointSegmentDistanceSquared(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
  const glm::vec2 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  const float t = lengthSquared > 0 ? glm::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  const glm::vec2 d = p - (a + ab * t);
  return glm::dot(d, d);
}

float SegmentDistanceSquared(const glm::vec2& a0, const glm::vec2& a1, const glm::vec2& b0, const glm::vec2& b1) {
  // A proper crossing; touching and collinear cases come out as a zero point distance below.
  const float s0 = Cross(a0, a1, b0), s1 = Cross(a0, a1, b1);
  const float s2 = Cross(b0, b1, a0), s3 = Cross(b0, b1, a1);
  if (((s0 < 0 && s1 > 0) || (s0 > 0 && s1 < 0)) && ((s2 < 0 && s3 > 0) || (s2 > 0 && s3 < 0))) return 0;
  return std::min({PointSegmentDistanceSquared(a0, b0, b1), PointSegmentDistanceSquared(a1, b0, b1),
                   PointSegmentDistanceSquared(b0, a0, a1), PointSegmentDistanceSquared(b1, a0, a1)});
}

bool Contains(const FlatShape& polygon, const glm::vec2& p) {
  if (polygon.count < 3) return false;
  for (int i = 0; i < polygon.count; ++i) {
    const glm::vec2& a = polygon.points[static_cast<size_t>(i)];
    const glm::vec2& b = polygon.points[static_cast<size_t>((i + 1) % polygon.count)];
    if (Cross(a, b, p) < 0) return false;
  }
  return true;
}

// A point has one edge of no length, a segment one edge, a polygon one edge per corner.
int EdgeCount(const FlatShape& s) { return s.count < 3 ? 1 : s.count; }
glm::vec2 EdgeEnd(const FlatShape& s, int i) { return s.points[static_cast<size_t>((i + 1) % s.count)]; }

// True when one of a's edges has all of b on its outer side (the quick test for two polygons).
bool Separated(const FlatShape& a, const FlatShape& b) {
  for (int i = 0; i < a.count; ++i) {
    const glm::vec2 p = a.points[static_cast<size_t>(i)], q = EdgeEnd(a, i);
    bool allOutside = true;
    for (int j = 0; j < b.count && allOutside; ++j) allOutside = Cross(p, q, b.points[static_cast<size_t>(j)]) < 0;
    if (allOutside) return true;
  }
  return false;
}

}  // namespace

FlatShape FlatShape::Capsule(const glm::vec2& a, const glm::vec2& b, float radius) {
  FlatShape shape;
  shape.points[0] = a;
  shape.points[1] = b;
  shape.count = a == b ? 1 : 2;
  shape.radius = radius;
  return shape;
}

FlatShape FlatShape::Box(const glm::vec2& center, const std::array<glm::vec2, 3>& halfAxes) {
  // Each axis pointed into the upper half-plane and sorted by angle: the outline then runs along
  // +2a, +2b, +2c, -2a, -2b, -2c from the corner at centre - (a + b + c), turning left all the way.
  constexpr float kParallel = 1e-6f;
  std::array<glm::vec2, 3> axes{};
  int n = 0;
  for (glm::vec2 g : halfAxes) {
    if (g.x == 0 && g.y == 0) continue;
    if (g.y < 0 || (g.y == 0 && g.x < 0)) g = -g;
    axes[static_cast<size_t>(n++)] = g;
  }
  const auto turn = [](const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; };
  std::sort(axes.begin(), axes.begin() + n, [&](const glm::vec2& a, const glm::vec2& b) { return turn(a, b) > 0; });
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const glm::vec2 g = axes[static_cast<size_t>(i)];
    glm::vec2& last = axes[static_cast<size_t>(kept > 0 ? kept - 1 : 0)];
    if (kept > 0 && std::abs(turn(last, g)) <= kParallel * glm::length(last) * glm::length(g))
      last += g;  // lined up: one longer side
    else
      axes[static_cast<size_t>(kept++)] = g;
  }
  FlatShape shape;
  glm::vec2 corner = center;
  for (int i = 0; i < kept; ++i) corner -= axes[static_cast<size_t>(i)];
  shape.points[0] = corner;
  shape.count = kept == 0 ? 1 : 2 * kept;
  for (int i = 0; i + 1 < shape.count; ++i) {
    const glm::vec2 side = 2.0f * axes[static_cast<size_t>(i % kept)];
    corner += i < kept ? side : -side;
    shape.points[static_cast<size_t>(i + 1)] = corner;
  }
  return shape;
}

FlatRect FlatShape::Rect() const {
  FlatRect r{points[0], points[0]};
  for (int i = 1; i < count; ++i) {
    r.min = glm::min(r.min, points[static_cast<size_t>(i)]);
    r.max = glm::max(r.max, points[static_cast<size_t>(i)]);
  }
  return r.Grown(radius);
}

glm::vec2 FlatShape::Centroid() const {
  glm::vec2 sum(0.0f);
  for (int i = 0; i < count; ++i) sum += points[static_cast<size_t>(i)];
  return sum / static_cast<float>(count);
}

float FlatShape::Width() const {
  if (count < 3) return 2 * radius;
  // The thinnest direction of a convex polygon lies across one of its edges.
  float thinnest = std::numeric_limits<float>::max();
  for (int i = 0; i < count; ++i) {
    const glm::vec2 a = points[static_cast<size_t>(i)], b = EdgeEnd(*this, i);
    const float length = glm::length(b - a);
    if (length <= 0) continue;
    float across = 0;
    for (int j = 0; j < count; ++j) across = std::max(across, std::abs(Cross(a, b, points[static_cast<size_t>(j)])) / length);
    thinnest = std::min(thinnest, across);
  }
  return thinnest + 2 * radius;
}

float FlatShape::Reach(const glm::vec2& pivot) const {
  float farthest = 0;
  for (int i = 0; i < count; ++i) farthest = std::max(farthest, glm::length(points[static_cast<size_t>(i)] - pivot));
  return farthest + radius;
}

float CoreDistanceSquared(const FlatShape& a, const FlatShape& b) {
  // Either an edge of one crosses an edge of the other, or one holds the other whole.
  if (Contains(a, b.points[0]) || Contains(b, a.points[0])) return 0;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < EdgeCount(a); ++i)
    for (int j = 0; j < EdgeCount(b); ++j) {
      best = std::min(best, SegmentDistanceSquared(a.points[static_cast<size_t>(i)], EdgeEnd(a, i), b.points[static_cast<size_t>(j)], EdgeEnd(b, j)));
      if (best == 0) return 0;
    }
  return best;
}

bool Overlaps(const FlatShape& a, const FlatShape& b) {
  if (a.radius == 0 && b.radius == 0 && a.count >= 3 && b.count >= 3) return !Separated(a, b) && !Separated(b, a);
  const float reach = a.radius + b.radius;
  return CoreDistanceSquared(a, b) <= reach * reach;
}

}  // namespace engine
