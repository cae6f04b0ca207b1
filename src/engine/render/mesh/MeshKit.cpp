/*
 * Builds triangle meshes for solids, tubes and flat cut-outs, and merges placed parts into one
 * mesh. Each shape pushes its vertices and joins them by index, often through Quad or Outward.
 * Sphere and Capsule are special cases of RoundedBox, Cylinder and Cone of Frustum, and Dome of
 * Lathe. The matrix helpers only say where a part goes: MeshBuilder::Add applies the matrix, and
 * the builder's other adding methods all go through it. Vertices are repeated where neighbouring
 * faces need different normals, and shared where the shading should run on.
 */
#include "engine/render/mesh/MeshKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Appends a quad a-b-c-d (outward winding) as two triangles.
void Quad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Both triangles share the a-c diagonal and keep the order of the corners, so listing the
  // corners the other way round would turn the whole quad inward.
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

uint32_t Push(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec4& color) {
  // The Vertex is built before the vector grows, so `p` may refer to a position already in this
  // mesh, as FlatCap does.
  m.vertices.push_back(Vertex{p, n, color});
  return static_cast<uint32_t>(m.vertices.size() - 1);
}

// The six faces of a cube as (normal, u axis, v axis), with cross(u, v) == normal so that the
// grids below come out with outward winding.
struct Face {
  glm::vec3 normal, u, v;
};
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
};

// Coordinates along one face axis of a rounded box: the flat part, then the rounding, spaced so
// that each step turns the normal by an equal angle up to the 45-degree seam with the next face.
std::vector<float> RoundedSteps(float inner, float radius, int segments) {
  // With inner 0.1, radius 0.1 and 2 segments the steps are -0.2, -0.141, -0.1, 0.1, 0.141 and
  // 0.2, since tan 22.5 degrees is 0.414 and tan 45 degrees is 1. The values must rise, as the
  // winding of the grid depends on it.
  std::vector<float> steps;
  for (int k = segments; k >= 1; --k) steps.push_back(-inner - radius * std::tan(kPi / 4 * k / segments));
  steps.push_back(-inner);
  // With no flat part both inner steps would fall on 0 and make a column of zero width.
  if (inner > 0) steps.push_back(inner);
  for (int k = 1; k <= segments; ++k) steps.push_back(inner + radius * std::tan(kPi / 4 * k / segments));
  return steps;
}

glm::vec3 TangentAt(const std::vector<mesh::TubePoint>& path, size_t i) {
  // Inside the path the tangent runs from the previous point to the next, which halves the turn at
  // a joint; at either end it follows the one stretch there is. The two points used must differ,
  // or there is no direction to normalise.
  const size_t prev = i == 0 ? 0 : i - 1;
  const size_t next = i + 1 < path.size() ? i + 1 : i;
  return glm::normalize(path[next].at - path[prev].at);
}

