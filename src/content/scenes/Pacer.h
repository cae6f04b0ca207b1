#pragma once
// Keeps the stage alive: paces a character to and fro.
#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace content {

// Runs between two x positions of its parent's space, turning at each end.
class Pacer : public engine::Component {
 public:
  Pacer(float minX, float maxX, float speed) : minX_(minX), maxX_(maxX), speed_(speed) {}

 protected:
  void OnUpdate() override {
    engine::Object& o = GetObject();
    glm::vec3 p = o.LocalPosition();
    p.x += direction_ * speed_ * GetTime().deltaTime;
    if (p.x > maxX_ || p.x < minX_) direction_ = -direction_;
    p.x = glm::clamp(p.x, minX_, maxX_);
    o.SetLocalPosition(p);
    // Turn through facing the camera, quickly, rather than snapping.
    const float targetYaw = direction_ > 0 ? kFaceRight : kFaceLeft;
    yaw_ += (targetYaw - yaw_) * std::min(1.0f, GetTime().deltaTime * kTurnRate);
    o.SetLocalEuler({0, yaw_, 0});
  }

 private:
  static constexpr float kFaceRight = 125.0f, kFaceLeft = 235.0f, kTurnRate = 12.0f;
  float minX_, maxX_, speed_;
  float direction_ = -1.0f;
  float yaw_ = kFaceLeft;
};

}  // namespace content
