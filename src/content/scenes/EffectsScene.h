#pragma once
// The particle effects as looks to judge: all nine side by side on the stage, each re-fired on a
// loop so a still picture catches its bursts in mid-life, with an arrow flying an arc under its
// trail; or one effect alone, large.
#include <string_view>

#include "engine/scene/Scene.h"

namespace content {

void BuildEffectsScene(engine::Scene& scene);
// One effect by its template name ("fire_exp"), drawn at twice its size; false for an unknown name.
bool BuildEffectAlone(engine::Scene& scene, std::string_view name);

}  // namespace content
