#include "game/net/NetBattleHooks.h"

#include "engine/scene/Scene.h"

namespace game {

NetBattleHooks& NetBattleHooks::Of(const engine::Scene* scene) {
  static NetBattleHooks none;
  NetBattleHooks* hooks = scene ? scene->GetService<NetBattleHooks>() : nullptr;
  return hooks ? *hooks : none;
}

}  // namespace game
