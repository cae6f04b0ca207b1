#pragma once
// A box: a size along the object's local axes, centred on Center().
#include "engine/contact/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f)) : size_(size) { SetCenter(center); }

  const glm::vec3& Size() const { return size_; }
  void SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
  }

  FlatShape ShapeAt(const Pose& pose) const override;
  Bounds BoundsAt(const Pose& pose) const override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace engine
