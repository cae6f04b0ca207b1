#pragma once
// The stage's sound: the battle track, and an arrow loosed now and
// then, so that a recording of the stage has both music and an effect in it.
#include "engine/scene/Scene.h"

namespace content {

// Adds the player to the scene; silent where the host has no sound.
void AddStageSounds(engine::Scene& scene);

}  // namespace content