// A direction across the tangent, carried on from the previous ring so the rings do not twist.
glm::vec3 Across(const glm::vec3& tangent, const glm::vec3& previous) {
  // Taking away the part along the tangent leaves the old direction turned as little as possible.
  glm::vec3 n = previous - glm::dot(previous, tangent) * tangent;
  // The previous direction ran along the tangent, so nothing is left of it. The x axis takes over,
  // or y when the tangent itself is close to x; the last line then makes the substitute
  // perpendicular as well.
  if (glm::length(n) < 1e-4f) n = std::abs(tangent.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  return glm::normalize(n - glm::dot(n, tangent) * tangent);
}

// Appends a triangle wound so that it faces away from `inside`: a tube's path may turn any way.
void Outward(Mesh& m, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& inside) {
  const glm::vec3& pa = m.vertices[a].position;
  const glm::vec3 n = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
  // Swapping two corners reverses the winding. A triangle without area gives a dot product of 0
  // and is kept as it is.
  if (glm::dot(n, pa - inside) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// A flat disc over the ring at `end`, with vertices of its own so the edge stays crisp.
void FlatCap(Mesh& m, const std::vector<mesh::TubePoint>& path, size_t end, uint32_t ring, int sides,
             const glm::vec4& color) {
  const glm::vec3 facing = TangentAt(path, end) * (end == 0 ? -1.0f : 1.0f);
  const uint32_t centre = Push(m, path[end].at, facing, color);
  for (int s = 0; s < sides; ++s) {
    const uint32_t a = Push(m, m.vertices[ring + s].position, facing, color);
    const uint32_t b = Push(m, m.vertices[ring + (s + 1) % sides].position, facing, color);
    // The disc's centre lies in its own plane and could not tell the two sides apart. One step
    // back against `facing` makes the test in Outward compare the triangle's normal with `facing`
    // itself.
    Outward(m, centre, a, b, path[end].at - facing);
  }
}

// A point past the ring at `end`, joined to the ring itself so that smoothing closes it.
void PointedCap(Mesh& m, const std::vector<mesh::TubePoint>& path, size_t end, uint32_t ring, int sides,
                const glm::vec4& color) {
  constexpr float kBack = 0.6f, kOut = 1.5f, kShortestTip = 0.01f;  // in radii at the end
  const bool first = end == 0;
  const glm::vec3 facing = TangentAt(path, end) * (first ? -1.0f : 1.0f);
  // An end of radius 0.1 gets its tip 0.06 behind the first point, or 0.15 past the last one. The
  // minimum keeps a tip in front of a last ring whose radius is 0.
  const float reach = first ? path[end].radius * kBack : std::max(path[end].radius * kOut, kShortestTip);
  const uint32_t tip = Push(m, path[end].at + facing * reach, facing, color);
  for (int s = 0; s < sides; ++s) Outward(m, tip, ring + s, ring + (s + 1) % sides, path[end].at);
}

}  // namespace

namespace mesh {

Mesh Box(const glm::vec3& size, const glm::vec4& color) {
  Mesh m;
  const glm::vec3 h = size * 0.5f;
  for (const Face& f : kFaces) {
    const glm::vec3 c = f.normal * h, u = f.u * h, v = f.v * h;
    // The corners run (-u, -v), (+u, -v), (+u, +v), (-u, +v), which is outward because cross(u, v)
    // is the normal. Each face has four vertices of its own, 24 in all, so the edges stay hard.
    const uint32_t a = Push(m, c - u - v, f.normal, color);
    Push(m, c + u - v, f.normal, color);
    Push(m, c + u + v, f.normal, color);
    Push(m, c - u + v, f.normal, color);
    Quad(m, a, a + 1, a + 2, a + 3);
  }
  return m;
}

Mesh RoundedBox(const glm::vec3& size, float radius, const glm::vec4& color, int segments) {
  const glm::vec3 h = size * 0.5f;
  // A larger radius would make the core box below negative. The sides of `size` must not be
  // negative either, since clamp needs its upper limit to be at least 0.
  radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  if (radius <= 0) return Box(size, color);
  segments = std::max(1, segments);
  const glm::vec3 inner = h - glm::vec3(radius);
  Mesh m;
  for (const Face& f : kFaces) {
    // Each axis has a single non-zero component, so the dot product picks one side of the core
    // box: for u = (0, 0, 1) it gives inner.z.
    const float innerU = glm::dot(glm::abs(f.u), inner), innerV = glm::dot(glm::abs(f.v), inner);
    const float innerN = glm::dot(glm::abs(f.normal), inner);
    const std::vector<float> us = RoundedSteps(innerU, radius, segments), vs = RoundedSteps(innerV, radius, segments);
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (float v : vs)
      for (float u : us) {
        // A point on the face of the core box grown by the radius, pulled back onto the rounding.
        const glm::vec3 onFace = f.u * u + f.v * v + f.normal * (innerN + radius);
        // Along the face normal the point always lies `radius` outside the core, so the difference
        // is never zero. Over the flat part only that component is left and the normal is the
        // face's own; past it the clamp brings in the others and the normal tilts. At a seam both
        // faces reach the same point and normal, so no crack shows.
        const glm::vec3 core = glm::clamp(onFace, -inner, inner);
        const glm::vec3 n = glm::normalize(onFace - core);
        Push(m, core + n * radius, n, color);
      }
    const auto row = static_cast<uint32_t>(us.size());
    for (uint32_t j = 0; j + 1 < vs.size(); ++j)
      for (uint32_t i = 0; i + 1 < row; ++i) {
        // Vertices were pushed row by row along u, so a + 1 is the next one in u and a + row the
        // next one in v.
        const uint32_t a = base + j * row + i;
        Quad(m, a, a + 1, a + row + 1, a + row);
      }
  }
  return m;
}

Mesh Sphere(float radius, const glm::vec4& color, int segments) {
  // The radius equals every half side, so the core box shrinks to a point and all the normals
  // spread from the centre.
  return RoundedBox(glm::vec3(radius * 2), radius, color, segments);
}

Mesh Capsule(float radius, float height, const glm::vec4& color, int segments) {
  // A height below the diameter is raised to it, which gives a sphere; otherwise the radius would
  // be clamped to half the height and the capsule would come out flattened.
  return RoundedBox({radius * 2, std::max(height, radius * 2), radius * 2}, radius, color, segments);
}

Mesh Frustum(float bottomRadius, float topRadius, float height, const glm::vec4& color, int sides) {
  sides = std::max(3, sides);
  Mesh m;
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  // The side's normal leans up by the slope of the wall.
  const float lean = std::atan2(bottomRadius - topRadius, height);
  auto around = [&](int i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    return glm::vec3(std::sin(a), 0, std::cos(a));
  };
  const auto side = static_cast<uint32_t>(m.vertices.size());
  // One column more than there are sides: the last repeats the first, so the quads need no
  // wrap-around. Each column is a bottom vertex followed by a top one.
  for (int i = 0; i <= sides; ++i) {
    const glm::vec3 d = around(i);
    // For bottom radius 1, top radius 0 and height 1, `lean` is 45 degrees and the normal is 0.707
    // outwards and 0.707 up; with equal radii it is level.
    const glm::vec3 n = glm::normalize(d * std::cos(lean) + glm::vec3(0, std::sin(lean), 0));
    Push(m, d * bottomRadius + glm::vec3(0, y0, 0), n, color);
    Push(m, d * topRadius + glm::vec3(0, y1, 0), n, color);
  }
  for (uint32_t i = 0; i < static_cast<uint32_t>(sides); ++i) {
    const uint32_t a = side + 2 * i;
    Quad(m, a, a + 2, a + 3, a + 1);
  }
  auto cap = [&](float y, float r, const glm::vec3& n) {
    // A cone's tip needs no disc. The caps have rim vertices of their own, because their normals
    // differ from the wall's.
    if (r <= 0) return;
    const uint32_t centre = Push(m, {0, y, 0}, n, color);
    for (int i = 0; i <= sides; ++i) Push(m, around(i) * r + glm::vec3(0, y, 0), n, color);
    for (uint32_t i = 0; i < static_cast<uint32_t>(sides); ++i) {
      const uint32_t a = centre + 1 + i;
      if (n.y > 0) m.indices.insert(m.indices.end(), {centre, a, a + 1});
      else m.indices.insert(m.indices.end(), {centre, a + 1, a});
    }
  };
  cap(y1, topRadius, {0, 1, 0});
  cap(y0, bottomRadius, {0, -1, 0});
  return m;
}

Mesh Cylinder(float radius, float height, const glm::vec4& color, int sides) {
  return Frustum(radius, radius, height, color, sides);
}

Mesh Cone(float radius, float height, const glm::vec4& color, int sides) {
  return Frustum(radius, 0.0f, height, color, sides);
}

Mesh Wedge(const glm::vec3& size, const glm::vec4& color) {
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 bl{-h.x, -h.y, 0}, br{h.x, -h.y, 0}, top{0, h.y, 0}, back{0, 0, h.z};
  Mesh m;
  // The order of the corners decides both the winding and the normal, so a face listed backwards
  // would be lit and culled as if seen from inside.
  auto tri = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const uint32_t i = Push(m, a, n, color);
    Push(m, b, n, color);
    Push(m, c, n, color);
    m.indices.insert(m.indices.end(), {i, i + 1, i + 2});
  };
  auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const uint32_t i = Push(m, a, n, color);
    Push(m, b, n, color);
    Push(m, c, n, color);
    Push(m, d, n, color);
    Quad(m, i, i + 1, i + 2, i + 3);
  };
  tri(bl - back, top - back, br - back);                   // front gable
  tri(br + back, top + back, bl + back);                   // back gable
  quad(bl - back, bl + back, top + back, top - back);      // left slope
  quad(br - back, top - back, top + back, br + back);      // right slope
  quad(bl - back, br - back, br + back, bl + back);        // floor
  return m;
}

Mesh Torus(float radius, float tubeRadius, const glm::vec4& color, int sides, int tubeSides) {
  Mesh m;
  // Both loops go one past the last side to repeat the first column and row. The defaults of 16
  // and 6 sides give 17 times 7, or 119 vertices.
  for (int i = 0; i <= sides; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    const glm::vec3 out(std::sin(a), 0, std::cos(a));
    for (int j = 0; j <= tubeSides; ++j) {
      const float b = 2 * kPi * static_cast<float>(j) / static_cast<float>(tubeSides);
      const glm::vec3 n = out * std::cos(b) + glm::vec3(0, std::sin(b), 0);
      Push(m, out * radius + n * tubeRadius, n, color);
    }
  }
  const auto row = static_cast<uint32_t>(tubeSides + 1);
  for (uint32_t i = 0; i < static_cast<uint32_t>(sides); ++i)
    for (uint32_t j = 0; j < static_cast<uint32_t>(tubeSides); ++j) {
      const uint32_t a = i * row + j;
      Quad(m, a, a + row, a + row + 1, a + 1);
    }
  return m;
}

Mesh Lathe(const std::vector<glm::vec2>& profile, const glm::vec4& color, int sides) {
  constexpr float kCrease = 0.766f;  // cos 40 degrees
  sides = std::max(3, sides);
  Mesh m;
  if (profile.size() < 2) return m;
  // Each segment's outward normal in the (radius, height) plane.
  std::vector<glm::vec2> normals;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const glm::vec2 d = profile[i + 1] - profile[i];
    const float length = glm::length(d);
    // Going up the wall, d = (0, 1) gives (1, 0), outwards; going in along the top, d = (-1, 0)
    // gives (0, 1), upwards. A repeated point gets a zero normal, as it has no direction.
    normals.push_back(length > 0 ? glm::vec2(d.y, -d.x) / length : glm::vec2(0));
  }
  // The normal segment `s` gives its end at `neighbour`'s side: shared with a gentle neighbour.
  auto endNormal = [&](size_t s, size_t neighbour) {
    // A missing neighbour, or one with a zero normal, also leaves the segment its own normal.
    // Repeating a profile point therefore forces a crease there.
    if (neighbour >= normals.size() || glm::dot(normals[s], normals[neighbour]) < kCrease) return normals[s];
    return glm::normalize(normals[s] + normals[neighbour]);
  };
  for (size_t s = 0; s < normals.size(); ++s) {
    if (normals[s] == glm::vec2(0)) continue;
    const glm::vec2 ends[2] = {profile[s], profile[s + 1]};
    const glm::vec2 endNormals[2] = {endNormal(s, s - 1), endNormal(s, s + 1)};  // s - 1 wraps for the first
    // Each segment pushes both its rings anew, so the two sides of a joint can have different
    // normals.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= sides; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
      const glm::vec3 out(std::sin(a), 0, std::cos(a));
      for (int k = 0; k < 2; ++k)
        Push(m, out * ends[k].x + glm::vec3(0, ends[k].y, 0), out * endNormals[k].x + glm::vec3(0, endNormals[k].y, 0),
             color);
    }
    // Where an end lies on the axis its ring is a point, and half of each quad would be a sliver.
    for (uint32_t i = 0; i < static_cast<uint32_t>(sides); ++i) {
      const uint32_t a = base + 2 * i;
      // This triangle has its base on the starting ring and the next one on the ending ring, so
      // each is dropped when its own ring has shrunk to a point.
      if (ends[0].x > 0) m.indices.insert(m.indices.end(), {a, a + 2, a + 3});
      if (ends[1].x > 0) m.indices.insert(m.indices.end(), {a, a + 3, a + 1});
    }
  }
  return m;
}

