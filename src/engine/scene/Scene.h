#pragma once
// The scene: the object tree, the frame loop and the services the engine's systems share.
//
// One logic frame, in order:
//   input latch -> Network systems -> fixed steps of 0.02 s (components, then AfterFixedStep
//   systems such as contacts) -> frame updates (components, then Update systems) -> routines ->
//   Tweens systems -> deferred destruction -> Commit systems (the save store).
// Drawing is the host's, after the frame.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

enum class Phase : uint8_t { Network, AfterFixedStep, Update, Tweens, Commit, Count };

// An engine service that runs in one or more phases of the frame.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void RunPhase(Phase phase) = 0;
};

class Scene {
 public:
  explicit Scene(uint64_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // ---- objects
  // The hidden root: its children are the scene's top-level objects.
  Object& Root() { return *root_; }
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // Attaches a detached tree; every creation step of the tree runs inside this call.
  Object& Instantiate(std::unique_ptr<Object> tree, Object* parent = nullptr);
  Object* Find(std::string_view path) const { return root_->Find(path); }
  // Destroyed at the end of this frame (after routines and tweens).
  void Destroy(Object& object);
  void Destroy(const Ref<Object>& object);
  void DestroyImmediate(Object& object);
  // True while the scene itself is being torn down: components switched off then should not
  // reach for what lives outside the scene (the screen, the host), which may be gone already.
  bool ClosingDown() const { return closingDown_; }

  // ---- time
  const Time& GetTime() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

  // ---- the frame loop
  void RunFrame();
  void RunFrames(int count);

  // ---- shared parts
  Input& GetInput() { return input_; }
  RoutineScheduler& Routines() { return routines_; }
  RandomStream& MatchRandom() { return matchRandom_; }  // match flow: bots, teams, draws
  RandomStream& LookRandom() { return lookRandom_; }    // presentation only
  void Seed(uint64_t seed);

  void AddSystem(Phase phase, FrameSystem& system);
  void RemoveSystem(FrameSystem& system);

  // Engine services by type (resources, store, audio, ...): set by whoever owns them.
  template <class T>
  void SetService(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* GetService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // A table of looks (a theme, an ink) the scene's content set, or the table's own defaults,
  // shared by every scene that has none.
  template <class T>
  const T& ServiceOrDefault() const {
    static const T defaults{};
    const T* service = GetService<T>();
    return service ? *service : defaults;
  }

  size_t LiveComponentCount() const;

 private:
  friend class Object;
  friend class Component;

  void RegisterComponent(Component& c);
  void UnregisterComponent(Component& c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void DisableComponent(Component& c);  // OnDisable and OnLeave, routines left running
  void QueueRemoval(Component& c);
  void RemoveNow(Component& c);
  void RunStarts();
  void RunFixedStep();
  void RunUpdates();
  void RunPhase(Phase phase);
  void RunDestroys();
  void CompactLive();

  Time time_;
  Input input_;
  RoutineScheduler routines_;
  RandomStream matchRandom_, lookRandom_;
  std::unique_ptr<Object> root_;
  std::vector<Component*> live_;              // every component in the scene, in creation order
  std::vector<Ref<Component>> startQueue_;    // enabled, not yet started
  std::vector<Ref<Component>> startBatch_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Component>> removalQueue_;
  std::vector<FrameSystem*> systems_[static_cast<size_t>(Phase::Count)];
  std::unordered_map<std::type_index, void*> services_;
  double fixedAccumulator_ = 0;
  bool liveHoles_ = false;
  bool closingDown_ = false;
};

}  // namespace engine
