#pragma once
// The quick messages' layout: the centre button in the lower right corner and the three groups of
// message buttons that fan out above it, clear of the super button in either of its places and
// of the result screen's buttons.
#include "engine/ui/Panel.h"
#include "game/screens/CSendMessage.h"

namespace content {

// Builds the layer, closed, over whatever `parent` already holds.
game::CSendMessage& BuildQuickMessageLayer(engine::Panel parent);

}  // namespace content