Mesh Dome(float radius, float height, const glm::vec4& color, int sides, int steps) {
  steps = std::max(1, steps);
  // The first stretch, from the axis out to the rim, becomes the base facing down; the loop then
  // climbs from the rim to the top. With 5 steps each one covers 18 degrees.
  std::vector<glm::vec2> profile{{0, 0}};
  for (int i = 0; i <= steps; ++i) {
    const float a = kPi * 0.5f * static_cast<float>(i) / static_cast<float>(steps);
    profile.push_back({radius * std::cos(a), height * std::sin(a)});
  }
  // The float cosine of a quarter turn is not exactly 0, and the tip has to lie exactly on the
  // axis.
  profile.back().x = 0;
  return Lathe(profile, color, sides);
}

Mesh Tube(const std::vector<TubePoint>& path, const glm::vec4& color, const TubeShape& shape) {
  Mesh m;
  if (path.size() < 2) return m;
  const int sides = std::max(3, shape.sides);
  glm::vec3 across = shape.flatAxis;
  std::vector<uint32_t> rings;
  for (size_t i = 0; i < path.size(); ++i) {
    const glm::vec3 t = TangentAt(path, i);
    // Each ring starts from the direction of the one before, so the rings must be made in path
    // order; vertex s then lines up with vertex s of the next ring.
    across = Across(t, i == 0 ? shape.flatAxis : across);
    const glm::vec3 other = glm::cross(t, across);
    rings.push_back(static_cast<uint32_t>(m.vertices.size()));
    for (int s = 0; s < sides; ++s) {
      // The half step sets flats rather than corners towards the axes of a four-sided tube: its
      // corners lie at 45, 135, 225 and 315 degrees.
      const float a = 2 * kPi * (static_cast<float>(s) + 0.5f) / static_cast<float>(sides);
      // `across` is the squashed direction; `other` keeps the full radius.
      const glm::vec3 dir = std::cos(a) * other + std::sin(a) * across * shape.flatness;
      Push(m, path[i].at + dir * path[i].radius, glm::normalize(dir), color);
    }
  }
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    // The middle of the stretch serves as the inner point for all the triangles between these two
    // rings.
    const glm::vec3 inside = (path[i].at + path[i + 1].at) * 0.5f;
    for (int s = 0; s < sides; ++s) {
      const uint32_t a = rings[i] + s, b = rings[i] + (s + 1) % sides;
      const uint32_t c = rings[i + 1] + (s + 1) % sides, d = rings[i + 1] + s;
      Outward(m, a, b, c, inside);
      Outward(m, a, c, d, inside);
    }
  }
  for (const size_t end : {size_t{0}, path.size() - 1}) {
    // A flat end of radius 0 has closed itself and gets no disc.
    if (shape.ends == TubeEnds::Pointed) PointedCap(m, path, end, rings[end], sides, color);
    else if (path[end].radius > 0) FlatCap(m, path, end, rings[end], sides, color);
  }
  // Has to come after the caps, so that the tips take part in the averaging.
  if (shape.ends == TubeEnds::Pointed) SmoothNormals(m);
  return m;
}

