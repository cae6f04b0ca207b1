/*
 * Acts on one object per call: two ways to push its rigid body by an impulse, and one that shifts
 * its position to part overlapping colliders.
 */
#include "game/app/GameUtilityPhysics.h"

#include "engine/contact/Penetration.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "game/app/GameUtilityMath.h"

namespace game::GameUtility {

void BlowOff(const engine::Object& fromObj, engine::Object& target, float height, float power) {
  auto* body = target.Get<engine::RigidBody>();
  if (!body) return;
  const glm::vec3 dir = GetAngleVec(fromObj, target);
  // Added on top of the motion the body already has, unlike KnockBackAddForce, which clears it
  // first.
  body->AddImpulse({dir.x * power, height, dir.z * power});
  engine::log::Info("吹き飛ばし！");
}

void KnockBackAddForce(const glm::vec3& force, engine::Object& target) {
  auto* body = target.Get<engine::RigidBody>();
  if (!body) return;
  body->ClearMotion();
  body->AddImpulse(force);
}

bool OverlapControll(engine::Object& moveObj, const engine::Collider& moveCol, const engine::Collider& otherCol, bool donotMoveY) {
  const auto push = engine::ComputePenetration(moveCol, otherCol);
  if (!push || push->distance <= 0) return false;
  glm::vec3 by = push->direction * push->distance;
  if (donotMoveY) by.y = 0.0f;
  // A push that was purely vertical is zero once y is dropped, so the caller hears false although
  // the colliders still overlap.
  if (by == glm::vec3(0.0f)) return false;
  moveObj.SetPosition(moveObj.Position() + by);
  return true;
}

}  // namespace game::GameUtility
