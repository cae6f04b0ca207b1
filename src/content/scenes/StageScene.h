#pragma once
// The stage as a look to judge: sky, mountains, castles, hills, the ground with its centre
// stream, the end pillars, characters with outlines and shadows, and widgets over them.
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/character/DefaultBody.h"
#include "engine/scene/Scene.h"

namespace content {

void BuildStageScene(engine::Scene& scene);
// Every named pose side by side on the stage's ground, each labelled by a colour.
void BuildPoseLineup(engine::Scene& scene);

// Makes `o` a default body playing one of its poses in a loop, from a point in its cycle (0..1).
void Animate(engine::Object& o, const engine::BodyLook& look, std::string_view pose, float cycle);
// The plain starting clothes in a vest and hair colour.
engine::BodyLook Look(glm::vec4 vest, glm::vec4 hair);

}  // namespace content
