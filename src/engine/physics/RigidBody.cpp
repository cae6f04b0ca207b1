/*
 * Advances a body by one step and enters it in the scene's physics list while it is enabled. A
 * body enabled before the PhysicsSystem exists is picked up by that system's constructor.
 */
#include "engine/physics/RigidBody.h"

#include <glm/gtc/quaternion.hpp>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {

void RigidBody::SetMass(float mass) {
  // Written as a negation so that NaN is refused too.
  if (!(mass > 0)) {
    log::Error(fmt::format("rigid body on {}: mass {} refused, it must be above 0", GetObject().Name(), mass));
    return;
  }
  mass_ = mass;
}

void RigidBody::Integrate(float dt, const glm::vec3& gravity) {
  if (useGravity) velocity += gravity * dt;
  velocity /= 1.0f + drag * dt;
  angularVelocity /= 1.0f + angularDrag * dt;
  Object& o = GetObject();
  o.SetPosition(o.Position() + velocity * dt);
  const float turn = glm::length(angularVelocity) * dt;
  // Without spin there is no axis to normalize. Multiplying on the left turns the body about world
  // axes.
  if (turn > 0) o.SetRotation(glm::angleAxis(turn, glm::normalize(angularVelocity)) * o.Rotation());
}

void RigidBody::OnEnable() {
  if (auto* physics = GetScene().GetService<PhysicsSystem>()) physics->Add(*this);
}

void RigidBody::OnDisable() {
  if (auto* physics = GetScene().GetService<PhysicsSystem>()) physics->Remove(*this);
}

}  // namespace engine
