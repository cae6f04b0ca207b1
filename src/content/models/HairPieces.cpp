/*
 * Appends strand and ball geometry to a mesh builder the caller owns, keeping no state between
 * calls, so pieces can be added in any order. The long pieces lay out a list of centre points with
 * radii, which one helper turns into a tube and tints from root to tip. The others stretch or move
 * simple solids into place, and ties are short cylinders laid across a strand.
 */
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
        mesh::Between(at - direction * (kTieWidth * 0.5f), at + direction * (kTieWidth * 0.5f), radius * 2.0f));
}

// Colours a tube from root to tip: one colour at the root, the ends' at the tip.
engine::Mesh ShadedTube(const std::vector<mesh::TubePoint>& path, const HairTones& tones) {
  // The path must hold at least one point, since its front and back are read below.
  engine::Mesh m = mesh::Tube(path, tones.hair, kLock);
  if (tones.ends == tones.hair) return m;
  const glm::vec3 root = path.front().at;
  // Shading goes by straight-line distance from the first point, not by length along the curve;
  // the small addition avoids dividing by zero when both ends coincide.
  const float length = glm::length(path.back().at - root) + 1e-4f;
  for (engine::Vertex& v : m.vertices)
    v.color = TowardEnds(tones, glm::clamp(glm::length(v.position - root) / length, 0.0f, 1.0f));
  return m;
}

}  // namespace

void Tail(MeshBuilder& b, const glm::vec3& root, const glm::vec3& direction, float length, float width,
          const HairTones& tones) {
  // The direction's length is ignored, but a zero vector cannot be normalised and would spoil
  // every point.
  const glm::vec3 d = glm::normalize(direction);
  std::vector<mesh::TubePoint> path;
  for (int j = 0; j <= kTailJoints; ++j) {
    const float f = static_cast<float>(j) / kTailJoints;
    // The drop grows with the square of f: a level tail of length 1 has sunk 0.225 halfway and 0.9
    // at its tip.
    const float s = length * f;
    // Full just past the tie, thinning to a point.
    path.push_back({root + d * s - glm::vec3(0, kSag * s * f, 0), width * 0.5f * (j == 0 ? 0.55f : 1.0f - 0.75f * f * f)});
  }
  b.Add(ShadedTube(path, tones));
  // At 0.34 of the width the tie encloses the root, whose radius is 0.275 of it.
  Tie(b, root + d * 0.02f, d, width * 0.34f, tones.tie);
}

void Braid(MeshBuilder& b, const glm::vec3& root, const glm::vec3& direction, float length, float width,
           const HairTones& tones) {
  const glm::vec3 d = glm::normalize(direction);
  // A braid running along z gives a zero cross product; the nudge then makes the sideways axis +x.
  const glm::vec3 across = glm::normalize(glm::cross(d, glm::vec3(0, 0, 1)) + glm::vec3(1e-4f, 0, 0));
  // Length 0.5 gives 8 plaits and 17 points; length 0.1 truncates to 1 and is raised to 3.
  const int plaits = std::max(3, static_cast<int>(length * kPlaitsPerUnit));
  std::vector<mesh::TubePoint> path;
  for (int j = 0; j <= plaits * 2; ++j) {
    const float f = static_cast<float>(j) / static_cast<float>(plaits * 2);
    const bool full = j % 2 == 1;  // plaits bulge, the crossings between them pinch in
    // Successive plaits lean to opposite sides, while the crossings stay on the axis.
    const float sway = (j % 4 == 1 ? 1.0f : j % 4 == 3 ? -1.0f : 0.0f) * width * 0.12f;
    path.push_back({root + d * (length * f) + across * sway, width * 0.5f * (full ? 1.0f : 0.62f) * (1.0f - 0.25f * f)});
  }
  // The last index is even, so the end has no sway and the tie and tuft sit centred.
  const glm::vec3 end = path.back().at;
  b.Add(ShadedTube(path, tones));
  Tie(b, end, d, width * 0.3f, tones.tie);
  b.Add(mesh::Tube({{end, width * 0.18f}, {end + d * width * 0.6f, width * 0.36f}}, tones.ends, kLock));  // the tuft
}

void Bun(MeshBuilder& b, const glm::vec3& centre, const glm::vec3& out, float radius, const HairTones& tones) {
  const glm::vec3 o = glm::normalize(out);
  b.Add(mesh::Sphere(radius, tones.hair, 2), glm::translate(glm::mat4(1.0f), centre));
  // The tie rings the bun where it meets the head.
  const glm::vec3 ring = centre - o * radius * 0.72f;
  // The sphere's own cross-section at this depth is about 0.69 of its radius, so the ring lies
  // just outside it.
  const float ringRadius = radius * 0.72f;
  b.Add(mesh::Torus(0.5f, 0.14f, tones.tie, 12, 4),
        mesh::Between(ring - o * ringRadius, ring + o * ringRadius, ringRadius * 2.0f));
}

void Spike(MeshBuilder& b, const glm::vec3& base, const glm::vec3& direction, float length, float radius,
           const glm::vec4& colour) {
  b.Add(mesh::Cone(0.5f, 1.0f, colour, 6), mesh::Between(base, base + glm::normalize(direction) * length, radius * 2.0f));
}

void Ringlet(MeshBuilder& b, const glm::vec3& root, float length, float width, const HairTones& tones) {
  constexpr int kTurns = 3, kStepsPerTurn = 6;
  std::vector<mesh::TubePoint> path;
  const int steps = kTurns * kStepsPerTurn;
  for (int j = 0; j <= steps; ++j) {
    const float f = static_cast<float>(j) / steps;
    // Six steps a turn place a point every 60 degrees, 19 in all.
    const float a = kTwoPi * kTurns * f;
    const float coil = width * 0.35f * (1.0f - 0.3f * f);
    path.push_back({root + glm::vec3(std::cos(a) * coil, -length * f, std::sin(a) * coil), width * 0.32f * (1.0f - 0.45f * f)});
  }
  b.Add(ShadedTube(path, tones));
}

void Curl(MeshBuilder& b, float azimuth, float elevation, float lift, float radius, const glm::vec4& colour) {
  b.Add(mesh::Sphere(radius, colour, 1), glm::translate(glm::mat4(1.0f), SkullPoint(azimuth, elevation, lift)));
}

}  // namespace content::models
