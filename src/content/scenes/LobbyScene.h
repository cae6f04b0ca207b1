#pragma once
// The game as it enters a ten-player room straight from its start, as the battle button will once
// the title leads there, printing the room it sees each time that changes: its name, its actors
// with their nicknames and the master, and the characters (network objects) on this device.
#include "engine/scene/Scene.h"

namespace content {

void BuildLobbyScene(engine::Scene& scene);

}  // namespace content
