#pragma once
// Moves every active rigid body once a fixed step (RigidBody.h). One per scene, made after the
// scene and destroyed before it; it registers itself as the scene's physics service.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace engine {

class PhysicsSystem final : public FrameSystem {
 public:
  static constexpr glm::vec3 kEarthGravity{0.0f, -9.81f, 0.0f};

  explicit PhysicsSystem(Scene& scene);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  glm::vec3 gravity = kEarthGravity;

  void RunPhase(Phase) override { Step(kFixedStepSeconds); }
  void Step(float dt);
  size_t BodyCount() const { return bodies_.size(); }

 private:
  friend class RigidBody;
  void Add(RigidBody& body);
  void Remove(RigidBody& body);

  Scene& scene_;
  std::vector<RigidBody*> bodies_;
};

}  // namespace engine
