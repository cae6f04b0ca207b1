#pragma once
// Sounds and particles as the battle plays them: quietly nothing when the scene has no sound or
// no effects.
#include "game/app/CAudioManager.h"
#include "game/app/EffectManager.h"

namespace game::battle_fx {

using SE = CAudioManager::ID_SE;
using Particle = EffectManager::PARTICLE;

inline void PlaySE(SE id, float volume) {
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(id, 1.0f, volume);
}

}  // namespace game::battle_fx
