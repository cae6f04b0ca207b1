#pragma once
// A whole match on this device's room link, from the waiting through the run-in and the start
// banner into play and to its end, the own archer on the control halves. `match` enters a
// ten-player room at once and the bots fill it up to ten; the friend variants meet in the friend
// room a host names (--room), the bots filling the seats nobody took. Each change of the match's
// state is printed with the scene's time, then each hit as it takes effect and the winner when
// the master ends the match (stdout; the page's console in a browser).
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace content {

void BuildMatchScene(engine::Scene& scene);

inline constexpr std::string_view kMatchScenePrefix = "match:";
// After the prefix: "friend" creates the friend room and its owner starts the match once two
// players are in ("friend:3" once three are); "join" joins it by name. False for anything else.
bool BuildFriendMatchScene(engine::Scene& scene, std::string_view variant, const std::string& room);

}  // namespace content
