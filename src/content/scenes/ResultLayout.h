#pragma once
// The result screen's layout: the outcome banner and medal, the card of rank, rating and gold with
// its bonus lines, and the home and retry buttons; the announcements draw the team lists over it.
#include "engine/ui/Panel.h"
#include "game/screens/CResultLayer.h"

namespace content {

// Builds the screen as a closed full-screen layer on `parent`.
game::CResultLayer& BuildResultLayer(engine::Panel parent);

}  // namespace content
