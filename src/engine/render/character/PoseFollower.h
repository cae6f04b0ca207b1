#pragma once
// Poses the skeleton on its object from the Animator on its object, once a frame: the state
// fading out, the one fading in, the fade's weight, and each clip's time.
//
// A state shows the pose of the same name, in any case ("Base Layer.RUN" shows "Run"); a state
// named otherwise is mapped with Map(). Add it after the Animator, so that it reads the step the
// Animator made this frame rather than the last one.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {

class Animator;
class Skeleton;

class PoseFollower : public Component {
 public:
  // Shows `pose` for the state with this short name.
  void Map(std::string stateShortName, std::string pose) { poses_[std::move(stateShortName)] = std::move(pose); }
  // The pose shown for a state; the state's own short name when nothing matches (reported on use).
  std::string PoseFor(std::string_view stateShortName) const;

 protected:
  void OnUpdate() override;

 private:
  std::unordered_map<std::string, std::string> poses_;
};

}  // namespace engine
