#pragma once
// The title: the game's name over the stage's scenery, the way into a battle and the ways to the
// other screens, and the two hidden buttons of the developers' sequence.
#include "engine/scene/Object.h"
#include "game/app/layers/CLayerController.h"

namespace content {

// The OPENING layer, closed, wired into the controller.
void BuildTitle(engine::Object& canvas, game::CLayerController& controller);

}  // namespace content
