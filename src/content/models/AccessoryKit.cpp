/*
 * Builds curved shells over the skull and reads colours and style numbers out of part names.
 * ShellMesh walks a grid of longitudes and latitudes, asks the head frame for the point and normal
 * at each corner, and passes the cells down through Quad to Triangle, which is where vertices and
 * indices are appended. Callers may list corners in either direction, because the winding is
 * settled there from an outward vector.
 */
#include "content/models/AccessoryKit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/models/ColourWords.h"

namespace content::models {
namespace {

using engine::Mesh;
using engine::Vertex;
using glm::vec3;

// A triangle whose winding is chosen so that it faces `outward`.
void Triangle(Mesh& m, std::array<vec3, 3> p, std::array<vec3, 3> n, const glm::vec4& colour, const vec3& outward) {
  // The cross product is the face normal for the current order. If it points against `outward`,
  // two corners trade places, and their normals go with them so shading stays attached to the
  // right point.
  if (glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), outward) < 0) {
    std::swap(p[1], p[2]);
    std::swap(n[1], n[2]);
  }
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (int k = 0; k < 3; ++k) m.vertices.push_back(Vertex{p[k], n[k], colour});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// A quad p0 p1 p2 p3 (around its edge), facing `outward`.
void Quad(Mesh& m, const std::array<vec3, 4>& p, const std::array<vec3, 4>& n, const glm::vec4& colour,
          const vec3& outward) {
  Triangle(m, {p[0], p[1], p[2]}, {n[0], n[1], n[2]}, colour, outward);
  Triangle(m, {p[0], p[2], p[3]}, {n[0], n[2], n[3]}, colour, outward);
}

void FlatQuad(Mesh& m, const std::array<vec3, 4>& p, const glm::vec4& colour, const vec3& outward) {
  // The diagonals are crossed rather than two sides, so a quad with one collapsed side still
  // yields a normal. At a pole p0 = p1 and p2 = p3, the diagonals coincide and the product is
  // zero, which could not be normalised.
  vec3 n = glm::cross(p[2] - p[0], p[3] - p[1]);
  if (glm::dot(n, n) <= 0) return;  // a rim that has closed to a point
  n = glm::normalize(glm::dot(n, outward) < 0 ? -n : n);
  Quad(m, p, {n, n, n, n}, colour, n);
}

// Step 3 of 10 from -100 to 100 gives -40.
float Mix(float a, float b, int i, int steps) { return a + (b - a) * static_cast<float>(i) / static_cast<float>(steps); }

}  // namespace

Mesh ShellMesh(const Shell& shell, const glm::vec4& colour) {
  const int nu = std::max(1, shell.lonSteps), nv = std::max(1, shell.latSteps);
  auto lon = [&](int i) { return Mix(shell.lon0, shell.lon1, i, nu); };
  auto lat = [&](int j) { return Mix(shell.lat0, shell.lat1, j, nv); };
  auto at = [&](int i, int j, float lift) { return SkullPoint(lon(i), lat(j), lift); };
  auto normal = [&](int i, int j) { return SkullNormal(lon(i), lat(j)); };
  Mesh m;
  const bool solid = shell.over > shell.under;
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) {
      const std::array<vec3, 4> n = {normal(i, j), normal(i + 1, j), normal(i + 1, j + 1), normal(i, j + 1)};
      // Only the direction of this sum matters, so it is left unnormalised.
      const vec3 out = n[0] + n[1] + n[2] + n[3];
      Quad(m, {at(i, j, shell.over), at(i + 1, j, shell.over), at(i + 1, j + 1, shell.over), at(i, j + 1, shell.over)},
           n, colour, out);
      if (!solid) continue;
      Quad(m, {at(i, j, shell.under), at(i + 1, j, shell.under), at(i + 1, j + 1, shell.under), at(i, j + 1, shell.under)},
           {-n[0], -n[1], -n[2], -n[3]}, colour, -out);
    }
  if (!solid) return m;
  // Rims close the shell's edges, facing away from the shell's middle.
  auto rim = [&](int i0, int j0, int i1, int j1, int inI, int inJ) {
    // (inI, inJ) is a grid point one step inward from the rim. Both step counts are at least 1, so
    // it exists: with nv = 1 the lower rim looks to row 1 and the upper to row 0.
    const vec3 away = at(i0, j0, shell.over) - at(inI, inJ, shell.over);
    FlatQuad(m, {at(i0, j0, shell.under), at(i1, j1, shell.under), at(i1, j1, shell.over), at(i0, j0, shell.over)},
             colour, away);
  };
  for (int i = 0; i < nu; ++i) {
    rim(i, 0, i + 1, 0, i, 1);
    rim(i, nv, i + 1, nv, i, nv - 1);
  }
  // A full turn, such as -180 to 180, meets itself and has no side edges to close.
  if (shell.lon1 - shell.lon0 < 360.0f)
    for (int j = 0; j < nv; ++j) {
      rim(0, j, 0, j + 1, 1, j);
      rim(nu, j, nu, j + 1, nu - 1, j);
    }
  return m;
}

glm::vec3 FacingEuler(const glm::vec3& normal) {
  // Straight up, (0, 1, 0), gives {-90, 0, 0}; straight along +x gives {0, 90, 0}. The input must
  // not be zero, as it is normalised.
  const vec3 n = glm::normalize(normal);
  return {-glm::degrees(std::asin(n.y)), glm::degrees(std::atan2(n.x, n.z)), 0.0f};
}

glm::vec4 NthColour(std::string_view name, size_t n, const glm::vec4& otherwise) {
  const std::vector<glm::vec4> colours = ColoursOfName(name);
  return n < colours.size() ? colours[n] : otherwise;
}

int StyleNumber(std::string_view name, std::string_view stem) {
  const size_t at = name.find(stem);
  if (at == std::string_view::npos) return 0;
  int number = 0;
  for (size_t i = at + stem.size(); i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
    number = number * 10 + (name[i] - '0');
  return number;
}

}  // namespace content::models
