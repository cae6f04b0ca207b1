/*
 * Puts a component on its object's drawing list when it joins, off when it leaves.
 */
#include "engine/render/Renderable.h"

#include "engine/scene/Object.h"

namespace engine {

void Renderable::OnJoin() { GetObject().AddToList(ComponentList::Drawing, *this); }
void Renderable::OnLeave() { GetObject().RemoveFromList(ComponentList::Drawing, *this); }

}  // namespace engine
