#pragma once
// The announcements' layout: the flashing line over the field and the own points under the
// gauges (the match view), and the two teams' name lists down the sides, ten rows each.
#include "engine/ui/Panel.h"
#include "game/screens/CAnnounce.h"

namespace content {

// Builds the layer, closed and without a ground, over whatever `parent` already holds.
game::CAnnounce& BuildAnnounceLayer(engine::Panel parent);

}  // namespace content
