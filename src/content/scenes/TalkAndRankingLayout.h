#pragma once
// The two small screens reached from the title: the ranking (its tabs, an empty list and the
// player's own row) and the developer talk (a speech bubble that a tap moves on, and the next
// monologue).
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/app/layers/CLayerController.h"

namespace content {

game::CLayerBase& BuildRankingLayer(engine::Panel layer, game::CLayerController& controller, engine::Button& back);
game::CLayerBase& BuildSecretTalkLayer(engine::Panel layer, game::CLayerController& controller, engine::Button& back);

}  // namespace content
