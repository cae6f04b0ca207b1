#pragma once
// The widget kit, the renderer's ink and the game's show helpers in the game's colours: the one
// table to edit for a change of theme.
#include "engine/render/RenderInk.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Theme.h"
#include "game/app/GameLook.h"

namespace content {

engine::Theme& KitTheme();
game::GameLook& ShowLook();
engine::RenderInk& SceneInk();  // every scene's: SceneCatalog sets it
// Sets both tables as the scene's services.
void UseGameTheme(engine::Scene& scene);

}  // namespace content
