#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/MeshKit.h"

using namespace engine;

namespace {

const glm::vec4 kWhite{1.0f};
constexpr float kPi = 3.14159265f;

// Six times the enclosed volume, by the divergence theorem: positive only when every triangle
// winds outwards, and equal to the shape's volume only when the surface is closed.
float Volume(const Mesh& m) {
  float v = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const glm::vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                    c = m.vertices[m.indices[t + 2]].position;
    v += glm::dot(a, glm::cross(b, c));
  }
  return v / 6.0f;
}

// Triangles whose winding disagrees with their vertex normals: these would be culled as back
// faces and outlined from the inside.
int InwardTriangles(const Mesh& m) {
  int bad = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]], &c = m.vertices[m.indices[t + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::dot(face, face) < 1e-12f) continue;  // a sliver at a pole or tip
    if (glm::dot(face, a.normal + b.normal + c.normal) <= 0) ++bad;
  }
  return bad;
}

struct ShapeCase {
  std::string name;
  std::function<Mesh()> make;
  float volume;      // expected, 0 to skip
  glm::vec3 extent;  // expected size of the bounds
  float tolerance;   // relative, for the volume of faceted approximations
};

}  // namespace

TEST(MeshKit, EveryShapeIsClosedWindsOutwardsAndHasItsSize) {
  const ShapeCase cases[] = {
      {"box", [] { return mesh::Box({1, 2, 3}, kWhite); }, 6.0f, {1, 2, 3}, 1e-4f},
      {"rounded box", [] { return mesh::RoundedBox({1, 2, 3}, 0.25f, kWhite); }, 0, {1, 2, 3}, 0},
      {"sphere", [] { return mesh::Sphere(1.0f, kWhite); }, 4.0f / 3.0f * kPi, {2, 2, 2}, 0.05f},
      {"capsule", [] { return mesh::Capsule(0.5f, 2.0f, kWhite); }, kPi * 0.25f * 1.0f + 4.0f / 3.0f * kPi * 0.125f, {1, 2, 1}, 0.05f},
      {"cylinder", [] { return mesh::Cylinder(1.0f, 2.0f, kWhite, 64); }, 2.0f * kPi, {2, 2, 2}, 0.01f},
      {"cone", [] { return mesh::Cone(1.0f, 3.0f, kWhite, 64); }, kPi, {2, 3, 2}, 0.01f},
      {"wedge", [] { return mesh::Wedge({2, 1, 4}, kWhite); }, 4.0f, {2, 1, 4}, 1e-4f},
      {"torus", [] { return mesh::Torus(1.0f, 0.25f, kWhite, 48, 16); }, 2 * kPi * kPi * 0.0625f, {2.5f, 0.5f, 2.5f}, 0.03f},
      // A cup of radius 1 and height 1 whose rim curls in: creases at the base, a smooth shoulder.
      {"lathe", [] { return mesh::Lathe({{0, 0}, {1, 0}, {1, 0.8f}, {0.9f, 1}, {0, 1}}, kWhite, 64); }, 0, {2, 1, 2}, 0},
      {"lathe cone", [] { return mesh::Lathe({{0, 0}, {1, 0}, {0, 3}}, kWhite, 64); }, kPi, {2, 3, 2}, 0.01f},
      {"dome", [] { return mesh::Dome(1.0f, 0.5f, kWhite, 64, 16); }, 2.0f / 3.0f * kPi * 0.5f, {2, 0.5f, 2}, 0.02f},
      // A tube of radius 1 (a hexagon) and length 2, lying along x; then squashed to a blade.
      {"tube", [] { return mesh::Tube({{{-1, 0, 0}, 1}, {{1, 0, 0}, 1}}, kWhite); }, 3 * std::sqrt(3.0f), {2, 0, 0}, 1e-4f},
      {"flat tube", [] { return mesh::Tube({{{0, 0, -1}, 1}, {{0, 0, 1}, 1}}, kWhite, {6, 0.25f, {1, 0, 0}}); },
       0.75f * std::sqrt(3.0f), {0, 0, 2}, 1e-4f},
      // A horn that curls out of its plane to a point, and a lock drawn out to a point at each end.
      {"curling tube", [] { return mesh::Tube(mesh::Curve({0, 0, 0}, {1, 0, 0}, {1, 1, 0.5f}, 0.2f, 0.0f, 6), kWhite); },
       0, {0, 0, 0}, 0},
      {"pointed tube",
       [] { return mesh::Tube({{{0, 0, 0}, 0.5f}, {{0, -1, 0}, 0.5f}}, kWhite, {8, 1, {0, 0, 1}, mesh::TubeEnds::Pointed}); },
       0, {0, 1 + 0.5f * (0.6f + 1.5f), 0}, 0},
      // A square badge 2 across and 0.5 thick, and a five-pointed star (its inner corners reflex).
      {"slab", [] { return mesh::Slab(mesh::RegularOutline(4, std::sqrt(2.0f), 45), 0.5f, kWhite); }, 2.0f, {2, 2, 0.5f}, 1e-4f},
      {"star", [] { return mesh::Slab(mesh::StarOutline(5, 1.0f, 0.4f), 0.2f, kWhite); }, 0, {0, 0, 0.2f}, 0},
      {"faceted cone", [] { return mesh::Faceted(mesh::Cone(1.0f, 1.0f, kWhite, 5)); }, 0, {0, 1, 0}, 0},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh m = c.make();
    ASSERT_FALSE(m.indices.empty());
    EXPECT_EQ(m.indices.size() % 3, 0u);
    EXPECT_EQ(InwardTriangles(m), 0);
    EXPECT_GT(Volume(m), 0.0f);
    if (c.volume > 0) EXPECT_NEAR(Volume(m), c.volume, c.volume * c.tolerance);
    const Bounds b = m.ComputeBounds();
    for (int axis = 0; axis < 3; ++axis)
      if (c.extent[axis] > 0) EXPECT_NEAR(b.max[axis] - b.min[axis], c.extent[axis], 0.02f) << "axis " << axis;
  }
}

