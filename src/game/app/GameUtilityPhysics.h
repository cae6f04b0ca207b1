#pragma once
// Pushes on rigid bodies (knock-backs that fly rather than hop) and the push out of a wall.
#include <glm/glm.hpp>

#include "engine/contact/Collider.h"
#include "engine/scene/Object.h"

namespace game::GameUtility {

// Throws the target's body away from fromObj: an impulse of (dir.x x power, height, dir.z x power)
// with dir the level way from fromObj to the target. Nothing without a body.
void BlowOff(const engine::Object& fromObj, engine::Object& target, float height, float power);
// Stops the target's body dead, then pushes it by `force`. Nothing without a body.
void KnockBackAddForce(const glm::vec3& force, engine::Object& target);

// Moves moveObj out of otherCol by the shortest push that parts the two colliders, left and right
// only when donotMoveY; true when it moved.
bool OverlapControll(engine::Object& moveObj, const engine::Collider& moveCol, const engine::Collider& otherCol, bool donotMoveY);

}  // namespace game::GameUtility
