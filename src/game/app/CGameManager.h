#pragma once
// The scene's root and match manager. Other subsystems reach it through `instance`.
#include "engine/scene/Component.h"

namespace game {

class CGameManager : public engine::Component {
 public:
  static inline CGameManager* instance = nullptr;

  // Volume settings; 0.5 until the player state is loaded.
  static inline float s_volume_se = 0.5f;
  static inline float s_volume_bgm = 0.5f;

  void OnCreate() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

}  // namespace game
