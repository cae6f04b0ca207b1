#pragma once
// Small sums on points, angles and numbers.
#include <glm/glm.hpp>

#include "engine/scene/Object.h"

namespace game::GameUtility {

// The unit vector in the ground plane (y = 0) from one object to the other; zero when they meet.
glm::vec3 GetAngleVec(const engine::Object& from, const engine::Object& to);
// The z of the cross product of two flat vectors: above 0 when b lies counter-clockwise of a.
float Cross2D(const glm::vec2& a, const glm::vec2& b);
// `now` clamped, axis by axis, into [min, max].
glm::vec3 GetInSidePos(const glm::vec3& now, const glm::vec3& min, const glm::vec3& max);
// Rounded down to two decimals.
float Marume(float val);
// `targetNum` cut down (toward zero) to a whole multiple of `grid`; unchanged for a grid of 0.
float GetGridValue(float grid, float targetNum);
// (sin, 0, cos) of an angle in degrees: the ground direction a yaw faces.
glm::vec3 DegToVector(float deg);
// The yaw in degrees that faces a ground direction (x, z); and the angle of a flat (x, y).
float VectorToDeg(const glm::vec3& vector);
float VectorToDeg(const glm::vec2& vector);

}  // namespace game::GameUtility
