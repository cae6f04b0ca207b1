#include "engine/contact/BoxCollider.h"

#include <array>

namespace engine {
namespace {

struct WorldBox {
  glm::vec3 center;
  std::array<glm::vec3, 3> halfAxes;  // the box's half-size along each local axis, in world space
};

WorldBox Place(const Pose& pose, const glm::vec3& center, const glm::vec3& size) {
  const glm::mat3 turn = glm::mat3_cast(pose.rotation);
  WorldBox box{pose.position + turn * (pose.scale * center), {}};
  for (int i = 0; i < 3; ++i) box.halfAxes[static_cast<size_t>(i)] = turn[i] * (pose.scale[i] * size[i] * 0.5f);
  return box;
}

}  // namespace

FlatShape BoxCollider::ShapeAt(const Pose& pose) const {
  // The box's shadow on the x-y plane. A box turned only about z keeps four corners; one turned
  // about y (a character facing sideways) shows its depth.
  const WorldBox box = Place(pose, Center(), size_);
  return FlatShape::Box(glm::vec2(box.center), {glm::vec2(box.halfAxes[0]), glm::vec2(box.halfAxes[1]), glm::vec2(box.halfAxes[2])});
}

Bounds BoxCollider::BoundsAt(const Pose& pose) const {
  const WorldBox box = Place(pose, Center(), size_);
  const glm::vec3 extent = glm::abs(box.halfAxes[0]) + glm::abs(box.halfAxes[1]) + glm::abs(box.halfAxes[2]);
  return {box.center - extent, box.center + extent};
}

}  // namespace engine
