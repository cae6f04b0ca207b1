/*
 * Hands out the scene's GameLook, or one shared neutral table when none is set.
 */
#include "game/app/GameLook.h"

#include "engine/scene/Scene.h"

namespace game {

const GameLook& GameLook::Of(const engine::Scene& scene) {
  static const GameLook neutral;
  const GameLook* look = scene.GetService<GameLook>();
  return look ? *look : neutral;
}

}  // namespace game
