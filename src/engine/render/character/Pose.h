#pragma once
// Named poses of the character skeleton. A pose is a few channels, each turning one bone (or
// raising the hips) by a base angle plus a swing that cycles with the pose's period: a held
// stance has no swing, a run swings limbs in opposite phases. Samples blend bone by bone.
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The skeleton's bones, one row each; a bone's name is its object's name under the character.
// Parents come before their children.
#define ARROWFALL_BONES(X)                                            \
  X(Hips) X(Chest) X(Head)                                            \
  X(UpperArmL) X(LowerArmL) X(UpperArmR) X(LowerArmR)                 \
  X(UpperLegL) X(LowerLegL) X(UpperLegR) X(LowerLegR)

enum class Bone : uint8_t {
#define ARROWFALL_BONE_ID(bone) bone,
  ARROWFALL_BONES(ARROWFALL_BONE_ID)
#undef ARROWFALL_BONE_ID
  Count
};
inline constexpr size_t kBoneCount = static_cast<size_t>(Bone::Count);

// One bone's turn in Euler degrees (z, x, y order): base + swing * sin(2 pi (harmonic t / period) + phase).
struct PoseChannel {
  Bone bone = Bone::Hips;
  glm::vec3 base{0.0f};
  glm::vec3 swing{0.0f};
  float phase = 0;     // radians
  float harmonic = 1;  // 2 swings twice a cycle (a bob on each stride)
};

struct PoseDef {
  std::string name;
  float period = 1.0f;  // seconds of one cycle
  std::vector<PoseChannel> channels;
  glm::vec3 hipsBase{0.0f};   // hips offset from rest
  glm::vec3 hipsSwing{0.0f};  // swings at twice the cycle: once per step
};

struct PoseSample {
  std::array<glm::quat, kBoneCount> rotations;
  glm::vec3 hipsOffset{0.0f};

  PoseSample();
  static PoseSample Of(const PoseDef& pose, float time);
  static PoseSample Blend(const PoseSample& from, const PoseSample& to, float t);
};

// The poses every body knows: Idle, Run, Aim, Guard, Down, Cheer, Hurt, and those content adds.
// A pose once found stays where it is: adding poses never moves the others.
class PoseLibrary {
 public:
  static const PoseDef* Find(std::string_view name);
  static const std::deque<PoseDef>& All();
  // Adds a pose, or replaces the one of the same name in place. Register before the first body is
  // rigged: a rig reads the table for its animator's states once.
  static const PoseDef& Register(PoseDef pose);

 private:
  static std::deque<PoseDef>& Table();
};

}  // namespace engine
