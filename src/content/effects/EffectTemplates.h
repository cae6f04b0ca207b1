#pragma once
// The looks of the game's particle effect kinds, as templates under each kind's path
// ("Prefab/Effect/<kind in lower case>"): a root object with one child emitter a layer (flash,
// ring, sparks, smoke...). Sizes are world units of the stage, where a character stands about
// two units tall.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/resource/Templates.h"
#include "engine/scene/Object.h"

namespace content::fx {

// The kinds, in the game's order, by the last part of their template path.
const std::vector<std::string_view>& EffectNames();

// Builds one effect's tree by its name ("fire_exp"); nullptr for an unknown name.
std::unique_ptr<engine::Object> BuildEffect(engine::Scene& scene, std::string_view name);

// Registers every kind's effect under its template path.
void RegisterEffectTemplates(engine::Scene& scene, engine::Templates& templates);

}  // namespace content::fx
