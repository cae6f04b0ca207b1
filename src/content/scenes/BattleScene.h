#pragma once
// A battle to see and play on one device: the stage, three archers a side, the player's own on
// the left driven by the control halves (Left/A, Right/D, both to aim, Space the super), the
// others bots of mixed levels and bows.
#include "engine/scene/Scene.h"

namespace content {

void BuildBattleScene(engine::Scene& scene);
// The same two seconds before the arena starts to close in, and with the own character down.
void BuildBattleSceneLate(engine::Scene& scene);
void BuildBattleSceneDown(engine::Scene& scene);

}  // namespace content
