#pragma once
// The kit of shapes that every model is built from, and a builder that places shapes into one
// mesh. Shapes are centred on the origin, y up; sizes are full extents.
//
//   MeshBuilder b;
//   b.Add(mesh::RoundedBox({0.5f, 0.6f, 0.35f}, 0.12f, kSkin), glm::translate(glm::mat4(1), {0, 0.3f, 0}));
//   b.Add(mesh::Cone(0.2f, 0.4f, 6, kGold), glm::translate(glm::mat4(1), {0, 0.8f, 0}));
//   MeshPtr hat = b.Build();
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh/Mesh.h"

namespace engine {

namespace mesh {

inline constexpr int kDefaultRoundSegments = 2;  // per 45 degrees of a rounded edge: chunky, not smooth
inline constexpr int kDefaultSides = 12;

// A box with flat faces.
Mesh Box(const glm::vec3& size, const glm::vec4& color);
// A box whose edges and corners are rounded by `radius` (clamped to half the smallest side).
// With radius at half the width and depth it is a capsule; at half of every side, a sphere.
Mesh RoundedBox(const glm::vec3& size, float radius, const glm::vec4& color, int segments = kDefaultRoundSegments);
Mesh Sphere(float radius, const glm::vec4& color, int segments = 3);
// Upright capsule: `height` includes both caps.
Mesh Capsule(float radius, float height, const glm::vec4& color, int segments = kDefaultRoundSegments);
// Upright frustum with flat caps; a cone when topRadius is 0, a pyramid with 4 sides.
Mesh Frustum(float bottomRadius, float topRadius, float height, const glm::vec4& color, int sides = kDefaultSides);
Mesh Cylinder(float radius, float height, const glm::vec4& color, int sides = kDefaultSides);
Mesh Cone(float radius, float height, const glm::vec4& color, int sides = kDefaultSides);
// A triangular prism for roofs and flags: the ridge runs along z at the top.
Mesh Wedge(const glm::vec3& size, const glm::vec4& color);
// A ring lying in the x-z plane (a halo, a rim).
Mesh Torus(float radius, float tubeRadius, const glm::vec4& color, int sides = 16, int tubeSides = 6);
// A solid turned about the y axis: `profile` is a run of (radius, height) points, walked so that
// the outside is on its right (up the outer wall, in along the top); starting and ending on the
// axis closes it. Joints sharper than about 40 degrees keep a crease, gentler ones are smooth.
Mesh Lathe(const std::vector<glm::vec2>& profile, const glm::vec4& color, int sides = kDefaultSides);
// A flat rectangle facing the camera (-z), coloured from bottom to top: sky, bands, backdrops.
Mesh Panel(const glm::vec2& size, const glm::vec4& bottomColor, const glm::vec4& topColor);

// Gives every triangle its own vertices and face normal: the faceted low-poly look.
Mesh Faceted(const Mesh& smooth);

}  // namespace mesh

class MeshBuilder {
 public:
  // Appends `part` moved by `transform` (normals follow; a mirroring transform keeps the winding).
  MeshBuilder& Add(const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f));
  // Shorthand for a part moved to `offset`, turned by Euler degrees and scaled.
  MeshBuilder& Add(const Mesh& part, const glm::vec3& offset, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                   const glm::vec3& scale = glm::vec3(1.0f));
  bool Empty() const { return mesh_.vertices.empty(); }
  MeshPtr Build() const { return std::make_shared<const Mesh>(mesh_); }
  const Mesh& Peek() const { return mesh_; }

 private:
  Mesh mesh_;
};

}  // namespace engine
