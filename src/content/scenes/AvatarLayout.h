#pragma once
// The avatar screen's layout: on the left the turning character with the name, gold, rating and
// rank, the way back and the way into a battle; on the right the part tabs over the part grid.
#include "engine/ui/Panel.h"
#include "game/app/layers/CLayerController.h"
#include "game/avatar/CAvatarChangeLayer.h"

namespace content {

game::CAvatarChangeLayer& BuildAvatarLayer(engine::Panel canvas, game::CLayerController& controller);

}  // namespace content
