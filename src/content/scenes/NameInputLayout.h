#pragma once
// The name input's layout: a card with the name field and an OK under it.
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/app/layers/CLayerController.h"

namespace content {

// Fills the INPUT_NAME layer; `back` closes it as OK does.
game::CLayerBase& BuildNameInputLayer(engine::Panel layer, game::CLayerController& controller, engine::Button& back);

}  // namespace content
