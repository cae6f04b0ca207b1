#pragma once
// Shows its object, pulses it three times, then shrinks it away: speech texts, the stamina-out
// marker, the avatar screen's explanations.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class FuwaFuwaShun : public engine::Component {
 public:
  bool startAwake = false;      // start whenever the object is enabled
  float time_view = 0.0f;       // seconds shown before leaving; 0: 2.5
  float time_fuwfuwa = 0.0f;    // seconds of each half pulse; 0: 0.4
  int leave_dir = 0;            // 1: leave to the left, else downwards
  bool deleteEnd = false;       // destroy the object at the end rather than hide it
  float m_scale = 1.0f;
  bool m_doing = false;

  // Does nothing while it runs already.
  void StartFuwafuwa();

 protected:
  void OnEnable() override;

 private:
  void Finish();

  engine::Sequence pulse_;
  glm::vec3 restPosition_{0.0f};
};

}  // namespace game
