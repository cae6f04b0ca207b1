#pragma once
// A behaviour attached to an Object. Lifecycle, in order: OnCreate the first time its object is
// active in the hierarchy, OnEnable, OnStart before its first update, then OnFixedStep and
// OnUpdate; OnDisable when it or its object stops being active; OnDestroy once, at the end.
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Time.h"

namespace engine {

class Object;
class Scene;

class Component : public Living {
 public:
  ~Component() override;

  Object& GetObject() const { return *object_; }
  Scene& GetScene() const;
  const Time& GetTime() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool Created() const { return created_; }
  bool Started() const { return started_; }
  // Removed at the end of the frame: its object no longer finds it.
  bool PendingRemoval() const { return pendingRemoval_; }

  // Routines run at once up to their first wait and belong to this component: they stop when it
  // stops them, or when its object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // The scene calls these on every live component; the empty ones below mark a component whose
  // class has nothing to do in them, and the scene passes it by from then on.
  virtual void OnFixedStep() { noFixedStep_ = true; }
  virtual void OnUpdate() { noUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Engine parts only: OnJoin runs just before OnEnable, OnLeave just after OnDisable.
  virtual void OnJoin() {}
  virtual void OnLeave() {}

 private:
  friend class Object;
  friend class Scene;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool destroyed_ = false;
  bool pendingRemoval_ = false;
  bool noFixedStep_ = false;
  bool noUpdate_ = false;
  int sceneSlot_ = -1;  // index in the scene's update list
};

}  // namespace engine
