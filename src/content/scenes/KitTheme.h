#pragma once
// The widget kit in the game's colours: the one table to edit for a change of theme.
#include "engine/ui/Theme.h"

namespace content {

engine::Theme& KitTheme();

}  // namespace content
