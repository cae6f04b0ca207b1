/*
 * Makes the shapes that caps are assembled from, several of them sized from kShell so that they
 * fit the same head. Dome, ShellDome, Inside and OpenFaceShell return a mesh of their own, while
 * the Add functions append to the builder they are given. OpenFaceShell sweeps a tube along z,
 * opens its front and lines it with an Inside copy.
 */
#include "content/models/FirstSetCapKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/models/ColourWords.h"

namespace content::models::caps {
namespace {

namespace mesh = engine::mesh;

}  // namespace

engine::Mesh Dome(float rx, float rz, float height, float bottom, const glm::vec4& colour, int sides) {
  // (radius, height) as fractions: the side stands straight to a little under half way up.
  constexpr glm::vec2 kProfile[] = {{1.0f, 0.0f}, {1.0f, 0.45f}, {0.95f, 0.68f}, {0.82f, 0.86f}, {0.52f, 0.97f}, {0.0f, 1.0f}};
  std::vector<mesh::TubePoint> points;
  for (const glm::vec2& p : kProfile) points.push_back({{0.0f, bottom + height * p.y, 0.0f}, rx * p.x});
  // A tube point has one radius, so rx sets the width and rz / rx scales the depth along z; rx
  // must not be zero.
  return mesh::Tube(points, colour, {sides, rz / rx, {0, 0, 1}});
}

engine::Mesh ShellDome(const glm::vec4& colour, float heightScale) {
  engine::MeshBuilder out;
  out.Add(Dome(kShell.rx, kShell.rz, kShell.height * heightScale, kShell.bottom, colour), {0, 0, kShell.z});
  return out.Peek();
}

void AddRim(engine::MeshBuilder& out, float y, float tube, float grow, const glm::vec4& colour, int sides) {
  const float rx = kShell.rx + grow, rz = kShell.rz + grow;
  out.Add(mesh::Torus(rx, tube, colour, sides, 4), {0, y, kShell.z}, glm::vec3(0.0f), {1, 1, rz / rx});
}

void AddEarGuards(engine::MeshBuilder& out, const glm::vec4& colour, bool nape) {
  // The plates run from ear level to 0.06 above the shell's bottom, here 0 to 0.14, so they
  // overlap the dome and leave no gap.
  const float height = kShell.bottom + 0.06f - kEarLevel;
  const float y = kEarLevel + height * 0.5f;
  out.AddMirrored(mesh::RoundedBox({0.06f, height, 0.3f}, 0.03f, colour, 1), mesh::Placed({kShell.rx - 0.02f, y, -0.06f}));
  if (nape)
    out.Add(mesh::RoundedBox({0.5f, height, 0.06f}, 0.03f, colour, 1), {0, y, kShell.z - kShell.rz + 0.04f});
}

void AddHorns(engine::MeshBuilder& out, const glm::vec3& root, const glm::vec3& bend, const glm::vec3& tip,
              float radius, const glm::vec4& colour) {
  // The curve is already in head coordinates, hence the identity placement below. The radius
  // shrinks to 0 at the tip.
  const engine::Mesh horn = mesh::Tube(mesh::Curve(root, bend, tip, radius, 0.0f, 6), colour, {6});
  out.AddMirrored(horn, glm::mat4(1.0f));
}

engine::Mesh Inside(const engine::Mesh& outside, const glm::vec4& colour) {
  engine::Mesh in = outside;
  for (engine::Vertex& v : in.vertices) {
    v.normal = -v.normal;
    v.color = colour;
  }
  // Swapping two corners, (0, 1, 2) to (0, 2, 1), reverses the winding to agree with the flipped
  // normals; otherwise back-face culling would hide the inner side.
  for (size_t t = 0; t + 2 < in.indices.size(); t += 3) std::swap(in.indices[t + 1], in.indices[t + 2]);
  return in;
}

engine::Mesh OpenFaceShell(float opening, float y, float openingY, const glm::vec4& colour, const glm::vec4& lining) {
  constexpr float kFront = 0.42f;
  constexpr float kBackPatch = 0.5f;
  constexpr int kSteps = 8;
  const float back = kShell.z - kShell.rz - 0.02f, widest = kShell.rx;
  std::vector<mesh::TubePoint> points;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float z = back + (kFront - back) * t;
    // Over the back half a squared-off quarter round, so the hair's fall stays inside; a flat
    // patch closes the back. Then it eases in to the opening.
    const float u = std::min(1.0f, t * 2.0f), v = std::max(0.0f, t * 2.0f - 1.0f);
    const float back4 = std::pow(1.0f - u, 4.0f);
    // With widest at 0.47, the radius is 0.235 at t = 0, about 0.46 at 0.25 and 0.47 at 0.5.
    // Beyond that v * v starts with no slope, so the narrowing begins without a crease.
    const float r = t <= 0.5f ? widest * std::max(kBackPatch, std::pow(1.0f - back4, 0.25f))
                              : widest + (opening - widest) * v * v;
    points.push_back({{0.0f, y + (openingY - y) * v * v, z}, r});
  }
  const mesh::TubeShape shape{12, 1.0f, {0, 1, 0}};
  engine::Mesh shell = mesh::Tube(points, colour, shape);
  // Drop the front cap so the face shows, and line the inside.
  shell.indices.resize(shell.indices.size() - 3 * static_cast<size_t>(shape.sides));
  engine::MeshBuilder out;
  out.Add(shell);
  // The lining is copied after the front cap is cut, so it is open too. Scaling it to 0.97 keeps
  // the two surfaces from coinciding and flickering.
  out.Add(Inside(shell, lining), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.97f));
  return out.Peek();
}

}  // namespace content::models::caps