std::vector<TubePoint> Curve(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float r0, float r1,
                             int points) {
  std::vector<TubePoint> out;
  // At least two points, or the division below would be by zero.
  points = std::max(2, points);
  for (int i = 0; i < points; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(points - 1);
    // Halfway along, this is a quarter of `a`, half of `b` and a quarter of `c`, so the curve
    // leans towards `b` without reaching it unless the three are in line.
    const glm::vec3 p = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
    out.push_back({p, r0 + (r1 - r0) * t});
  }
  return out;
}

Mesh Slab(const std::vector<glm::vec2>& outline, float depth, const glm::vec4& color) {
  Mesh m;
  const float h = depth * 0.5f;
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    // The modulo joins the last point to the first, so the outline need not repeat it. Every edge
    // makes a triangle from the origin on both faces and one quad of wall between them.
    const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
    for (const float side : {1.0f, -1.0f}) {  // the face, then the back
      const glm::vec3 normal(0, 0, side);
      const uint32_t centre = Push(m, {0, 0, h * side}, normal, color);
      Push(m, glm::vec3(a, h * side), normal, color);
      Push(m, glm::vec3(b, h * side), normal, color);
      if (side > 0) m.indices.insert(m.indices.end(), {centre, centre + 1, centre + 2});
      else m.indices.insert(m.indices.end(), {centre, centre + 2, centre + 1});
    }
    const glm::vec2 edge = b - a;
    // A repeated point has no wall, and its zero edge could not be normalised.
    if (glm::dot(edge, edge) <= 0) continue;
    // On a counter-clockwise outline the outside is to the right of each edge: a bottom edge
    // running along (2, 0) gives (0, -1).
    const glm::vec3 out = glm::normalize(glm::vec3(edge.y, -edge.x, 0));
    const uint32_t first = Push(m, glm::vec3(a, -h), out, color);
    Push(m, glm::vec3(b, -h), out, color);
    Push(m, glm::vec3(b, h), out, color);
    Push(m, glm::vec3(a, h), out, color);
    Quad(m, first, first + 1, first + 2, first + 3);
  }
  return m;
}

