#pragma once
// Swells its object now and then, at a pace drawn afresh each time it is enabled, so that a row of
// icons never bounces in step.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class CRandomPoyon : public engine::Component {
 public:
  float m_randomTimeFrom = 1.0f;
  float m_randomTimeTo = 3.0f;
  float m_bigSize = 1.0f;
  float m_setDefaultScale = 0.0f;  // the rest scale when not 0, else the object's own
  glm::vec3 m_defaultScale{1.0f};
  engine::Sequence seq;

  // The wait drawn at the last enabling.
  float Wait() const { return wait_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  float wait_ = 0.0f;
};

}  // namespace game
