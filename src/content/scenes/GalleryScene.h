#pragma once
// Everything the game draws, on one screen to judge at a glance: every widget of the kit, both
// typefaces, characters in two poses, a trail, a particle effect and a popup over its dimmer. It
// plays a coin and the win jingle as it opens, to hear the sound is alive.
#include "engine/scene/Scene.h"

namespace content {

void BuildGalleryScene(engine::Scene& scene);

}  // namespace content
