#pragma once
// A horizontal gauge: a fill from 0 to 1 inside a frame.
#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/scene/Component.h"

namespace engine {

class Gauge : public Component {
 public:
  float Value() const { return value_; }
  void SetValue(float value);
  void SetParts(Image& fill);

 private:
  Ref<Image> fill_;
  float value_ = 0.0f;
};

}  // namespace engine
