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

}  // namespace

FlatShape FlatShape::Hull(const glm::vec2* input, int inputCount, float radius) {
  FlatShape shape;
  shape.radius = radius;
  std::array<glm::vec2, kMaxPoints> sorted{};
  const int n = std::min(inputCount, kMaxPoints);
  std::copy(input, input + n, sorted.begin());
  std::sort(sorted.begin(), sorted.begin() + n, [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (n <= 1) {
    shape.points[0] = n == 1 ? sorted[0] : glm::vec2(0.0f);
    shape.count = 1;
    return shape;
  }
  // Monotone chain: the lower hull left to right, then the upper hull back; collinear points drop.
  std::array<glm::vec2, 2 * kMaxPoints> hull{};
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && Cross(hull[static_cast<size_t>(k - 2)], hull[static_cast<size_t>(k - 1)], sorted[static_cast<size_t>(i)]) <= 0) --k;
    hull[static_cast<size_t>(k++)] = sorted[static_cast<size_t>(i)];
  }
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && Cross(hull[static_cast<size_t>(k - 2)], hull[static_cast<size_t>(k - 1)], sorted[static_cast<size_t>(i)]) <= 0) --k;
    hull[static_cast<size_t>(k++)] = sorted[static_cast<size_t>(i)];
  }
  shape.count = std::max(1, std::min(k - 1, kMaxPoints));
  std::copy(hull.begin(), hull.begin() + shape.count, shape.points.begin());
  if (shape.count == 2 && shape.points[0] == shape.points[1]) shape.count = 1;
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
  const float reach = a.radius + b.radius;
  return CoreDistanceSquared(a, b) <= reach * reach;
}

}  // namespace engine
