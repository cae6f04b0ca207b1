#pragma once
// The screens of the main scene: one full-screen layer per layer id, each with its name where its
// content comes later and a way back, and the shared overlays over them.
#include "engine/scene/Object.h"
#include "game/app/layers/CLayerController.h"

namespace content {

// Builds every layer under the canvas (all closed) and wires them into the controller.
void BuildLayers(engine::Object& canvas, game::CLayerController& controller);

}  // namespace content
