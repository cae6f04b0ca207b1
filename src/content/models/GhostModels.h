#pragma once
// The ghost objects a room makes: a floating spirit in the team's red and in blue, with its
// contact areas and the "you" mark over the own player's one.
#include "engine/resource/Templates.h"

namespace content::models {

void RegisterGhosts(engine::Templates& templates);

}  // namespace content::models
