#pragma once
// What the shield soldier's fight needs besides the held models: the blocking face of a held
// shield, the thrown shield with a model for each kind, the high guard's barrier and the hammer
// that swings while a shield is repaired.
#include <memory>

#include "engine/resource/Templates.h"
#include "engine/scene/Object.h"

namespace content::models {

// The held shield's plate blocks: a collider over its face and the shield behaviour.
void FitOutHeldShield(engine::Object& plate);
// The thrown shield and the barrier, by their paths.
void RegisterShieldPieces(engine::Templates& templates);
// A hidden hammer before a shield soldier's face, which its repair swings.
engine::Object& AddHammerMark(engine::Object& chara);

}  // namespace content::models