Mesh Panel(const glm::vec2& size, const glm::vec4& bottomColor, const glm::vec4& topColor) {
  Mesh m;
  const glm::vec2 h = size * 0.5f;
  const glm::vec3 n{0, 0, -1};
  Push(m, {-h.x, -h.y, 0}, n, bottomColor);
  Push(m, {-h.x, h.y, 0}, n, topColor);
  Push(m, {h.x, h.y, 0}, n, topColor);
  Push(m, {h.x, -h.y, 0}, n, bottomColor);
  Quad(m, 0, 1, 2, 3);
  return m;
}

Mesh Faceted(const Mesh& smooth) {
  Mesh m;
  m.vertices.reserve(smooth.indices.size());
  m.indices.reserve(smooth.indices.size());
  for (size_t t = 0; t + 2 < smooth.indices.size(); t += 3) {
    const Vertex& a = smooth.vertices[smooth.indices[t]];
    const Vertex& b = smooth.vertices[smooth.indices[t + 1]];
    const Vertex& c = smooth.vertices[smooth.indices[t + 2]];
    const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
    // It has no normal to compute, so it is left out and the result may have fewer triangles than
    // the source.
    if (glm::dot(cross, cross) <= 0) continue;  // a sliver at a cone's tip
    const glm::vec3 n = glm::normalize(cross);
    for (const Vertex* v : {&a, &b, &c}) m.indices.push_back(Push(m, v->position, n, v->color));
  }
  return m;
}

