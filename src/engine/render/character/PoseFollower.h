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
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;
class AnimatorController;
class Skeleton;
struct PoseDef;

class PoseFollower : public Component {
 public:
  // Shows `pose` for the state with this short name.
  void Map(std::string stateShortName, std::string pose) {
    poses_[std::move(stateShortName)] = std::move(pose);
    posesFor_ = nullptr;
  }
  // The pose shown for a state; the state's own short name when nothing matches (reported on use).
  std::string PoseFor(std::string_view stateShortName) const;

 protected:
  void OnUpdate() override;

 private:
  // The pose each of the controller's states shows, found once: nullptr where none is (that
  // state is then shown, and reported, by name).
  const PoseDef* PoseOf(const AnimatorController& controller, int state);

  std::unordered_map<std::string, std::string> poses_;
  // Found once, and again should they go, rather than asked of the object every frame.
  Ref<Animator> animator_;
  Ref<Skeleton> skeleton_;
  const AnimatorController* posesFor_ = nullptr;
  std::vector<const PoseDef*> statePoses_;
};

}  // namespace engine
