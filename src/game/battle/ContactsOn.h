#pragma once
// Templates make their colliders switched off, for scenes that only show them; a battle switches
// them on where its scene runs contacts.
#include "engine/contact/Collider.h"
#include "engine/contact/ContactSystem.h"
#include "engine/scene/Scene.h"

namespace game {

inline void SwitchOnWhereContactsRun(engine::Collider& collider) {
  const engine::Object& o = collider.GetObject();
  if (o.InScene() && o.GetScene()->GetService<engine::ContactSystem>()) collider.SetEnabled(true);
}

}  // namespace game
