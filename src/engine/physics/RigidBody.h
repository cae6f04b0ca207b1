#pragma once
// A body that the physics step moves: velocity and spin, pulled by gravity and slowed by drag.
// Nothing collides: a body flies through colliders, which only report contacts (contact/).
//
// Bodies move in the fixed step while the scene has a PhysicsSystem, made after the scene (and
// before its ContactSystem, so that contacts see where bodies went):
//
//   Scene scene;
//   PhysicsSystem physics(scene);
//   ContactSystem contacts(scene);
//   chara.Add<RigidBody>().AddImpulse({3, 4, 0});
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class PhysicsSystem;

class RigidBody : public Component {
 public:
  static constexpr float kDefaultMass = 1.0f;

  // Units a second, world space.
  glm::vec3 velocity{0.0f};
  // Radians a second about each world axis.
  glm::vec3 angularVelocity{0.0f};
  bool useGravity = true;
  // Share of the speed lost per second, as 1 / (1 + drag x dt) each step.
  float drag = 0.0f;
  float angularDrag = 0.05f;

  float Mass() const { return mass_; }
  // A mass of 0 or less is refused and leaves the old one.
  void SetMass(float mass);

  // A sudden push: the velocity changes by impulse / mass.
  void AddImpulse(const glm::vec3& impulse) { velocity += impulse / mass_; }
  // Stops the body dead, spin included.
  void ClearMotion() {
    velocity = glm::vec3(0.0f);
    angularVelocity = glm::vec3(0.0f);
  }

  // One step of dt seconds under the given gravity.
  void Integrate(float dt, const glm::vec3& gravity);

 protected:
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsSystem;
  float mass_ = kDefaultMass;
  int slot_ = -1;  // place in the physics system's list
};

}  // namespace engine
