#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {

glm::vec3 Camera::RestPosition() const { return GetObject().Position(); }

glm::mat4 Camera::ViewProjection(float aspect, bool withShake, float depthPadding) const {
  const glm::vec3 eye = RestPosition() + (withShake ? shake_ : glm::vec3(0.0f));
  const glm::vec2 half = HalfExtents(aspect);
  // Left-handed: x right, y up, +z into the screen, which is how the projection reads depth too.
  const glm::mat4 projection = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, kNear - depthPadding, kFar + depthPadding);
  return projection * glm::translate(glm::mat4(1.0f), -eye);
}

Camera* Camera::Main(Scene& scene) { return scene.GetService<Camera>(); }

void Camera::OnEnable() { GetScene().SetService<Camera>(this); }

void Camera::OnDisable() {
  if (GetScene().GetService<Camera>() == this) GetScene().SetService<Camera>(nullptr);
}

}  // namespace engine
