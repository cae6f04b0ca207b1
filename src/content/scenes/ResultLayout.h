#pragma once
// The result screen's layout: the outcome banner and medal, the card of rank, rating and gold with
// its bonus lines, the two team lists, and the home and retry buttons.
#include "engine/ui/Panel.h"
#include "game/screens/CResultLayer.h"

namespace content {

// Builds the screen as a closed full-screen layer on `parent`.
game::CResultLayer& BuildResultLayer(engine::Panel parent);

}  // namespace content
