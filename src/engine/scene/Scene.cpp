/*
 * Steps one scene forward: RunFrame advances the clocks, then runs components, systems and
 * routines in a set order. Components enter live_ through RegisterComponent, are switched on by
 * ActivateComponent, and get OnStart from a queue that is emptied before each pass of fixed steps
 * or updates. Destroy and QueueRemoval only queue references; RunDestroys works them off late in
 * the frame, and CompactLive then closes the gaps left in live_.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Fault.h"

namespace engine {
namespace {
// Accumulated frame time is a sum of 1/60s: allow for rounding so 6 frames make exactly 5 steps.
constexpr double kStepSlack = 1e-9;
constexpr uint64_t kLookStream = 0x5eed100cULL;
constexpr double kFixedStep = 0.02;  // kFixedStepSeconds, in the precision of the clocks
}  // namespace

// The root has no parent to take its state from, so its scene and active flag are set by hand.
Scene::Scene(uint64_t seed) : routines_(time_), root_(new Object("SceneRoot")) {
  root_->scene_ = this;
  root_->activeInHierarchy_ = true;
  Seed(seed);
}

Scene::~Scene() {
  // Set before any teardown callback runs, so that OnDisable and OnDestroy already see
  // ClosingDown() as true.
  closingDown_ = true;
  routines_.StopAll();
  // Tear the tree down with the usual callbacks, children before the root.
  while (root_->ChildCount() > 0) root_->Child(root_->ChildCount() - 1).DestroyNow();
}

void Scene::Seed(uint64_t seed) {
  matchRandom_.Seed(seed);
  // The second stream has its own constant, so drawing random looks doesn't shift the numbers the
  // match draws from the same seed.
  lookRandom_.Seed(seed, kLookStream);
}

Object& Scene::CreateObject(std::string name, Object* parent) {
  return (parent ? *parent : *root_).CreateChild(std::move(name));
}

Object& Scene::Instantiate(std::unique_ptr<Object> tree, Object* parent) {
  return (parent ? *parent : *root_).Adopt(std::move(tree));
}

void Scene::Destroy(Object& object) {
  if (object.pendingDestroy_ || &object == root_.get()) return;
  object.pendingDestroy_ = true;
  destroyQueue_.emplace_back(object);
}

void Scene::Destroy(const Ref<Object>& object) {
  if (Object* o = object.TryGet()) Destroy(*o);
}

void Scene::DestroyImmediate(Object& object) {
  if (&object == root_.get()) return;
  object.DestroyNow();
}

void Scene::AddSystem(Phase phase, FrameSystem& system) {
  auto& list = systems_[static_cast<size_t>(phase)];
  // The list keeps a plain pointer, so a system must be removed before it dies. Adding it twice to
  // one phase changes nothing, but it may sit in several phases.
  if (std::find(list.begin(), list.end(), &system) == list.end()) list.push_back(&system);
}

void Scene::RemoveSystem(FrameSystem& system) {
  for (auto& list : systems_) list.erase(std::remove(list.begin(), list.end(), &system), list.end());
}

size_t Scene::LiveComponentCount() const {
  return static_cast<size_t>(std::count_if(live_.begin(), live_.end(), [](Component* c) { return c != nullptr; }));
}

// ---- components

void Scene::RegisterComponent(Component& c) {
  c.sceneSlot_ = static_cast<int>(live_.size());
  live_.push_back(&c);
}

void Scene::UnregisterComponent(Component& c) {
  if (c.sceneSlot_ < 0) return;
  // The slot is emptied, not erased: a pass over live_ may be under way, and the other components'
  // sceneSlot_ values must stay right.
  live_[static_cast<size_t>(c.sceneSlot_)] = nullptr;
  c.sceneSlot_ = -1;
  liveHoles_ = true;
}

void Scene::ActivateComponent(Component& c) {
  Object& object = c.GetObject();
  if (!c.created_) {
    c.created_ = true;
    RunGuarded("OnCreate", [&] { c.OnCreate(); });
  }
  // The creation step may have switched the object or the component off again.
  if (!c.enabled_ || c.enableCalled_ || !object.activeInHierarchy_ || c.destroyed_) return;
  // Set before the callbacks, so a nested activation of the same component returns at the check
  // above instead of joining twice.
  c.enableCalled_ = true;
  RunGuarded("OnJoin", [&] { c.OnJoin(); });
  RunGuarded("OnEnable", [&] { c.OnEnable(); });
  // A component switched off and on before its first start is queued twice; RunStarts skips the
  // second entry because started_ is set by then.
  if (!c.started_) startQueue_.emplace_back(c);
}

void Scene::DeactivateComponent(Component& c) {
  // Stops routines even when the component was never enabled, a case in which DisableComponent
  // returns at once.
  routines_.StopAllOf(&c);
  DisableComponent(c);
}

void Scene::DisableComponent(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  RunGuarded("OnDisable", [&] { c.OnDisable(); });
  RunGuarded("OnLeave", [&] { c.OnLeave(); });
}

void Scene::QueueRemoval(Component& c) {
  if (c.pendingRemoval_) return;
  c.pendingRemoval_ = true;
  removalQueue_.emplace_back(c);
}

void Scene::RemoveNow(Component& c) {
  Object& object = c.GetObject();
  DisableComponent(c);
  routines_.StopAllOf(&c);
  // OnDestroy is paired with OnCreate: a component that never had its creation step gets neither.
  if (c.created_ && !c.destroyed_) {
    c.destroyed_ = true;
    RunGuarded("OnDestroy", [&] { c.OnDestroy(); });
  }
  UnregisterComponent(c);
  auto& list = object.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  // Erasing the owning pointer deletes the component, so `c` must not be touched after this.
  if (it != list.end()) list.erase(it);
}

// ---- the frame

void Scene::RunStarts() {
  // Starts may enable more components; those start in the same pass.
  while (!startQueue_.empty()) {
    // Swapping lets OnStart push to startQueue_ without disturbing the loop below, and both
    // vectors keep their capacity for later frames.
    startBatch_.swap(startQueue_);
    for (auto& ref : startBatch_) {
      Component* c = ref.TryGet();
      // A component that is off right now is dropped, not kept waiting; ActivateComponent queues
      // it again when it comes back on.
      if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      RunGuarded("OnStart", [&] { c->OnStart(); });
    }
    startBatch_.clear();
  }
}

void Scene::RunFixedStep() {
  time_.inFixedStep = true;
  const float frameDelta = time_.deltaTime;
  time_.deltaTime = kFixedStepSeconds;
  input_.BeginFixedStep();
  RunStarts();
  // The count is taken once, so components registered during the pass wait for the next one.
  // Indexing stays valid if live_ grows and reallocates.
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c && !c->noFixedStep_ && c->started_ && c->enableCalled_) RunGuarded("OnFixedStep", [&] { c->OnFixedStep(); });
  }
  RunPhase(Phase::AfterFixedStep);
  input_.EndFixedStep();
  // Advanced after the step, so callbacks inside it read the time at which the step began.
  time_.fixedTime += kFixedStep;
  ++time_.fixedStepCount;
  time_.deltaTime = frameDelta;
  time_.inFixedStep = false;
}

void Scene::RunUpdates() {
  RunStarts();
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c && !c->noUpdate_ && c->started_ && c->enableCalled_) RunGuarded("OnUpdate", [&] { c->OnUpdate(); });
  }
}

void Scene::RunPhase(Phase phase) {
  auto& list = systems_[static_cast<size_t>(phase)];
  // Goes by index with the size read again each time, so a system added to this phase during the
  // pass also runs in it.
  for (size_t i = 0; i < list.size(); ++i) {
    FrameSystem* system = list[i];
    RunGuarded("system", [&] { system->RunPhase(phase); });
  }
}

void Scene::RunDestroys() {
  // Loops until both queues are empty, so whatever the destroy callbacks queue is gone in the same
  // frame. Component removals go first, newest first; objects follow in the order they were
  // queued.
  while (!removalQueue_.empty() || !destroyQueue_.empty()) {
    if (!removalQueue_.empty()) {
      Ref<Component> ref = removalQueue_.back();
      removalQueue_.pop_back();
      if (Component* c = ref.TryGet()) RemoveNow(*c);
      continue;
    }
    Ref<Object> ref = destroyQueue_.front();
    destroyQueue_.erase(destroyQueue_.begin());
    if (Object* o = ref.TryGet()) o->DestroyNow();
  }
}

void Scene::CompactLive() {
  if (!liveHoles_) return;
  size_t kept = 0;
  for (Component* c : live_) {
    if (!c) continue;
    c->sceneSlot_ = static_cast<int>(kept);
    // `kept` never passes the read position, so packing in place is sound and keeps creation
    // order: [A, null, B] becomes [A, B], with B's slot going from 2 to 1.
    live_[kept++] = c;
  }
  live_.resize(kept);
  liveHoles_ = false;
}

void Scene::RunFrame() {
  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(kFrameSeconds);
  time_.deltaTime = static_cast<float>(kFrameSeconds * time_.timeScale);
  time_.unscaledTime += kFrameSeconds;
  time_.time += kFrameSeconds * time_.timeScale;
  input_.BeginFrame();

  RunPhase(Phase::Network);
  // At time scale 1, frame one gathers 0.0167 s and runs no step; frames two to six run one each.
  // At scale 0 no step runs, but updates still do, with a zero deltaTime.
  fixedAccumulator_ += kFrameSeconds * time_.timeScale;
  while (fixedAccumulator_ + kStepSlack >= kFixedStep) {
    fixedAccumulator_ -= kFixedStep;
    RunFixedStep();
  }
  RunUpdates();
  RunPhase(Phase::Update);
  routines_.Step();
  RunPhase(Phase::Tweens);
  RunDestroys();
  CompactLive();
  RunPhase(Phase::Commit);
}

void Scene::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

}  // namespace engine
