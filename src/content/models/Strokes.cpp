/*
 * Builds tube meshes along a list of points and places finished parts by matrix. Curve samples a
 * bend into points that Stroke can take. Stroke lays a ring of vertices at each point, joins
 * neighbouring rings, then closes the ends, with triangles wound by one shared test. AddBetween
 * and AddMirrored pass transforms to the caller's builder, and no state is kept between calls.
 */
#include "content/models/Strokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/Object.h"

namespace content::models {
namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// Takes the direction from the previous point to the next, one-sided at the ends. Those two points
// must differ, as a zero vector has no direction.
glm::vec3 TangentAt(const std::vector<StrokePoint>& points, size_t i) {
  const size_t prev = i == 0 ? 0 : i - 1;
  const size_t next = i + 1 < points.size() ? i + 1 : i;
  return glm::normalize(points[next].at - points[prev].at);
}

// A direction across the tangent, kept steady along the stroke so the rings do not twist.
glm::vec3 Across(const glm::vec3& tangent, const glm::vec3& previous) {
  glm::vec3 n = previous - glm::dot(previous, tangent) * tangent;
  // When the previous direction runs along the tangent, nothing is left to keep, so an axis well
  // off the tangent stands in. A tangent of (0, 0, 1) with the default flatAxis falls back to x.
  if (glm::length(n) < 1e-4f) n = std::abs(tangent.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  return glm::normalize(n - glm::dot(n, tangent) * tangent);
}

// Appends a triangle wound so that it faces away from `inside`.
void Outward(engine::Mesh& m, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& inside) {
  const glm::vec3& pa = m.vertices[a].position;
  const glm::vec3 n = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
  if (glm::dot(n, pa - inside) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

uint32_t Push(engine::Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec4& colour) {
  // The temporary is filled before the vector can grow, which matters because the caps pass a
  // position held in m.vertices itself.
  m.vertices.push_back({p, n, colour});
  return static_cast<uint32_t>(m.vertices.size() - 1);
}

}  // namespace

engine::Mesh Stroke(const std::vector<StrokePoint>& points, const glm::vec4& colour, const StrokeShape& shape) {
  engine::Mesh m;
  if (points.size() < 2) return m;
  const int sides = std::max(3, shape.sides);
  glm::vec3 across = shape.flatAxis;
  std::vector<uint32_t> rings;
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec3 t = TangentAt(points, i);
    across = Across(t, i == 0 ? shape.flatAxis : across);
    const glm::vec3 other = glm::cross(t, across);
    rings.push_back(static_cast<uint32_t>(m.vertices.size()));
    for (int s = 0; s < sides; ++s) {
      // The half step turns flat sides, not corners, to the axes: four sides give 45, 135, 225 and
      // 315 degrees.
      const float a = kTurn * (static_cast<float>(s) + 0.5f) / static_cast<float>(sides);
      // `across` is the squashed direction; `other` keeps the full radius.
      const glm::vec3 dir = std::cos(a) * other + std::sin(a) * across * shape.flatness;
      Push(m, points[i].at + dir * points[i].radius, glm::normalize(dir), colour);
    }
  }
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec3 inside = (points[i].at + points[i + 1].at) * 0.5f;
    for (int s = 0; s < sides; ++s) {
      const uint32_t a = rings[i] + s, b = rings[i] + (s + 1) % sides;
      const uint32_t c = rings[i + 1] + (s + 1) % sides, d = rings[i + 1] + s;
      Outward(m, a, b, c, inside);
      Outward(m, a, c, d, inside);
    }
  }
  // Caps: a fan on each open end, facing along the stroke.
  for (const size_t end : {size_t{0}, points.size() - 1}) {
    // A ring of radius 0 has already closed to a point.
    if (points[end].radius <= 0) continue;
    const glm::vec3 facing = TangentAt(points, end) * (end == 0 ? -1.0f : 1.0f);
    const uint32_t centre = Push(m, points[end].at, facing, colour);
    for (int s = 0; s < sides; ++s) {
      // The rim is pushed again because the cap needs normals along the stroke, while the ring's
      // own point sideways.
      const uint32_t a = Push(m, m.vertices[rings[end] + s].position, facing, colour);
      const uint32_t b = Push(m, m.vertices[rings[end] + (s + 1) % sides].position, facing, colour);
      Outward(m, centre, a, b, points[end].at - facing);
    }
  }
  return m;
}

std::vector<StrokePoint> Curve(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float r0, float r1,
                               int points) {
  std::vector<StrokePoint> out;
  for (int i = 0; i < points; ++i) {
    // Needs at least two points, or this divides zero by zero. Five give t = 0, 0.25, 0.5, 0.75
    // and 1.
    const float t = static_cast<float>(i) / static_cast<float>(points - 1);
    const glm::vec3 p = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
    out.push_back({p, r0 + (r1 - r0) * t});
  }
  return out;
}

void AddBetween(engine::MeshBuilder& builder, const engine::Mesh& unitUpright, const glm::vec3& from,
                const glm::vec3& to) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  if (length <= 0) return;
  const glm::quat turn = glm::rotation(glm::vec3(0, 1, 0), d / length);
  glm::mat4 m = glm::translate(glm::mat4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(turn);
  // The stretch applies first, along the part's own y, so its thickness stays the same.
  builder.Add(unitUpright, glm::scale(m, {1.0f, length, 1.0f}));
}

void AddMirrored(engine::MeshBuilder& builder, const engine::Mesh& part, const glm::vec3& offset,
                 const glm::vec3& eulerDegrees, const glm::vec3& scale) {
  const glm::mat4 placed = glm::scale(
      glm::translate(glm::mat4(1.0f), offset) * glm::mat4_cast(engine::EulerToQuat(eulerDegrees)), scale);
  builder.Add(part, placed);
  // Mirroring after placement flips offset and turn too: a part at x = 0.2 lands at -0.2.
  builder.Add(part, glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f}) * placed);
}

}  // namespace content::models
