#include "engine/contact/Collider.h"

#include "engine/contact/ContactSystem.h"
#include "engine/core/Fault.h"
#include "engine/scene/Scene.h"

namespace engine {

void Collider::OnEnable() {
  hasPrevious_ = false;  // an object switched on somewhere new has not travelled there
  if (ContactSystem* contacts = GetScene().GetService<ContactSystem>())
    contacts->Add(*this);
  else
    ReportFault("collider on " + GetObject().Name() + " enabled in a scene without a contact system");
}

void Collider::OnDisable() {
  if (ContactSystem* contacts = GetScene().GetService<ContactSystem>()) contacts->Remove(*this);
}

}  // namespace engine
