#pragma once
// The screens of the main scene: one full-screen layer per layer id. The title stands over the
// stage's scenery and the results have their own layout; every other screen is its name, a way
// back and a card saying that its content is on its way.
#include "engine/scene/Object.h"
#include "game/app/layers/CLayerController.h"

namespace content {

// Builds every layer under the canvas (all closed) and wires them into the controller; all but the
// in-match display, which comes with the match's controls on a canvas under this one.
void BuildLayers(engine::Object& canvas, game::CLayerController& controller);

}  // namespace content
