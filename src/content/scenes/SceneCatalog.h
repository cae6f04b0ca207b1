#pragma once
// Scenes the program can open by name (the --scene option).
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace content {

// What a host hands a scene besides its name.
struct SceneOptions {
  std::string friendRoom;  // the friend room a friend match creates or joins
};

// Builds the named scene into `scene`; false when there is no such scene.
bool BuildScene(std::string_view name, engine::Scene& scene, const SceneOptions& options = {});
// The known names, comma separated, for messages.
std::string SceneNames();

}  // namespace content
