#include "engine/physics/PhysicsSystem.h"

#include "engine/scene/Object.h"

namespace engine {

PhysicsSystem::PhysicsSystem(Scene& scene) : scene_(scene) {
  scene_.AddSystem(Phase::AfterFixedStep, *this);
  scene_.SetService<PhysicsSystem>(this);
  // Bodies switched on before the system existed join now.
  std::vector<RigidBody*> existing;
  scene_.Root().GetAllInChildren(existing);
  for (RigidBody* b : existing)
    if (b->IsActiveAndEnabled()) Add(*b);
}

PhysicsSystem::~PhysicsSystem() {
  scene_.RemoveSystem(*this);
  if (scene_.GetService<PhysicsSystem>() == this) scene_.SetService<PhysicsSystem>(nullptr);
  for (RigidBody* b : bodies_) b->slot_ = -1;
}

void PhysicsSystem::Step(float dt) {
  // Index loop: nothing a body does while moving adds or removes bodies, but a moved object may.
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Integrate(dt, gravity);
}

void PhysicsSystem::Add(RigidBody& body) {
  if (body.slot_ >= 0) return;
  body.slot_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&body);
}

void PhysicsSystem::Remove(RigidBody& body) {
  if (body.slot_ < 0) return;
  const auto slot = static_cast<size_t>(body.slot_);
  bodies_[slot] = bodies_.back();
  bodies_[slot]->slot_ = static_cast<int>(slot);
  bodies_.pop_back();
  body.slot_ = -1;
}

}  // namespace engine
