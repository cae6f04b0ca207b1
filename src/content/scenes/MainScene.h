#pragma once
// The game's own start: the root with its managers, the main canvas with every screen, the
// overlays the root shows, and the title open. Needs the host's save store (a scene service).
#include "engine/scene/Scene.h"

namespace content {

void BuildMainScene(engine::Scene& scene);

}  // namespace content
