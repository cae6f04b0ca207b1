#pragma once
// A capsule: a segment along one local axis with a round cap at each end. The height counts the
// caps, so a height of at most twice the radius is a ball.
#include "engine/contact/Collider.h"

namespace engine {

enum class CapsuleAxis : uint8_t { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, CapsuleAxis direction = CapsuleAxis::Y, const glm::vec3& center = glm::vec3(0.0f))
      : radius_(radius), height_(height), direction_(direction) {
    SetCenter(center);
  }

  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  float Height() const { return height_; }
  void SetHeight(float height) {
    height_ = height;
    ShapeChanged();
  }
  CapsuleAxis Direction() const { return direction_; }
  void SetDirection(CapsuleAxis direction) {
    direction_ = direction;
    ShapeChanged();
  }

  FlatShape ShapeAt(const Pose& pose) const override;
  Bounds BoundsAt(const Pose& pose) const override;

 private:
  struct WorldCapsule {
    glm::vec3 a, b;
    float radius;
  };
  WorldCapsule Place(const Pose& pose) const;

  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace engine
