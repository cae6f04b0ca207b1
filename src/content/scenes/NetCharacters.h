#pragma once
// The characters a room makes on every device, registered as templates under the names the room
// entry keeps (the own archer and shield soldier, the bots' two), so that every device builds the
// same tree from a received name.
#include "engine/resource/Templates.h"
#include "game/net/CLogin.h"

namespace content {

void RegisterNetCharacters(engine::Templates& templates, const game::CLogin& login);

}  // namespace content
