#pragma once
// How far apart to move two overlapping colliders: the shortest push, in the x-y plane where
// contacts are judged, that leaves them just touching.
#include <optional>

#include <glm/glm.hpp>

#include "engine/contact/Collider.h"

namespace engine {

struct Penetration {
  glm::vec3 direction{0.0f};  // unit, z = 0: the way to move `a` off `b`
  float distance = 0;
};

// None when the two do not overlap as they stand now.
std::optional<Penetration> ComputePenetration(const Collider& a, const Collider& b);
// The same for two shapes.
std::optional<Penetration> ComputePenetration(const FlatShape& a, const FlatShape& b);

}  // namespace engine