void SmoothNormals(Mesh& m) {
  // Only faces that share an index are added together; vertices that merely lie in the same place
  // keep separate normals.
  std::vector<glm::vec3> sum(m.vertices.size(), glm::vec3(0.0f));
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    // Unnormalised, so that each face counts by its area.
    const glm::vec3 n =
        glm::cross(m.vertices[b].position - m.vertices[a].position, m.vertices[c].position - m.vertices[a].position);
    sum[a] += n;
    sum[b] += n;
    sum[c] += n;
  }
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    const float length = glm::length(sum[i]);
    // A vertex without faces, or whose faces cancel out, points away from the origin instead.
    m.vertices[i].normal = length > 1e-8f ? sum[i] / length : glm::normalize(m.vertices[i].position);
  }
}

glm::mat4 Placed(const glm::vec3& offset, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
  // Read from right to left: the part is scaled along its own axes, then turned, then moved.
  const glm::mat4 t = glm::translate(glm::mat4(1.0f), offset) * glm::mat4_cast(EulerToQuat(eulerDegrees));
  return glm::scale(t, scale);
}

glm::mat4 Pointing(const glm::vec3& at, const glm::vec3& direction) {
  constexpr float kAlongZ = 0.1f;  // below this the direction is too near z to keep the front by
  const float length = glm::length(direction);
  const glm::vec3 up = length > 0 ? direction / length : glm::vec3(0, 1, 0);
  glm::vec3 side = glm::cross(up, glm::vec3(0, 0, 1));
  // The length of `side` is the sine of the angle to z, so this takes over within about 6 degrees
  // of it.
  if (glm::length(side) < kAlongZ) side = glm::cross(up, glm::vec3(1, 0, 0));
  side = glm::normalize(side);
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(side, 0);
  m[1] = glm::vec4(up, 0);
  // The three columns are at right angles and not mirrored, so sizes and winding are kept. For a
  // direction of +y they are x, y and z: no turn at all.
  m[2] = glm::vec4(glm::cross(side, up), 0);
  m[3] = glm::vec4(at, 1);
  return m;
}

