#pragma once
// The scene's root and match manager. Other subsystems reach it through `instance`.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace game {

class CWeaponInfoManager;

class CGameManager : public engine::Component {
 public:
  static inline CGameManager* instance = nullptr;

  // Volume settings; 0.5 until the player state is loaded.
  static inline float s_volume_se = 0.5f;
  static inline float s_volume_bgm = 0.5f;

  // The weapon component beside this one on the root, fetched by the root's creation step. Weak:
  // a component removed before the root reads as gone.
  engine::Ref<CWeaponInfoManager> m_lastAttackDataManager;

  void OnCreate() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

}  // namespace game
