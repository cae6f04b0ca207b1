#include "content/models/HeadFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::models {
namespace {

constexpr float kSkullRounding = 0.22f;  // the plain body's head is rounded by as much
constexpr int kSurfaceSearchSteps = 40;
constexpr float kSurfaceTolerance = 1e-5f;
constexpr float kMeanReach = 0.31f;  // from the centre to the skull's sides and face

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

glm::vec3 SkullCore() { return kSkullSize * 0.5f - glm::vec3(kSkullRounding); }

// Signed distance to the skull's rounded box.
float SkullDistance(const glm::vec3& p) {
  const glm::vec3 q = glm::abs(p) - SkullCore();
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - kSkullRounding;
}

// Marches out from the centre: each step is the distance to the surface, so it never passes it.
glm::vec3 SurfaceAlong(const glm::vec3& direction) {
  float t = 0.0f;
  for (int i = 0; i < kSurfaceSearchSteps; ++i) {
    const float d = SkullDistance(direction * t);
    if (d > -kSurfaceTolerance) break;
    t -= d;
  }
  return direction * t;
}

glm::vec3 NormalAt(const glm::vec3& surface) {
  const glm::vec3 core = SkullCore();
  return glm::normalize(surface - glm::clamp(surface, -core, core));
}

}  // namespace

glm::vec3 HeadDirection(float azimuthDegrees, float elevationDegrees) {
  const float a = Radians(azimuthDegrees), e = Radians(elevationDegrees);
  return {std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)};
}

glm::vec3 SkullPoint(float azimuthDegrees, float elevationDegrees, float lift) {
  const glm::vec3 s = SurfaceAlong(HeadDirection(azimuthDegrees, elevationDegrees));
  return s + NormalAt(s) * lift;
}

glm::vec3 SkullNormal(float azimuthDegrees, float elevationDegrees) {
  return NormalAt(SurfaceAlong(HeadDirection(azimuthDegrees, elevationDegrees)));
}

float ElevationOfHeight(float y) { return std::atan2(y, kMeanReach) * 180.0f / std::numbers::pi_v<float>; }

}  // namespace content::models
