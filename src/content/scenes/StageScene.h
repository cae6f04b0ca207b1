#pragma once
// The stage as a look to judge: sky, mountains, castles, hills, the ground with its centre
// stream, the end pillars, characters with outlines and shadows, and widgets over them.
#include "engine/scene/Scene.h"

namespace content {

void BuildStageScene(engine::Scene& scene);
// Every named pose side by side on the stage's ground, each labelled by a colour.
void BuildPoseLineup(engine::Scene& scene);

}  // namespace content
