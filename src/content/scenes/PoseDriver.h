#pragma once
// Small behaviours that keep the stage alive until the game's own controllers arrive: one holds
// a character in a named pose (cross-fading when told to change), one paces it to and fro.
#include <string>

#include "engine/render/character/Skeleton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace content {

class PoseDriver : public engine::Component {
 public:
  explicit PoseDriver(std::string pose, float startTime = 0) : pose_(std::move(pose)), time_(startTime) {}

  void Play(const std::string& pose, float fadeSeconds) {
    from_ = pose_;
    pose_ = pose;
    fade_ = fadeSeconds;
    fadeTime_ = 0;
  }

 protected:
  void OnUpdate() override {
    const float dt = GetTime().deltaTime;
    time_ += dt;
    fadeTime_ += dt;
    const float blend = fade_ > 0 ? fadeTime_ / fade_ : 1.0f;
    if (auto* skeleton = GetObject().Get<engine::Skeleton>()) skeleton->Pose(from_, pose_, blend, time_);
  }

 private:
  std::string pose_, from_;
  float time_ = 0, fade_ = 0, fadeTime_ = 0;
};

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
