/*
 * Records where the object has been and draws the path as a ribbon. Tick drops expired points from
 * the front and adds the newest at the back, so age falls along the list; AppendQuads relies on
 * that order and treats the object's present position as one more point, index n, of age 0.
 * Neighbouring quads share the side vector at their common point.
 */
#include "engine/particles/TrailRenderer.h"

#include <algorithm>

#include "engine/particles/QuadShapes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The ribbon's side at a point: across the path, in the picture plane.
glm::vec3 Across(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec2 d(to - from);
  const float length = glm::length(d);
  if (length < 1e-6f) return glm::vec3(0.0f);
  return {-d.y / length, d.x / length, 0.0f};
}

}  // namespace

void TrailRenderer::OnEnable() {
  JoinSystem(GetScene());
  Clear();
  points_.reserve(static_cast<size_t>(std::max(maxPoints, 2)));
  last_ = GetObject().Position();
}

void TrailRenderer::OnDisable() {
  LeaveSystem();
  Clear();
}

void TrailRenderer::Tick(float) {
  const double now = GetTime().time;
  const glm::vec3 head = GetObject().Position();
  if (glm::distance(head, last_) > breakDistance) Clear();
  last_ = head;
  // With the oldest first, everything before the first live point has expired.
  const auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born < time; });
  points_.erase(points_.begin(), expired);
  // Measured from the last point kept, not from the last frame, so slow motion adds up: at 0.025 a
  // frame and a minDistance of 0.06, every third frame drops a point.
  if (!points_.empty() && glm::distance(head, points_.back().position) < minDistance) return;
  const size_t room = static_cast<size_t>(std::max(maxPoints, 2));
  if (points_.size() >= room) points_.erase(points_.begin());
  points_.push_back({head, now});
}

void TrailRenderer::AppendQuads(std::vector<QuadItem>& out) const {
  if (points_.empty()) return;
  const double now = GetTime().time;
  const SpriteFrame frame = SpriteFrame::Of(sprite);
  const float u = (frame.uvLo.x + frame.uvHi.x) * 0.5f;
  // The head is where the object is now, so the ribbon meets it even when it moved after the
  // last point was dropped this frame.
  const glm::vec3 head = GetObject().Position();
  const size_t n = points_.size();
  auto position = [&](size_t i) { return i < n ? points_[i].position : head; };
  auto age = [&](size_t i) { return i < n ? std::clamp(static_cast<float>((now - points_[i].born) / time), 0.0f, 1.0f) : 0.0f; };
  // Each point's side is the mean of its two segments', so the ribbon bends without gaps.
  auto side = [&](size_t i) {
    const glm::vec3 before = i > 0 ? Across(position(i - 1), position(i)) : glm::vec3(0.0f);
    const glm::vec3 after = i < n ? Across(position(i), position(i + 1)) : glm::vec3(0.0f);
    const glm::vec3 sum = before + after;
    const float length = glm::length(sum);
    // Where the path turns straight back the two sides cancel out, and the earlier segment's side
    // is used.
    return length > 1e-6f ? sum / length : (glm::length(before) > 0 ? before : after);
  };
  auto width = [&](size_t i) { return glm::mix(headWidth, tailWidth, age(i)) * 0.5f; };
  glm::vec3 sideA = side(0) * width(0);
  for (size_t i = 0; i < n; ++i) {
    const glm::vec3 a = position(i), b = position(i + 1);
    // sideA is left as it was, so the next quad still starts from the last edge worked out.
    if (glm::distance(a, b) < 1e-5f) continue;
    const glm::vec3 sideB = side(i + 1) * width(i + 1);
    const glm::vec4 straight = ColorAt(color, (age(i) + age(i + 1)) * 0.5f);
    QuadItem q;
    q.texture = frame.texture;
    q.corners = {a - sideA, a + sideA, b + sideB, b - sideB};
    // u stays on the sprite's middle column while v runs across the ribbon, from one edge to the
    // other.
    q.uv = {glm::vec2(u, frame.uvHi.y), glm::vec2(u, frame.uvLo.y), glm::vec2(u, frame.uvLo.y), glm::vec2(u, frame.uvHi.y)};
    q.color = Premultiplied(straight, additive);
    out.push_back(q);
    sideA = sideB;
  }
}

}  // namespace engine
