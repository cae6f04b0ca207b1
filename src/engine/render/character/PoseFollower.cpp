/*
 * Carries the Animator's current states over to the Skeleton on the same object each frame.
 * OnUpdate() takes a sample, turns its state indices into poses through a cached table, and passes
 * both sides of the fade on; states without a pose go by name instead.
 */
#include "engine/render/character/PoseFollower.h"


#include "engine/animation/Animator.h"
#include "engine/render/character/Skeleton.h"
#include "engine/scene/Object.h"
#include "engine/core/TextCompare.h"

namespace engine {
// A Map() entry wins over a pose of the same name. The library's own spelling is returned because
// PoseLibrary::Find() compares exactly.
std::string PoseFollower::PoseFor(std::string_view state) const {
  if (auto it = poses_.find(std::string(state)); it != poses_.end()) return it->second;
  for (const PoseDef& pose : PoseLibrary::All())
    if (SameLetters(pose.name, state)) return pose.name;
  return std::string(state);
}

// The table is rebuilt when the controller or its state count changes, or after Map() clears
// posesFor_. Its pointers stay good because the library never moves its poses.
const PoseDef* PoseFollower::PoseOf(const AnimatorController& controller, int state) {
  const auto& states = controller.States();
  if (posesFor_ != &controller || statePoses_.size() != states.size()) {
    statePoses_.clear();
    for (const AnimatorController::State& s : states) statePoses_.push_back(PoseLibrary::Find(PoseFor(s.shortName)));
    posesFor_ = &controller;
  }
  return state >= 0 && static_cast<size_t>(state) < statePoses_.size() ? statePoses_[static_cast<size_t>(state)] : nullptr;
}

void PoseFollower::OnUpdate() {
  // A component waiting to be removed is no longer found on its object.
  if (!animator_ || animator_->PendingRemoval()) animator_ = GetObject().Get<Animator>();
  if (!skeleton_ || skeleton_->PendingRemoval()) skeleton_ = GetObject().Get<Skeleton>();
  const Animator* animator = animator_.TryGet();
  Skeleton* skeleton = skeleton_.TryGet();
  if (!animator || !skeleton || !animator->Controller()) return;
  const AnimatorController& controller = *animator->Controller();
  const AnimationSample s = animator->Sample();
  // Outside a transition the current state becomes the target at full weight, with its own clock.
  const int to = s.to == AnimatorController::kNone ? s.from : s.to;
  const float toSeconds = s.to == AnimatorController::kNone ? s.fromSeconds : s.toSeconds;
  const float blend = s.to == AnimatorController::kNone ? 1.0f : s.blend;
  const PoseDef* target = PoseOf(controller, to);
  const PoseDef* source = PoseOf(controller, s.from);
  // A missing source does not matter once the fade is complete.
  if (target && (source || blend >= 1.0f)) return skeleton->Pose(source, s.fromSeconds, *target, toSeconds, blend);
  // A state that shows no known pose goes by name, which reports it.
  const auto& states = controller.States();
  const auto name = [&](int state) { return state >= 0 ? PoseFor(states[static_cast<size_t>(state)].shortName) : std::string(); };
  skeleton->Pose(name(s.from), s.fromSeconds, name(to), toSeconds, blend);
}

}  // namespace engine
