#pragma once
// The in-match display's layout: the widgets over the battlefield and the pieces of the arena
// shrink in the arena, wired into the display's view.
#include "engine/scene/Object.h"
#include "engine/ui/Panel.h"
#include "game/screens/CInGameUILayer.h"

namespace content {

// Builds the display as a closed layer on `screen`, with its pillars, danger zone and half veils
// in `arena`. Pressing its home button runs the root's home.
game::CInGameUILayer& BuildInGameLayer(engine::Panel screen, engine::Object& arena);

}  // namespace content
