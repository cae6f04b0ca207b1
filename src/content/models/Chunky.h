#pragma once
// Avatar parts share their triangle budget with a whole character, so their rounded shapes are
// cut at the kit's coarsest rounding: one step for each 45 degrees of a rounded edge. The few
// pieces large enough to show their facets (a torso, a fist, a big puff) take a second step.
#include <glm/glm.hpp>

#include "engine/render/mesh/MeshKit.h"

namespace content::models {

inline constexpr int kChunky = 1;
inline constexpr int kSmooth = 2;

inline engine::Mesh Rounded(const glm::vec3& size, float radius, const glm::vec4& colour, int segments = kChunky) {
  return engine::mesh::RoundedBox(size, radius, colour, segments);
}
inline engine::Mesh Pill(float radius, float height, const glm::vec4& colour) {
  return engine::mesh::Capsule(radius, height, colour, kChunky);
}
inline engine::Mesh Ball(float radius, const glm::vec4& colour, int segments = kChunky) {
  return engine::mesh::Sphere(radius, colour, segments);
}

}  // namespace content::models
