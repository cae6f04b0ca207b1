#pragma once
// The kit of shapes that every model is built from, and a builder that places shapes into one
// mesh. Shapes are centred on the origin, y up; sizes are full extents.
//
//   MeshBuilder b;
//   b.Add(mesh::RoundedBox({0.5f, 0.6f, 0.35f}, 0.12f, kSkin), glm::translate(glm::mat4(1), {0, 0.3f, 0}));
//   b.Add(mesh::Cone(0.2f, 0.4f, 6, kGold), glm::translate(glm::mat4(1), {0, 0.8f, 0}));
//   MeshPtr hat = b.Build();
//
// Shapes that follow a path (Tube) or join two points (Between, AddRod) are for the parts that
// are not upright: limbs of a bow, a curling horn, a tail, the struts of a frame.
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
// A half-ellipsoid closed underneath, standing on y = 0: `radius` across its base, `height`
// tall, in `steps` rings up its side (more for fine stripes). Domes want more sides than posts.
Mesh Dome(float radius, float height, const glm::vec4& color, int sides = 16, int steps = 5);
// A flat piece cut from `outline` (counter-clockwise, x right, y up, round the origin, which
// every edge must see) and `depth` thick along z, centred on z = 0: a badge, a star, a leaf.
Mesh Slab(const std::vector<glm::vec2>& outline, float depth, const glm::vec4& color);
// Outlines for slabs, each round the origin with its first point straight up (+y).
std::vector<glm::vec2> StarOutline(int points, float outer, float inner);
std::vector<glm::vec2> RegularOutline(int sides, float radius, float turnDegrees = 0.0f);
// `petals` round lobes between `inner` and `outer`.
std::vector<glm::vec2> FlowerOutline(int petals, float outer, float inner);
// A flat rectangle facing the camera (-z), coloured from bottom to top: sky, bands, backdrops.
Mesh Panel(const glm::vec2& size, const glm::vec4& bottomColor, const glm::vec4& topColor);

// One point of a tube's path: where it passes and how thick it is there (0 closes it to a
// point, as at a horn's tip).
struct TubePoint {
  glm::vec3 at;
  float radius;
};

enum class TubeEnds {
  Flat,     // each open end closed by a flat disc, shaded like a rod
  Pointed,  // each end drawn out to a point past it, and the whole tube smooth-shaded so its
            // ink outline stays closed: tails, locks, braids
};

struct TubeShape {
  int sides = 6;
  // The cross-section is squashed to this fraction across `flatAxis`: below 1 a blade, a ribbon.
  float flatness = 1.0f;
  glm::vec3 flatAxis{0.0f, 0.0f, 1.0f};
  TubeEnds ends = TubeEnds::Flat;
};

// A closed tube through the points of `path`, its cross-section kept from twisting as it turns.
Mesh Tube(const std::vector<TubePoint>& path, const glm::vec4& color, const TubeShape& shape = {});

// `points` samples of a quadratic curve from `a` to `c` bowed towards `b`, the radius running
// from `r0` to `r1`: a path for Tube (a horn, a limb, a feather's quill).
std::vector<TubePoint> Curve(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float r0, float r1,
                             int points = 5);

// Gives every triangle its own vertices and face normal: the faceted low-poly look.
Mesh Faceted(const Mesh& smooth);
// Gives each vertex the average normal of the faces round it: a mesh that shares its vertices
// comes out soft, and an outline pushed out along these normals has no cracks.
void SmoothNormals(Mesh& m);

// Where to put a part. Euler angles are degrees, in the scene's order.
glm::mat4 Placed(const glm::vec3& offset, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                 const glm::vec3& scale = glm::vec3(1.0f));
// Turns an upright shape (+y) onto `direction`, its front (+z) kept as near +z as that allows,
// and moves it to `at`. Parts stood this way show the viewer the same face whichever way they lean.
glm::mat4 Pointing(const glm::vec3& at, const glm::vec3& direction);
// Stands an upright shape of height 1 on the line from `from` to `to`: centred between them,
// its height stretched to their distance and its width scaled by `width`.
glm::mat4 Between(const glm::vec3& from, const glm::vec3& to, float width = 1.0f);

}  // namespace mesh

class MeshBuilder {
 public:
  // Appends `part` moved by `transform` (normals follow; a mirroring transform keeps the winding).
  MeshBuilder& Add(const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f));
  // Shorthand for a part moved to `offset`, turned by Euler degrees and scaled.
  MeshBuilder& Add(const Mesh& part, const glm::vec3& offset, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                   const glm::vec3& scale = glm::vec3(1.0f));
  // The same part once more, mirrored in x: a pair of horns, two ears.
  MeshBuilder& AddMirrored(const Mesh& part, const glm::mat4& transform);
  // A cylinder from `from` to `to`: a strut, a bowstring. Nothing when the points meet.
  MeshBuilder& AddRod(const glm::vec3& from, const glm::vec3& to, float radius, const glm::vec4& color,
                      int sides = mesh::kDefaultSides);
  // A capsule along each stretch of `path`, their round ends centred on its points: a stick, a
  // tine, or with more points a bent rod whose joints and ends stay round (a straw, a cactus's arm).
  MeshBuilder& AddCapsules(const std::vector<glm::vec3>& path, float radius, const glm::vec4& color,
                           int segments = mesh::kDefaultRoundSegments);
  bool Empty() const { return mesh_.vertices.empty(); }
  MeshPtr Build() const { return std::make_shared<const Mesh>(mesh_); }
  const Mesh& Peek() const { return mesh_; }

 private:
  Mesh mesh_;
};

}  // namespace engine
