#include "engine/contact/Penetration.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/contact/FlatShape.h"

namespace engine {
namespace {

// A core seen as edges: a point has one edge of no length, a segment one, a polygon one a corner.
int EdgeCount(const FlatShape& s) { return s.count < 3 ? 1 : s.count; }
glm::vec2 Corner(const FlatShape& s, int i) { return s.points[static_cast<size_t>(i % s.count)]; }

glm::vec2 ClosestOnSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
  const glm::vec2 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  const float t = lengthSquared > 0 ? glm::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

struct Closest {
  glm::vec2 onA, onB;
  float distanceSquared = std::numeric_limits<float>::max();
  void Offer(const glm::vec2& a, const glm::vec2& b) {
    const float d = glm::dot(a - b, a - b);
    if (d < distanceSquared) *this = {a, b, d};
  }
};

// The nearest points of two cores that do not cross: on two edges that do not cross, one of the
// four ends is nearest to the other edge.
Closest ClosestPoints(const FlatShape& a, const FlatShape& b) {
  Closest best;
  for (int i = 0; i < EdgeCount(a); ++i) {
    const glm::vec2 a0 = Corner(a, i), a1 = Corner(a, i + 1);
    for (int j = 0; j < EdgeCount(b); ++j) {
      const glm::vec2 b0 = Corner(b, j), b1 = Corner(b, j + 1);
      best.Offer(a0, ClosestOnSegment(a0, b0, b1));
      best.Offer(a1, ClosestOnSegment(a1, b0, b1));
      best.Offer(ClosestOnSegment(b0, a0, a1), b0);
      best.Offer(ClosestOnSegment(b1, a0, a1), b1);
    }
  }
  return best;
}

glm::vec2 Project(const FlatShape& s, const glm::vec2& axis) {
  glm::vec2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
  for (int i = 0; i < s.count; ++i) {
    const float d = glm::dot(s.points[static_cast<size_t>(i)], axis);
    range = {std::min(range.x, d), std::max(range.y, d)};
  }
  return range;
}

// Crossing cores: the shortest way out lies across one of their edges.
Penetration AcrossEdges(const FlatShape& a, const FlatShape& b) {
  Penetration best{{1.0f, 0.0f, 0.0f}, std::numeric_limits<float>::max()};
  auto tryAxes = [&](const FlatShape& s) {
    for (int i = 0; i < EdgeCount(s); ++i) {
      const glm::vec2 e = Corner(s, i + 1) - Corner(s, i);
      if (e == glm::vec2(0.0f)) continue;
      const glm::vec2 axis = glm::normalize(glm::vec2(-e.y, e.x));
      const glm::vec2 pa = Project(a, axis), pb = Project(b, axis);
      const float forward = pb.y - pa.x, backward = pa.y - pb.x;  // moving a along +axis, or -axis
      if (forward < best.distance) best = {glm::vec3(axis, 0.0f), forward};
      if (backward < best.distance) best = {glm::vec3(-axis, 0.0f), backward};
    }
  };
  tryAxes(a);
  tryAxes(b);
  if (best.distance == std::numeric_limits<float>::max()) best.distance = 0;  // two points on one spot
  return best;
}

}  // namespace

std::optional<Penetration> ComputePenetration(const FlatShape& a, const FlatShape& b) {
  if (!Overlaps(a, b)) return std::nullopt;
  const float radii = a.radius + b.radius;
  if (CoreDistanceSquared(a, b) > 0) {
    const Closest c = ClosestPoints(a, b);
    const float apart = std::sqrt(c.distanceSquared);
    return Penetration{glm::vec3((c.onA - c.onB) / apart, 0.0f), radii - apart};
  }
  Penetration p = AcrossEdges(a, b);
  p.distance += radii;
  return p;
}

std::optional<Penetration> ComputePenetration(const Collider& a, const Collider& b) {
  return ComputePenetration(a.WorldShape(), b.WorldShape());
}

}  // namespace engine
