#pragma once
// Drifts its object to the right and wraps it back to the start once it passes the end: scrolling
// lines and clouds behind the screens.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class CAutoMoveLine : public engine::Component {
 public:
  float m_startPosX = 0.0f;
  float m_endPosX = 0.0f;
  float m_speed = 1.0f;  // units a second
  glm::vec3 m_startPos{0.0f};
  glm::vec3 m_endPos{0.0f};

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace game
