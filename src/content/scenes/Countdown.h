#pragma once
// The match clock on the stage: counts a label down as m:ss and starts over at zero.
#include <cmath>
#include <cstdio>

#include "engine/render/ui/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace content {

class Countdown : public engine::Component {
 public:
  explicit Countdown(float seconds) : length_(seconds), left_(seconds) {}

 protected:
  void OnUpdate() override {
    left_ -= GetTime().deltaTime;
    if (left_ <= 0) left_ += length_;
    engine::Label* label = GetObject().Get<engine::Label>();
    if (!label) return;
    // Whole seconds shown round up, so the clock reads 0:00 only as it runs out.
    const int whole = static_cast<int>(std::ceil(left_));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    label->SetText(text);
  }

 private:
  float length_, left_;
};

}  // namespace content
