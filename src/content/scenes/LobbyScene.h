#pragma once
// The game as it enters a ten-player room straight from its start, as the battle button will once
// the title leads there, printing the room it sees each time that changes: its name, its actors
// with their nicknames and the master, and the characters (network objects) on this device.
#include <string>

#include "engine/scene/Scene.h"

namespace rooms::replica {
class RoomSession;
}

namespace content {

void BuildLobbyScene(engine::Scene& scene);
// "room NAME: actors 1 Aoi (master), 2 Ren; characters 1, 2", a character by its owner's actor
// (0 for the room's own), in id order as every device lists them.
std::string DescribeRoom(rooms::replica::RoomSession& session);

}  // namespace content
