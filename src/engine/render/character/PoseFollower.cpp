#include "engine/render/character/PoseFollower.h"


#include "engine/animation/Animator.h"
#include "engine/render/character/Skeleton.h"
#include "engine/scene/Object.h"
#include "engine/core/TextCompare.h"

namespace engine {
std::string PoseFollower::PoseFor(std::string_view state) const {
  if (auto it = poses_.find(std::string(state)); it != poses_.end()) return it->second;
  for (const PoseDef& pose : PoseLibrary::All())
    if (SameLetters(pose.name, state)) return pose.name;
  return std::string(state);
}

void PoseFollower::OnUpdate() {
  const Animator* animator = GetObject().Get<Animator>();
  Skeleton* skeleton = GetObject().Get<Skeleton>();
  if (!animator || !skeleton || !animator->Controller()) return;
  const AnimationSample s = animator->Sample();
  const auto& states = animator->Controller()->States();
  const auto name = [&](int state) { return state >= 0 ? PoseFor(states[static_cast<size_t>(state)].shortName) : std::string(); };
  if (s.to == AnimatorController::kNone) {
    skeleton->Pose(name(s.from), s.fromSeconds, name(s.from), s.fromSeconds, 1.0f);
  } else {
    skeleton->Pose(name(s.from), s.fromSeconds, name(s.to), s.toSeconds, s.blend);
  }
}

}  // namespace engine
