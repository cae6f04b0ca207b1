#include "content/models/HairPieces.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/HairShell.h"

namespace content::models {
namespace {

using engine::MeshBuilder;
namespace mesh = engine::mesh;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kSag = 0.9f;        // how much a tail bends down along its length
constexpr int kTailJoints = 5;
constexpr int kPlaitsPerUnit = 16;  // plaits along a braid of length 1
constexpr float kTieWidth = 0.045f;

// Ends of two-tone hair lighten towards the tips.
glm::vec4 TowardEnds(const HairTones& tones, float along) { return glm::mix(tones.hair, tones.ends, along); }

void Tie(MeshBuilder& b, const glm::vec3& at, const glm::vec3& direction, float radius, const glm::vec4& colour) {
  b.Add(mesh::Cylinder(0.5f, 1.0f, colour, 8),
        Between(at - direction * (kTieWidth * 0.5f), at + direction * (kTieWidth * 0.5f), radius * 2.0f));
}

// Colours a tube from root to tip: one colour at the root, the ends' at the tip.
engine::Mesh ShadedTube(const std::vector<glm::vec3>& points, const std::vector<float>& radii, const HairTones& tones) {
  engine::Mesh m = Tube(points, radii, tones.hair);
  if (tones.ends == tones.hair) return m;
  const glm::vec3 root = points.front();
  const float length = glm::length(points.back() - root) + 1e-4f;
  for (engine::Vertex& v : m.vertices)
    v.color = TowardEnds(tones, glm::clamp(glm::length(v.position - root) / length, 0.0f, 1.0f));
  return m;
}

}  // namespace

glm::mat4 Between(const glm::vec3& from, const glm::vec3& to, float width) {
  const glm::vec3 span = to - from;
  const float length = glm::length(span);
  const glm::vec3 y = length > 1e-6f ? span / length : glm::vec3(0, 1, 0);
  glm::vec3 x = glm::cross(y, glm::vec3(0, 0, 1));
  if (glm::length(x) < 0.1f) x = glm::cross(y, glm::vec3(1, 0, 0));
  x = glm::normalize(x);
  const glm::vec3 z = glm::cross(x, y);
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(x * width, 0);
  m[1] = glm::vec4(y * length, 0);
  m[2] = glm::vec4(z * width, 0);
  m[3] = glm::vec4((from + to) * 0.5f, 1);
  return m;
}

void Tail(MeshBuilder& b, const glm::vec3& root, const glm::vec3& direction, float length, float width,
          const HairTones& tones) {
  const glm::vec3 d = glm::normalize(direction);
  std::vector<glm::vec3> points;
  std::vector<float> radii;
  for (int j = 0; j <= kTailJoints; ++j) {
    const float f = static_cast<float>(j) / kTailJoints;
    const float s = length * f;
    points.push_back(root + d * s - glm::vec3(0, kSag * s * f, 0));
    // Full just past the tie, thinning to a point.
    radii.push_back(width * 0.5f * (j == 0 ? 0.55f : 1.0f - 0.75f * f * f));
  }
  b.Add(ShadedTube(points, radii, tones));
  Tie(b, root + d * 0.02f, d, width * 0.34f, tones.tie);
}

void Braid(MeshBuilder& b, const glm::vec3& root, const glm::vec3& direction, float length, float width,
           const HairTones& tones) {
  const glm::vec3 d = glm::normalize(direction);
  const glm::vec3 across = glm::normalize(glm::cross(d, glm::vec3(0, 0, 1)) + glm::vec3(1e-4f, 0, 0));
  const int plaits = std::max(3, static_cast<int>(length * kPlaitsPerUnit));
  std::vector<glm::vec3> points;
  std::vector<float> radii;
  for (int j = 0; j <= plaits * 2; ++j) {
    const float f = static_cast<float>(j) / static_cast<float>(plaits * 2);
    const bool full = j % 2 == 1;  // plaits bulge, the crossings between them pinch in
    const float sway = (j % 4 == 1 ? 1.0f : j % 4 == 3 ? -1.0f : 0.0f) * width * 0.12f;
    points.push_back(root + d * (length * f) + across * sway);
    radii.push_back(width * 0.5f * (full ? 1.0f : 0.62f) * (1.0f - 0.25f * f));
  }
  const glm::vec3 end = points.back();
  b.Add(ShadedTube(points, radii, tones));
  Tie(b, end, d, width * 0.3f, tones.tie);
  b.Add(Tube({end, end + d * width * 0.6f}, {width * 0.18f, width * 0.36f}, tones.ends));  // the tuft
}

void Bun(MeshBuilder& b, const glm::vec3& centre, const glm::vec3& out, float radius, const HairTones& tones) {
  const glm::vec3 o = glm::normalize(out);
  b.Add(mesh::Sphere(radius, tones.hair, 2), glm::translate(glm::mat4(1.0f), centre));
  // The tie rings the bun where it meets the head.
  const glm::vec3 ring = centre - o * radius * 0.72f;
  const float ringRadius = radius * 0.72f;
  b.Add(mesh::Torus(0.5f, 0.14f, tones.tie, 12, 4), Between(ring - o * ringRadius, ring + o * ringRadius, ringRadius * 2.0f));
}

void Spike(MeshBuilder& b, const glm::vec3& base, const glm::vec3& direction, float length, float radius,
           const glm::vec4& colour) {
  b.Add(mesh::Cone(0.5f, 1.0f, colour, 6), Between(base, base + glm::normalize(direction) * length, radius * 2.0f));
}

void Ringlet(MeshBuilder& b, const glm::vec3& root, float length, float width, const HairTones& tones) {
  constexpr int kTurns = 3, kStepsPerTurn = 6;
  std::vector<glm::vec3> points;
  std::vector<float> radii;
  const int steps = kTurns * kStepsPerTurn;
  for (int j = 0; j <= steps; ++j) {
    const float f = static_cast<float>(j) / steps;
    const float a = kTwoPi * kTurns * f;
    const float coil = width * 0.35f * (1.0f - 0.3f * f);
    points.push_back(root + glm::vec3(std::cos(a) * coil, -length * f, std::sin(a) * coil));
    radii.push_back(width * 0.32f * (1.0f - 0.45f * f));
  }
  b.Add(ShadedTube(points, radii, tones));
}

void Curl(MeshBuilder& b, float azimuth, float elevation, float lift, float radius, const glm::vec4& colour) {
  b.Add(mesh::Sphere(radius, colour, 1), glm::translate(glm::mat4(1.0f), OnSkull(azimuth, elevation, lift)));
}

}  // namespace content::models
