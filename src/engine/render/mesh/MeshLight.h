#pragma once
// The scene's soft two-tone light: a warm lit side and a cool shaded side with a soft edge, and a
// faint lift from the sky above so that undersides never go dead. The renderer's mesh shader and
// the CPU painter (MeshPaint.h) both shade with these.
#include <glm/glm.hpp>

namespace engine::light {

// From the upper left, a little in front: faces turned to the camera read lit.
inline const glm::vec3 kDirection = glm::normalize(glm::vec3(-0.45f, 0.8f, -0.55f));
inline constexpr glm::vec3 kLitTone{1.04f, 1.02f, 0.98f};
inline constexpr glm::vec3 kShadeTone{0.70f, 0.72f, 0.88f};
inline constexpr float kSkyLift = 0.04f;

// The tone a unit normal takes, as the mesh shader computes it.
inline glm::vec3 ToneOf(const glm::vec3& normal) {
  const float t = glm::smoothstep(-0.2f, 0.35f, glm::dot(normal, kDirection));
  return glm::mix(kShadeTone, kLitTone, t) + glm::vec3(kSkyLift) * glm::max(normal.y, 0.0f);
}

}  // namespace engine::light