glm::mat4 Between(const glm::vec3& from, const glm::vec3& to, float width) {
  // The scale acts before the turn, along the shape's own axes. From (0, 0, 0) to (0, 2, 0) the
  // height doubles and the centre goes to (0, 1, 0).
  return glm::scale(Pointing((from + to) * 0.5f, to - from), {width, glm::length(to - from), width});
}

}  // namespace mesh

MeshBuilder& MeshBuilder::Add(const Mesh& part, const glm::mat4& transform) {
  // The inverse transpose keeps normals at right angles to the surface when the scale is uneven.
  // It needs a transform that can be inverted, so no axis may be scaled to 0.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A mirroring transform has a negative determinant and turns each triangle inside out; swapping
  // two indices below turns it back.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  // Taken before the vertices are appended, as the part's indices count from its own first vertex.
  const auto base = static_cast<uint32_t>(mesh_.vertices.size());
  for (const Vertex& v : part.vertices) {
    const glm::vec3 n = normalMatrix * v.normal;
    mesh_.vertices.push_back(
        Vertex{glm::vec3(transform * glm::vec4(v.position, 1.0f)), glm::length(n) > 0 ? glm::normalize(n) : n, v.color});
  }
  for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
    const uint32_t a = base + part.indices[t], b = base + part.indices[t + 1], c = base + part.indices[t + 2];
    if (mirrored) mesh_.indices.insert(mesh_.indices.end(), {a, c, b});
    else mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& part, const glm::vec3& offset, const glm::vec3& eulerDegrees,
                              const glm::vec3& scale) {
  return Add(part, mesh::Placed(offset, eulerDegrees, scale));
}

MeshBuilder& MeshBuilder::AddMirrored(const Mesh& part, const glm::mat4& transform) {
  Add(part, transform);
  // The mirror stands on the left, so it acts after the placement and across the builder's x = 0:
  // a part placed at x = 0.2 appears again at x = -0.2.
  return Add(part, glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f}) * transform);
}

MeshBuilder& MeshBuilder::AddRod(const glm::vec3& from, const glm::vec3& to, float radius, const glm::vec4& color,
                                 int sides) {
  const float length = glm::length(to - from);
  if (length <= 0) return *this;
  return Add(mesh::Cylinder(radius, length, color, sides), mesh::Pointing((from + to) * 0.5f, to - from));
}

MeshBuilder& MeshBuilder::AddCapsules(const std::vector<glm::vec3>& path, float radius, const glm::vec4& color,
                                      int segments) {
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const glm::vec3 &from = path[i], &to = path[i + 1];
    const float length = glm::length(to - from);
    if (length <= 0) continue;
    // The extra two radii put the cap centres on the path points: a stretch of 1 with radius 0.1
    // gives a capsule 1.2 long. Neighbouring capsules overlap in the same ball at a joint, which
    // hides the bend.
    Add(mesh::Capsule(radius, length + 2 * radius, color, segments), mesh::Pointing((from + to) * 0.5f, to - from));
  }
  return *this;
}

}  // namespace engine
