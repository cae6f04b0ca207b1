#pragma once
// The title: the game's name over the stage's scenery, the player's figures, the soldier choice,
// the way into a battle through the mode menu, the ways to the other screens, and the two hidden
// buttons of the developers' sequence. The scene wires the sample character and the play-area
// slider into the title's script before the title first opens.
#include "engine/scene/Object.h"
#include "game/app/CLauncherScript.h"
#include "game/app/layers/CLayerController.h"

namespace content {

// The OPENING layer, closed, wired into the controller.
game::CLauncherScript& BuildTitle(engine::Object& canvas, game::CLayerController& controller);

}  // namespace content
