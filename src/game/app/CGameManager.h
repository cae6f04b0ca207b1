#pragma once
// The scene's root and match manager. Other subsystems reach it through `instance`.
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace game {

class CWeaponInfoManager;
class CAudioManager;
class EffectManager;

class CGameManager : public engine::Component {
 public:
  static inline CGameManager* instance = nullptr;

  // Volume settings; 0.5 until the player state is loaded.
  static inline float s_volume_se = 0.5f;
  static inline float s_volume_bgm = 0.5f;

  // The weapon component beside this one on the root, fetched by the root's creation step. Weak:
  // a component removed before the root reads as gone.
  engine::Ref<CWeaponInfoManager> m_lastAttackDataManager;
  // Managers on other objects of the scene, wired when the scene is built.
  engine::Ref<CAudioManager> m_audioManager;
  engine::Ref<EffectManager> m_effectManager;

  void OnCreate() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // The scene the root lives in; none before the root exists. Helpers that run without a scene
  // of their own (the guard's clock, delayed actions) reach it here.
  static engine::Scene* RootScene() {
    return instance && instance->GetObject().InScene() ? instance->GetObject().GetScene() : nullptr;
  }
  // The root scene's presentation stream; a stream of its own before the root exists.
  static engine::RandomStream& LookRandom() {
    if (engine::Scene* scene = RootScene()) return scene->LookRandom();
    static engine::RandomStream beforeTheRoot;
    return beforeTheRoot;
  }
};

}  // namespace game
