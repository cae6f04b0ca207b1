#pragma once
// Keeps an effect going for a still picture or a show: fires a template again and again.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace content {

// Where the effect templates live among the templates.
inline constexpr const char* kEffectFolder = "Prefab/Effect/";

// Fires an effect template at its object every period, first at `firstAt`, each copy ended after `life`.
class EffectLoop : public engine::Component {
 public:
  EffectLoop(std::string path, float firstAt, float period, float life, float scale)
      : path_(std::move(path)), next_(firstAt), period_(period), life_(life), scale_(scale) {}

 protected:
  void OnUpdate() override {
    clock_ += GetTime().deltaTime;
    if (clock_ >= end_ && current_) GetScene().Destroy(current_);
    if (clock_ < next_) return;
    next_ += period_;
    end_ = clock_ + life_;
    engine::Templates* templates = GetScene().GetService<engine::Templates>();
    if (!templates) return engine::log::Warning("この場面にはテンプレートがない: エフェクトを出せない");
    if (current_) GetScene().Destroy(current_);
    engine::Object* effect = templates->Instantiate(path_, &GetObject());
    if (!effect) return;
    effect->SetLocalScale(scale_);
    current_ = engine::Ref<engine::Object>(effect);
  }

 private:
  std::string path_;
  engine::Ref<engine::Object> current_;
  float clock_ = 0, next_, end_ = 0, period_, life_, scale_;
};

}  // namespace content
