#pragma once
// Shapes as contacts see them: flattened onto the x-y plane (depth plays no part in a contact).
// Every collider becomes a convex polygon grown by a radius: a box projects to a polygon of up to
// six corners, a capsule to a segment (a point when seen end-on) with its radius. One distance
// routine then serves every pair of kinds; two plain polygons take a quicker separating-edge test.
#include <array>

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle in the x-y plane.
struct FlatRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  bool Overlaps(const FlatRect& o) const { return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y; }
  FlatRect Union(const FlatRect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  FlatRect Grown(float by) const { return {min - glm::vec2(by), max + glm::vec2(by)}; }
};

struct FlatShape {
  // A box's shadow has at most six corners.
  static constexpr int kMaxPoints = 6;

  std::array<glm::vec2, kMaxPoints> points{};  // convex, counter-clockwise; 1 or 2 for a point or a segment
  int count = 0;
  float radius = 0;

  // A segment (a point when its ends meet) grown by radius.
  static FlatShape Capsule(const glm::vec2& a, const glm::vec2& b, float radius);
  // The shadow of a box with these three half-axes: a centred hexagon, or fewer corners when an
  // axis looks straight at the plane or two line up.
  static FlatShape Box(const glm::vec2& center, const std::array<glm::vec2, 3>& halfAxes);

  FlatRect Rect() const;
  glm::vec2 Centroid() const;
  // The smallest extent across the shape, radius included: how far it can move before it could
  // step over something without overlapping it.
  float Width() const;
  // The farthest any part of the shape lies from `pivot`.
  float Reach(const glm::vec2& pivot) const;
};

// True when the two shapes overlap or touch.
bool Overlaps(const FlatShape& a, const FlatShape& b);

// The squared distance between the two polygons, radii left out; 0 when they intersect.
float CoreDistanceSquared(const FlatShape& a, const FlatShape& b);

}  // namespace engine
