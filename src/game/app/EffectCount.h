#pragma once
// Holds one effect in its kind's live count. The count comes down exactly once: when the effect's
// end step says so, or when the effect object goes by any other road (destroyed early, its end
// sequence killed), so that a lost end step never blocks a unique kind for the rest of the run.
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/app/EffectManager.h"

namespace game {

class EffectCount : public engine::Component {
 public:
  explicit EffectCount(EffectManager::PARTICLE kind);

  // Watches the sequence that ends the effect: should it stop without counting down, the count
  // comes down anyway.
  void Watch(const engine::Sequence& end) {
    end_ = end;
    watching_ = true;
  }
  void Release();
  bool Released() const { return released_; }

 protected:
  void OnUpdate() override;
  void OnDestroy() override { Release(); }

 private:
  EffectManager::PARTICLE kind_;
  engine::Sequence end_;
  bool watching_ = false;
  bool released_ = false;
};

}  // namespace game
