#pragma once
// The orthographic camera. It looks along +z from its object's position; `halfHeight` world
// units fit between the centre and the top of the screen whatever the screen's shape.
//
// A shake is an offset on top of the rest position: the world moves with it, the canvas (which
// follows the rest position) does not.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
 public:
  static constexpr float kDefaultHalfHeight = 5.0f;
  static constexpr float kNear = 0.0f;   // from the camera's plane: nothing behind it is drawn
  static constexpr float kFar = 200.0f;

  float halfHeight = kDefaultHalfHeight;
  glm::vec4 clearColor{0.31f, 0.70f, 0.96f, 1.0f};

  void SetShake(const glm::vec3& offset) { shake_ = offset; }
  const glm::vec3& Shake() const { return shake_; }

  glm::vec3 RestPosition() const;
  glm::vec2 HalfExtents(float aspect) const { return {halfHeight * aspect, halfHeight}; }
  // World to clip space; withShake false gives the rest view the canvas is drawn with.
  // depthPadding widens the depth range on both sides (the canvas pass needs it).
  glm::mat4 ViewProjection(float aspect, bool withShake, float depthPadding = 0.0f) const;

  // The camera the renderer draws with: the last one enabled.
  static Camera* Main(Scene& scene);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 shake_{0.0f};
};

}  // namespace engine
