/*
 * Puts the listener on its object's contact list when it joins and takes it off when it leaves.
 */
#include "engine/contact/ContactListener.h"

#include "engine/scene/Object.h"

namespace engine {

void ContactListener::OnJoin() { GetObject().AddToList(ComponentList::ContactListeners, *this); }
void ContactListener::OnLeave() { GetObject().RemoveFromList(ComponentList::ContactListeners, *this); }

}  // namespace engine
