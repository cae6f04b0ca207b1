#pragma once
// Moves that answer to the arena: turning to face, and knock-backs that stop short of a wall.
// Walls and characters are found by a ray over their colliders (engine/contact/RayCast.h).
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace game::GameUtility {

// Turns the object about its vertical axis to face the target in `time`. The yaw is the signed
// angle of the way to the target in the ground plane: a target to the right gives 90, to the left
// -90, and one behind is faced too rather than mirrored in front.
engine::Tween RotateSlow(const engine::Ref<engine::Object>& myObj, const engine::Ref<engine::Object>& targetObj, float time);

// Follows the way from nowPos along dir, as long as the way to targetPos. At the first collider
// tagged "WALL" or "ENEMY" it gives the point there moved back along the way by objSize / 2 +
// margine, with rate = the distance to it / the way's length; with none, targetPos and rate 1.
// Colliders that already hold nowPos are passed through, so a character never stops on its own.
glm::vec3 SearchInnerPos(float& rate, const glm::vec3& nowPos, const glm::vec3& targetPos, const glm::vec3& dir, float margine,
                         float objSize);

// A hop of height 2 towards the target's position + dir x power, stopped short of a wall; it lasts
// `time` times the share of the way it may go, linear. kbType is the caller's kind of knock-back;
// every kind hops the same.
engine::Tween KnockBackByTween(const engine::Ref<engine::Object>& target, const glm::vec3& dir, float power, float time,
                               int kbType = 0);

}  // namespace game::GameUtility
