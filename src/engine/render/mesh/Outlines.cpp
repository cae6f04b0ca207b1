// The outlines that slabs are cut from (MeshKit.h).
#include <cmath>
#include <numbers>

#include "engine/render/mesh/MeshKit.h"

namespace engine::mesh {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Angles grow counter-clockwise from here, with y up.
constexpr float kUp = kPi / 2;  // every outline starts straight up

glm::vec2 AtAngle(float radians, float radius) { return {std::cos(radians) * radius, std::sin(radians) * radius}; }

}  // namespace

// Corners alternate between outer and inner, half a point apart. Five points give ten corners at
// 36 degree steps; a count of 0 gives an empty outline.
std::vector<glm::vec2> StarOutline(int points, float outer, float inner) {
  std::vector<glm::vec2> out;
  for (int k = 0; k < points * 2; ++k)
    out.push_back(AtAngle(kUp + kPi * static_cast<float>(k) / static_cast<float>(points), k % 2 == 0 ? outer : inner));
  return out;
}

// The radius reaches the corners, not the sides: four sides turned by 45 degrees make an upright
// square with edges 1.41 times the radius.
std::vector<glm::vec2> RegularOutline(int sides, float radius, float turnDegrees) {
  std::vector<glm::vec2> out;
  for (int k = 0; k < sides; ++k)
    out.push_back(AtAngle(kUp + glm::radians(turnDegrees) + 2 * kPi * static_cast<float>(k) / static_cast<float>(sides),
                          radius));
  return out;
}

std::vector<glm::vec2> FlowerOutline(int petals, float outer, float inner) {
  constexpr int kStepsAPetal = 3;
  std::vector<glm::vec2> out;
  const int steps = petals * kStepsAPetal;
  for (int k = 0; k < steps; ++k) {
    const float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(steps);
    // The sine changes sign from one petal to the next, and its absolute value keeps the bulge on
    // the same side. With inner 6 and outer 10, a petal's three radii are 6, 9.46 and 9.46.
    const float r = inner + (outer - inner) * std::abs(std::sin(a * static_cast<float>(petals) * 0.5f));
    out.push_back(AtAngle(kUp + a, r));
  }
  return out;
}

}  // namespace engine::mesh
