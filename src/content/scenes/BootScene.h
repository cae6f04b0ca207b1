#pragma once
// The scene the game starts in: the game's name, a gauge and a pulsing "Loading" over the sky
// while the main scene is made, a step a frame; then the title takes over and the boot display
// goes.
#include "engine/scene/Scene.h"

namespace content {

void BuildBootScene(engine::Scene& scene);

}  // namespace content