TEST(MeshKit, BuilderPlacesPartsAndKeepsWindingThroughAMirror) {
  MeshBuilder b;
  b.Add(mesh::Box({1, 1, 1}, kWhite), glm::vec3(2, 0, 0));
  // A mirrored part (a left hand made from a right one) must not turn inside out.
  b.Add(mesh::Wedge({1, 1, 1}, kWhite), glm::scale(glm::translate(glm::mat4(1), {-2, 0, 0}), {-1, 1, 1}));
  const Mesh& m = b.Peek();
  EXPECT_EQ(InwardTriangles(m), 0);
  EXPECT_NEAR(Volume(m), 1.5f, 1e-4f);
  const Bounds bounds = m.ComputeBounds();
  EXPECT_NEAR(bounds.min.x, -2.5f, 1e-5f);
  EXPECT_NEAR(bounds.max.x, 2.5f, 1e-5f);
}

// Parts placed between two points, whichever way the line runs: along an axis, straight down
// (where the turn is half a circle) and on a slant.
TEST(MeshKit, PartsBetweenTwoPointsReachBothAndKeepTheirWidth) {
  const glm::vec3 lines[][2] = {
      {{0, 0, 0}, {0, 2, 0}}, {{1, 2, 3}, {1, 0, 3}}, {{0, 0, 1}, {0, 0, -1}}, {{-1, 0.5f, 0}, {1, 1, 2}}};
  for (const auto& [from, to] : lines) {
    SCOPED_TRACE(testing::Message() << "to " << to.x << " " << to.y << " " << to.z);
    MeshBuilder stretched, rod, capsules;
    stretched.Add(mesh::Cylinder(0.5f, 1.0f, kWhite, 32), mesh::Between(from, to, 0.2f));
    rod.AddRod(from, to, 0.1f, kWhite, 32);
    capsules.AddCapsules({from, (from + to) * 0.5f, to}, 0.1f, kWhite);
    const float length = glm::length(to - from);
    for (const MeshBuilder* b : {&stretched, &rod}) {
      EXPECT_EQ(InwardTriangles(b->Peek()), 0);
      EXPECT_NEAR(Volume(b->Peek()), kPi * 0.01f * length, 0.01f * kPi * 0.01f * length);
      // The middles of its two caps are the two points.
      float nearFrom = 1e9f, nearTo = 1e9f;
      for (const Vertex& v : b->Peek().vertices) {
        nearFrom = std::min(nearFrom, glm::distance(v.position, from));
        nearTo = std::min(nearTo, glm::distance(v.position, to));
      }
      EXPECT_LT(nearFrom, 1e-4f);
      EXPECT_LT(nearTo, 1e-4f);
    }
    // The capsules' ends reach one radius past the points, along the line.
    const Bounds b = capsules.Peek().ComputeBounds();
    const glm::vec3 reach = glm::abs(to - from) / length * 0.1f;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_LE(b.max[axis], std::max(from[axis], to[axis]) + 0.1f + 1e-4f);
      EXPECT_GE(b.max[axis], std::max(from[axis], to[axis]) + reach[axis] - 1e-4f);
    }
  }
}

TEST(MeshKit, PointingKeepsAPartsFrontTowardsTheFront) {
  for (const glm::vec3& direction : {glm::vec3(1, 1, 0), glm::vec3(-1, 0.2f, 0.7f), glm::vec3(0.3f, -1, -0.4f)}) {
    const glm::mat4 m = mesh::Pointing({1, 2, 3}, direction);
    EXPECT_NEAR(glm::distance(glm::vec3(m[1]), glm::normalize(direction)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::vec3(m[0]).z, 0.0f, 1e-5f);  // the side stays square to the front
    EXPECT_GT(glm::vec3(m[2]).z, 0.0f);
    EXPECT_NEAR(glm::determinant(glm::mat3(m)), 1.0f, 1e-5f);  // a turn, not a mirror
  }
}

TEST(MeshKit, RoundingIsClampedToTheSmallestHalfSide) {
  const Mesh m = mesh::RoundedBox({1, 0.2f, 1}, 5.0f, kWhite);
  const Bounds b = m.ComputeBounds();
  EXPECT_NEAR(b.max.y - b.min.y, 0.2f, 1e-4f);
  EXPECT_EQ(InwardTriangles(m), 0);
}
