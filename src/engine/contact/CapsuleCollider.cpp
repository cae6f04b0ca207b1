/*
 * Reduces the capsule to a world-space segment and radius, from which both the flat shape and the
 * bounds are built, so the two agree.
 */
#include "engine/contact/CapsuleCollider.h"

#include <algorithm>

namespace engine {

CapsuleCollider::WorldCapsule CapsuleCollider::Place(const Pose& pose) const {
  const int along = static_cast<int>(direction_);
  const glm::vec3 scale = glm::abs(pose.scale);
  // The caps stay round: the radius grows with the larger of the two scales across the axis.
  const float radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  // The caps take their radius out of the height: at scale 1, height 2 and radius 0.5 leave 0.5 on
  // each side of the centre, while height 1 leaves 0, a ball.
  const float halfSegment = std::max(0.0f, height_ * scale[along] * 0.5f - radius);
  const glm::mat3 turn = glm::mat3_cast(pose.rotation);
  const glm::vec3 center = pose.position + turn * (pose.scale * Center());
  const glm::vec3 half = turn[along] * halfSegment;
  return {center - half, center + half, radius};
}

FlatShape CapsuleCollider::ShapeAt(const Pose& pose) const {
  const WorldCapsule c = Place(pose);
  return FlatShape::Capsule(glm::vec2(c.a), glm::vec2(c.b), c.radius);
}

Bounds CapsuleCollider::BoundsAt(const Pose& pose) const {
  const WorldCapsule c = Place(pose);
  return {glm::min(c.a, c.b) - glm::vec3(c.radius), glm::max(c.a, c.b) + glm::vec3(c.radius)};
}

}  // namespace engine
