#pragma once
// Where a collider's object stands in the world: enough to rebuild its shape at any point of a
// step's motion.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"

namespace engine {

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  static Pose Of(const Object& object) { return {object.Position(), object.Rotation(), object.LossyScale()}; }

  bool operator==(const Pose& other) const {
    return position == other.position && rotation == other.rotation && scale == other.scale;
  }

  // Angle in radians turned between two poses (the shorter way round).
  static float TurnBetween(const Pose& a, const Pose& b) {
    const float d = glm::min(1.0f, glm::abs(glm::dot(a.rotation, b.rotation)));
    return 2.0f * glm::acos(d);
  }

  static Pose Lerp(const Pose& a, const Pose& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t), glm::mix(a.scale, b.scale, t)};
  }
};

}  // namespace engine
