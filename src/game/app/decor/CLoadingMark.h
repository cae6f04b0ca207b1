#pragma once
// The loading mark: its image turns while the mark is shown. Callers show and hide the mark by
// the loading counter, never this component.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace game {

class CLoadingMark : public engine::Component {
 public:
  engine::Ref<engine::Object> m_loadingImg;  // the spinning image; the mark itself when unset

 protected:
  void OnEnable() override;
  void OnDisable() override { spin_.Kill(); }

 private:
  engine::Tween spin_;
};

}  // namespace game
