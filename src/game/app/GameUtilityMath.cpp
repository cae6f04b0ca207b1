/*
 * Plain calculations without state, using degrees for angles and x and z for the ground plane.
 */
#include "game/app/GameUtilityMath.h"

#include <cmath>

namespace game::GameUtility {
namespace {
// Below a thousandth of a hundredth: keeps 0.29 from flooring to 0.28 because 0.29f is stored
// a hair under it.
constexpr float kRoundingSlack = 1e-5f;
constexpr float kHundredths = 100.0f;
}  // namespace

glm::vec3 GetAngleVec(const engine::Object& from, const engine::Object& to) {
  glm::vec3 d = to.Position() - from.Position();
  d.y = 0;
  const float length = glm::length(d);
  // Dividing by a zero length would give NaN, so objects directly above one another give the zero
  // vector too.
  return length > 0 ? d / length : glm::vec3(0.0f);
}

float Cross2D(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

glm::vec3 GetInSidePos(const glm::vec3& now, const glm::vec3& min, const glm::vec3& max) { return glm::clamp(now, min, max); }

// Floors rather than truncates: 1.239 gives 1.23, but -1.239 gives -1.24.
float Marume(float val) { return std::floor(val * kHundredths + kRoundingSlack) / kHundredths; }

float GetGridValue(float grid, float targetNum) {
  if (grid == 0) return targetNum;
  // With a grid of 2, 7.5 gives 3 x 2 = 6 and -7.5 gives -6.
  return std::trunc(targetNum / grid) * grid;
}

glm::vec3 DegToVector(float deg) {
  const float r = glm::radians(deg);
  return {std::sin(r), 0.0f, std::cos(r)};
}

// x comes first because yaw is measured from +z: (1, 0, 0) gives 90, which DegToVector turns back
// into the same direction.
float VectorToDeg(const glm::vec3& vector) { return glm::degrees(std::atan2(vector.x, vector.z)); }
float VectorToDeg(const glm::vec2& vector) { return glm::degrees(std::atan2(vector.y, vector.x)); }

}  // namespace game::GameUtility
