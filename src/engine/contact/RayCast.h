#pragma once
// Rays and sphere casts against the colliders. The stage is flat: a collider's shape in the x-y
// plane (FlatShape.h) stands as a prism over the depth of its bounds, and a ray meets that prism.
// A collider that already holds the ray's origin is not met: a ray leaves what it starts in.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/contact/Collider.h"
#include "engine/core/Handle.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // need not be unit length; a zero one meets nothing
};

struct RayHit {
  glm::vec3 point{0.0f};  // where the ray (the sphere's centre, for a cast) first meets the collider
  float distance = 0;     // from the origin along the ray
  Ref<Collider> collider;
  Ref<Object> object;
  std::string tag;  // the object's tag when it was met
};

// The distance at which the ray first enters the collider (grown by `radius`), when it does so
// after leaving its origin and within maxDistance; a negative answer when it does not.
float RayEntry(const Ray& ray, const Collider& collider, float radius, float maxDistance);

}  // namespace engine
