#pragma once
// A trigger area on an object. Nothing is simulated: colliders only tell the contact system where
// they are, and it reports overlaps to the listeners on their objects (ContactListener.h).
//
// A collider takes part while it is enabled on an active object. Switching it off, or its object,
// ends its contacts silently: the other side hears no exit.
//
// Between two contact passes a collider is swept from where it stood at the last pass to where it
// stands now. Something that jumps rather than moves (a pooled arrow fired again from a new place)
// calls ResetPreviousPose() after the jump; (re)activation does the same by itself.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"
#include "engine/contact/FlatShape.h"
#include "engine/contact/Pose.h"
#include "engine/scene/Component.h"

namespace engine {

class ContactSystem;

class Collider : public Component {
 public:
  // Offset of the shape from its object's origin, in the object's local space.
  const glm::vec3& Center() const { return center_; }
  void SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
  }

  // The world-space box around the collider as it stands now.
  Bounds WorldBounds() const { return BoundsAt(Pose::Of(GetObject())); }
  glm::vec3 ClosestPointOnBounds(const glm::vec3& point) const { return WorldBounds().ClosestPoint(point); }
  // The shape as contacts see it now.
  FlatShape WorldShape() const { return ShapeAt(Pose::Of(GetObject())); }

  // The next contact pass tests only where the collider stands then, not the way it came.
  void ResetPreviousPose() { hasPrevious_ = false; }

  virtual FlatShape ShapeAt(const Pose& pose) const = 0;
  virtual Bounds BoundsAt(const Pose& pose) const = 0;

 protected:
  Collider() = default;
  void OnEnable() final;
  void OnDisable() final;
  // A setter that changes what ShapeAt returns calls this.
  void ShapeChanged() { ++shapeVersion_; }

 private:
  friend class ContactSystem;

  glm::vec3 center_{0.0f};
  // Kept by the contact system: the pose of the last pass and this collider's place in its lists.
  Pose previous_;
  bool hasPrevious_ = false;
  // The shape worked out at the last pass, used again while the collider stands where it stood.
  struct Standing {
    Pose pose;
    uint32_t version = 0;
    FlatShape shape;
    FlatRect rect;
    float width = 0, reach = 0;
    bool known = false;
  };
  Standing standing_;
  uint32_t shapeVersion_ = 0;
  uint32_t contactId_ = 0;
  int slot_ = -1;
};

}  // namespace engine
