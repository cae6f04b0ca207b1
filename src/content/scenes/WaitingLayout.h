#pragma once
// The waiting room's layout: the player count with its spinning mark, the friend room's name and
// scoreboard, the creator's controls and start button, the two-versus-two question and banner,
// and the way back.
#include "engine/ui/Panel.h"
#include "game/app/layers/CLayerController.h"
#include "game/screens/CPlayerWaitingLayer.h"

namespace content {

game::CPlayerWaitingLayer& BuildWaitingLayer(engine::Panel canvas, game::CLayerController& controller);

}  // namespace content
