#pragma once
// The characters a room makes on every device, registered as templates under the names the room
// entry keeps (the own archer and shield soldier, the bots' two), so that every device builds the
// same tree from a received name.
#include <string>

#include "engine/resource/Templates.h"
#include "game/net/CLogin.h"

namespace content {

// The names of the shield soldier's templates, the own and the bots'.
bool IsShieldTemplate(const game::CLogin& login, const std::string& name);

void RegisterNetCharacters(engine::Templates& templates, const game::CLogin& login);

// Network play on the root: the queues of received actions, the master's and every client's
// calls, the connection and the room entry, whose character names the room's templates take.
// They find the host's room session among the scene's services.
void AddNetPlay(engine::Object& root, engine::Templates* templates);

}  // namespace content
