#pragma once
// The stage as a look to judge: sky, mountains, castles, hills, the ground with its centre
// stream, the end pillars, characters with outlines and shadows, and widgets over them.
#include <string_view>

#include <glm/glm.hpp>

#include "content/models/Dress.h"
#include "engine/scene/Scene.h"

namespace content {

void BuildStageScene(engine::Scene& scene);
// Every named pose side by side on the stage's ground, each labelled by a colour.
void BuildPoseLineup(engine::Scene& scene);

// Dresses `o` in an outfit, playing one of its poses in a loop from a point in its cycle (0..1).
void Animate(engine::Object& o, const models::Outfit& outfit, std::string_view pose, float cycle);

// The outfits the stage and the gallery show.
namespace outfits {
models::Outfit BlueArcher();
models::Outfit RedShield();
models::Outfit GreenHero();
models::Outfit Lineup(size_t i);
}  // namespace outfits

}  // namespace content
