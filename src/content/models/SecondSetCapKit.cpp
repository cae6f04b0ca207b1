/*
 * Makes the round parts hats share and reshapes finished meshes. Brim and Band turn a profile
 * about the y axis; Bent, Curled, Painted and Crumpled take a mesh and hand back a changed one, so
 * they can be chained. They work in the mesh's own frame, so a part is shaped first and placed on
 * the head last. No state is kept between calls.
 */
#include "content/models/SecondSetCapKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/models/ColourWords.h"
#include "engine/core/Fault.h"

namespace content::models::second_set {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

std::vector<glm::vec2> Subdivided(const std::vector<glm::vec2>& profile, float step) {
  std::vector<glm::vec2> out;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    // `step` must be above zero. A stretch of 0.1 with a step of 0.04 gives 2.5, rounded up to 3
    // equal pieces; a zero-length stretch still counts as one, so doubled points survive.
    const int pieces = std::max(1, static_cast<int>(std::ceil(glm::length(profile[i + 1] - profile[i]) / step)));
    for (int k = 0; k < pieces; ++k)
      out.push_back(glm::mix(profile[i], profile[i + 1], static_cast<float>(k) / static_cast<float>(pieces)));
  }
  // Each stretch writes its start but not its end, so the last point is added here.
  if (!profile.empty()) out.push_back(profile.back());
  return out;
}

void AddOnHead(engine::MeshBuilder& b, const engine::Mesh& part, float lift) {
  b.Add(part, {0.0f, kBrowY + lift, 0.0f}, glm::vec3(0.0f), {1.0f, 1.0f, kFitDepth});
}

engine::Mesh Brim(float radius, float thickness, float droop, const glm::vec4& colour, int sides) {
  // Both faces drop by the same droop, so the brim keeps its thickness all the way out.
  const float h = thickness * 0.5f, inner = radius * 0.55f;
  // Flat under the crown, sloping over the outer part.
  return engine::mesh::Lathe({{0, -h}, {inner, -h}, {radius, -h - droop}, {radius, h - droop}, {inner, h}, {0, h}},
                             colour, sides);
}

engine::Mesh Band(float radius, float height, float thickness, const glm::vec4& colour, float taper, int sides) {
  // The profile ends where it began, which closes the tube without caps.
  const float in = radius - thickness, top = radius - taper;
  return engine::mesh::Lathe({{in, 0}, {radius, 0}, {top, height}, {top - thickness, height}, {in, 0}}, colour, sides);
}

glm::vec3 BentPoint(const glm::vec3& p, float fromY, float radius, const glm::vec3& towards) {
  const float t = p.y - fromY;
  if (t <= 0) return p;
  const glm::vec3 u = glm::normalize(glm::vec3(towards.x, 0, towards.z)), up(0, 1, 0);
  // A vertical line at distance s along u wraps round a circle of radius (radius - s).
  const float theta = t / radius, s = glm::dot(p, u), r = radius - s;
  const glm::vec3 rest = p - u * s - up * p.y;
  return rest + u * (radius - r * std::cos(theta)) + up * (fromY + r * std::sin(theta));
}

engine::Mesh Bent(engine::Mesh m, float fromY, float radius, const glm::vec3& towards) {
  const glm::vec3 u = glm::normalize(glm::vec3(towards.x, 0, towards.z)), up(0, 1, 0);
  for (engine::Vertex& v : m.vertices) {
    const float t = v.position.y - fromY;
    if (t <= 0) continue;
    // Taken from the old height, before the position is overwritten.
    const float theta = t / radius;
    v.position = BentPoint(v.position, fromY, radius, towards);
    // The normal turns by the same angle as its point: at a quarter turn one that faced up faces
    // along u. The part across the bend stays.
    const float nu = glm::dot(v.normal, u), ny = v.normal.y;
    const glm::vec3 nRest = v.normal - u * nu - up * ny;
    v.normal = glm::normalize(nRest + nu * (u * std::cos(theta) - up * std::sin(theta)) +
                              ny * (u * std::sin(theta) + up * std::cos(theta)));
  }
  return m;
}

engine::Mesh Curled(engine::Mesh m, float lift) {
  for (engine::Vertex& v : m.vertices) {
    const float x = v.position.x;
    v.position.y += lift * x * x;
    // The surface's slope tilts its normals the other way.
    v.normal = glm::normalize(glm::vec3(v.normal.x - 2 * lift * x * v.normal.y, v.normal.y, v.normal.z));
  }
  return m;
}

engine::Mesh Painted(const engine::Mesh& m, const std::function<glm::vec4(const glm::vec3&)>& colourAt) {
  engine::Mesh out;
  // Triangles get three vertices of their own, so colours meet at a hard edge instead of blending.
  out.vertices.reserve(m.indices.size());
  out.indices.reserve(m.indices.size());
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const engine::Vertex* v[3] = {&m.vertices[m.indices[t]], &m.vertices[m.indices[t + 1]], &m.vertices[m.indices[t + 2]]};
    const glm::vec4 colour = colourAt((v[0]->position + v[1]->position + v[2]->position) / 3.0f);
    for (const engine::Vertex* p : v) {
      out.indices.push_back(static_cast<uint32_t>(out.vertices.size()));
      out.vertices.push_back({p->position, p->normal, colour});
    }
  }
  return out;
}

engine::Mesh Crumpled(const engine::Mesh& m, float amount) {
  engine::Mesh moved = m;
  for (engine::Vertex& v : moved.vertices) {
    // The same point always moves the same way, so the surface stays closed across creases.
    const glm::vec3 p = v.position * 37.0f;
    // Sines stay within 1, so no point moves further than `amount` along an axis.
    v.position += amount * glm::vec3(std::sin(p.x * 1.7f + p.y * 2.3f), std::sin(p.y * 1.9f + p.z * 2.9f),
                                     std::sin(p.z * 1.3f + p.x * 2.1f));
  }
  return engine::mesh::Faceted(moved);
}

float TurnOf(const glm::vec3& p) {
  // atan2 gives -0.5 to 0.5 turns; adding 1 to the negative half puts +x at 0.25 and -x at 0.75.
  const float a = std::atan2(p.x, p.z) / (2 * kPi);
  return a < 0 ? a + 1 : a;
}

}  // namespace content::models::second_set
