#pragma once
// The one skeleton every character shares: bones are child objects under the character, so body
// parts hang on them as ordinary MeshRenderers and dressing up swaps a part's mesh.
//
// The character's origin is between its feet; it faces local +z. Rest offsets are for the plain
// default body, about 1.7 tall with the head near 45% of the height (see DefaultBody.h).
//
// Driving it. Whoever runs the animation states calls, once a frame,
//
//   skeleton.Pose(fromPose, toPose, blend, time);
//
// fromPose is the state being left, toPose the state being entered, blend runs 0..1 over the
// cross-fade (1 once it is done; from is then ignored), and time is seconds in the state, which
// drives the looping poses' cycles. Names are those of PoseLibrary (Pose.h). The Animator's
// states can drive it directly through a PoseFollower (PoseFollower.h), which gives each side of
// a fade its own clip time.
#include <array>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/character/Pose.h"
#include "engine/scene/Component.h"

namespace engine {

class Object;

class Skeleton : public Component {
 public:
  // Where each bone sits in its parent bone at rest (or in the character, for the hips).
  static glm::vec3 RestOffset(Bone bone);
  static Bone ParentOf(Bone bone);  // Bone::Count for the hips
  static std::string_view NameOf(Bone bone);

  // Makes the bone objects if they are not there yet (OnCreate does it too).
  void Build();
  Object& BoneObject(Bone bone) const { return *bones_[static_cast<size_t>(bone)]; }

  // Poses by name; an unknown name is reported once and holds the rest pose.
  void Pose(std::string_view from, std::string_view to, float blend, float time);
  // The same with a clock for each side of the fade.
  void Pose(std::string_view from, float fromTime, std::string_view to, float toTime, float blend);
  // The same with the poses already found; `from` is read only while blend < 1.
  void Pose(const PoseDef* from, float fromTime, const PoseDef& to, float toTime, float blend);
  void Pose(const PoseSample& sample);
  const std::string& CurrentPose() const { return current_; }

 protected:
  void OnCreate() override { Build(); }

 private:
  std::array<Object*, static_cast<size_t>(Bone::Count)> bones_{};
  std::string current_;
};

}  // namespace engine
