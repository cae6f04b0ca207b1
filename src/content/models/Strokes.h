#pragma once
// Shapes laid along a path: the limbs of a bow, a horn that curls, a plume, a wire. The shape
// kit's solids are all upright; these follow a curve, which most weapon and helmet details do.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshKit.h"

namespace content::models {

// One point of a stroke: where it passes and how thick it is there (a radius; 0 closes it to a
// point, as at a horn's tip).
struct StrokePoint {
  glm::vec3 at;
  float radius;
};

struct StrokeShape {
  int sides = 6;
  // The cross-section is squashed to this fraction across `flatAxis`: below 1 a blade, a ribbon.
  float flatness = 1.0f;
  glm::vec3 flatAxis{0.0f, 0.0f, 1.0f};
};

// A closed tube through the points, its ends capped.
engine::Mesh Stroke(const std::vector<StrokePoint>& points, const glm::vec4& colour, const StrokeShape& shape = {});

// `points` samples of a quadratic curve from `a` to `c` bowed towards `b`, the radius running
// from `r0` to `r1`: a horn, a limb, a feather's quill.
std::vector<StrokePoint> Curve(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float r0, float r1,
                               int points = 5);

// An upright shape (centred, height 1 along y) stretched and turned to run from `from` to `to`.
void AddBetween(engine::MeshBuilder& builder, const engine::Mesh& unitUpright, const glm::vec3& from,
                const glm::vec3& to);

// The same shape on both sides: once as given and once mirrored in x (a pair of horns, wings).
void AddMirrored(engine::MeshBuilder& builder, const engine::Mesh& part, const glm::vec3& offset,
                 const glm::vec3& eulerDegrees = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f));

}  // namespace content::models
