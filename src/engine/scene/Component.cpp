/*
 * Joins a component to its object and, through it, to the scene that does the activating and runs
 * the routines. Without an object in a scene, SetEnabled only records the flag and the routine
 * calls start or stop nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::~Component() = default;

Scene& Component::GetScene() const { return *object_->GetScene(); }
const Time& Component::GetTime() const { return object_->GetScene()->GetTime(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scene* scene = object_ ? object_->GetScene() : nullptr;
  // On an inactive object the flag is enough: no callback is due until the object itself becomes
  // active.
  if (!scene || !object_->ActiveInHierarchy()) return;
  if (enabled) {
    scene->ActivateComponent(*this);
  } else {
    // Switching a component off keeps its routines; only its object's deactivation stops them.
    scene->DisableComponent(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Scene* scene = object_ ? object_->GetScene() : nullptr;
  if (!scene || !object_->ActiveInHierarchy()) {
    ReportFault("StartRoutine on an inactive object: " + object_->Name());
    // The routine is destroyed on return without running a line of its body, since it begins
    // suspended.
    return {};
  }
  return scene->Routines().Start(std::move(routine), this, Life());
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (Scene* scene = object_ ? object_->GetScene() : nullptr) scene->Routines().Stop(handle.Id());
}

void Component::StopAllRoutines() {
  if (Scene* scene = object_ ? object_->GetScene() : nullptr) scene->Routines().StopAllOf(this);
}

}  // namespace engine
