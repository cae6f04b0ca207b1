#pragma once
// Every model the game makes by resource path: avatar bodies, heads, accessories and caps, and
// the weapons with their missiles. Registered once for each scene.
#include "engine/resource/Templates.h"

namespace content::models {

void RegisterModelTemplates(engine::Templates& templates);

// One kind each, each in its own file.
void RegisterBodyModels(engine::Templates& templates);       // "Prefab/CharaParts/body/" + name
void RegisterHeadModels(engine::Templates& templates);       // "Prefab/CharaParts/head/" + name
void RegisterAccessoryModels(engine::Templates& templates);  // "Prefab/CharaParts/accessory/" + name
void RegisterCapModels(engine::Templates& templates);        // "Prefab/CharaParts/Cap/" and "Cap2/" + name
void RegisterWeaponModels(engine::Templates& templates);     // "Prefab/Weapon/..."

}  // namespace content::models
