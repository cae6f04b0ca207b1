#pragma once
// The widget kit and the game's show helpers in the game's colours: the one table to edit for a
// change of theme.
#include "engine/scene/Scene.h"
#include "engine/ui/Theme.h"
#include "game/app/GameLook.h"

namespace content {

engine::Theme& KitTheme();
game::GameLook& ShowLook();
// Sets both tables as the scene's services.
void UseGameTheme(engine::Scene& scene);

}  // namespace content
