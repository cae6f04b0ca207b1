#include "engine/render/character/Pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHalfTurn = std::numbers::pi_v<float>;

// Signs, as the body sees them: -x swings a hanging limb forward (+x back, so +x bends a knee),
// +x tips an upright part forward; +z swings a hanging limb towards +x, the body's right.
std::deque<PoseDef> MakePoses() {
  using B = Bone;
  std::deque<PoseDef> poses;

  // Standing at ease, breathing: the shoulders rise and the arms sway a little.
  poses.push_back({"Idle", 5.2f,
                   {{B::Chest, {0, 0, 0}, {1.5f, 0, 0}, 0, 2},
                    {B::Head, {-3, 0, 0}, {0, 0, 2}, 0, 1},
                    {B::UpperArmL, {0, 0, -9}, {0, 0, -2.5f}, 0, 2},
                    {B::UpperArmR, {0, 0, 9}, {0, 0, 2.5f}, 0, 2},
                    {B::LowerArmL, {-18, 0, 0}, {}, 0, 1},
                    {B::LowerArmR, {-18, 0, 0}, {}, 0, 1},
                    {B::UpperLegL, {0, 0, -2}, {}, 0, 1},
                    {B::UpperLegR, {0, 0, 2}, {}, 0, 1}},
                   {0, 0, 0},
                   {0, -0.012f, 0}});

  // A bouncy run: leaning in, knees high, arms pumping against the legs.
  poses.push_back({"Run", 0.56f,
                   {{B::Chest, {14, 0, 0}, {0, 7, 0}, 0, 1},
                    {B::Head, {-12, 0, 0}, {0, -5, 0}, 0, 1},
                    {B::UpperLegL, {-14, 0, 0}, {50, 0, 0}, 0, 1},
                    {B::UpperLegR, {-14, 0, 0}, {50, 0, 0}, kHalfTurn, 1},
                    {B::LowerLegL, {48, 0, 0}, {42, 0, 0}, -1.0f, 1},
                    {B::LowerLegR, {48, 0, 0}, {42, 0, 0}, kHalfTurn - 1.0f, 1},
                    {B::UpperArmL, {-8, 0, -10}, {-46, 0, 0}, 0, 1},
                    {B::UpperArmR, {-8, 0, 10}, {-46, 0, 0}, kHalfTurn, 1},
                    {B::LowerArmL, {-78, 0, 0}, {}, 0, 1},
                    {B::LowerArmR, {-78, 0, 0}, {}, 0, 1}},
                   {0, -0.04f, 0},
                   {0, 0.045f, 0}});

  // Drawing a bow held in the left hand, the right hand at the string by the chin.
  poses.push_back({"Aim", 3.0f,
                   {{B::Chest, {-4, -25, 0}, {0.8f, 0, 0}, 0, 2},
                    {B::Head, {-6, 22, 0}, {}, 0, 1},
                    {B::UpperArmL, {-95, 18, 0}, {}, 0, 1},
                    {B::LowerArmL, {-5, 0, 0}, {}, 0, 1},
                    {B::UpperArmR, {-85, -30, 0}, {}, 0, 1},
                    {B::LowerArmR, {-110, 0, 0}, {}, 0, 1},
                    {B::UpperLegL, {-12, 0, -6}, {}, 0, 1},
                    {B::UpperLegR, {10, 0, 6}, {}, 0, 1}},
                   {0, -0.02f, 0},
                   {0, -0.006f, 0}});

  // Shield held over the head in both hands.
  poses.push_back({"Guard", 2.0f,
                   {{B::Chest, {-6, 0, 0}, {1, 0, 0}, 0, 2},
                    {B::Head, {-8, 0, 0}, {}, 0, 1},
                    {B::UpperArmL, {-172, 0, -30}, {}, 0, 1},
                    {B::UpperArmR, {-172, 0, 30}, {}, 0, 1},
                    {B::LowerArmL, {-20, 0, 0}, {}, 0, 1},
                    {B::LowerArmR, {-20, 0, 0}, {}, 0, 1},
                    {B::UpperLegL, {-10, 0, -8}, {}, 0, 1},
                    {B::UpperLegR, {6, 0, 8}, {}, 0, 1},
                    {B::LowerLegL, {10, 0, 0}, {}, 0, 1}},
                   {0, -0.01f, 0},
                   {0, -0.008f, 0}});

  // Worn out: sitting on the ground, legs out, slumped and panting.
  poses.push_back({"Down", 0.9f,
                   {{B::Chest, {24, 0, 0}, {3, 0, 0}, 0, 2},
                    {B::Head, {18, 0, 0}, {2, 0, 0}, 0, 2},
                    {B::UpperLegL, {-86, 0, -8}, {}, 0, 1},
                    {B::UpperLegR, {-86, 0, 8}, {}, 0, 1},
                    {B::UpperArmL, {-20, 0, -14}, {}, 0, 1},
                    {B::UpperArmR, {-20, 0, 14}, {}, 0, 1},
                    {B::LowerArmL, {-20, 0, 0}, {}, 0, 1},
                    {B::LowerArmR, {-20, 0, 0}, {}, 0, 1}},
                   {0, -0.34f, 0},
                   {0, 0.004f, 0}});

  // Arms up in a V, hopping.
  poses.push_back({"Cheer", 0.8f,
                   {{B::Chest, {-6, 0, 0}, {0, 0, 4}, 0, 1},
                    {B::Head, {-10, 0, 0}, {0, 0, 6}, 0, 1},
                    {B::UpperArmL, {0, 0, -150}, {0, 0, -14}, 0, 2},
                    {B::UpperArmR, {0, 0, 150}, {0, 0, 14}, 0, 2},
                    {B::LowerArmL, {0, 0, -10}, {}, 0, 1},
                    {B::LowerArmR, {0, 0, 10}, {}, 0, 1},
                    {B::LowerLegL, {12, 0, 0}, {12, 0, 0}, 0, 2},
                    {B::LowerLegR, {12, 0, 0}, {12, 0, 0}, 0, 2}},
                   {0, 0.02f, 0},
                   {0, 0.05f, 0}});

  // Hit: thrown back, arms flung out.
  poses.push_back({"Hurt", 1.0f,
                   {{B::Chest, {-18, 0, 0}, {}, 0, 1},
                    {B::Head, {-14, 0, 8}, {}, 0, 1},
                    {B::UpperArmL, {28, 0, -45}, {}, 0, 1},
                    {B::UpperArmR, {28, 0, 45}, {}, 0, 1},
                    {B::LowerArmL, {-25, 0, 0}, {}, 0, 1},
                    {B::LowerArmR, {-25, 0, 0}, {}, 0, 1},
                    {B::UpperLegL, {-18, 0, 0}, {}, 0, 1},
                    {B::LowerLegL, {20, 0, 0}, {}, 0, 1}},
                   {0, -0.02f, 0},
                   {}});
  return poses;
}

}  // namespace

PoseSample::PoseSample() { rotations.fill(glm::quat(1, 0, 0, 0)); }

PoseSample PoseSample::Of(const PoseDef& pose, float time) {
  PoseSample s;
  const float cycle = kTwoPi * time / std::max(pose.period, 1e-3f);
  for (const PoseChannel& c : pose.channels)
    s.rotations[static_cast<size_t>(c.bone)] = EulerToQuat(c.base + c.swing * std::sin(cycle * c.harmonic + c.phase));
  // |sin| peaks once a step and never dips below the base: a bounce off the ground.
  s.hipsOffset = pose.hipsBase + pose.hipsSwing * std::abs(std::sin(cycle));
  return s;
}

PoseSample PoseSample::Blend(const PoseSample& from, const PoseSample& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  PoseSample s;
  for (size_t i = 0; i < kBoneCount; ++i) s.rotations[i] = glm::slerp(from.rotations[i], to.rotations[i], t);
  s.hipsOffset = glm::mix(from.hipsOffset, to.hipsOffset, t);
  return s;
}

std::deque<PoseDef>& PoseLibrary::Table() {
  static std::deque<PoseDef> poses = MakePoses();
  return poses;
}

const std::deque<PoseDef>& PoseLibrary::All() { return Table(); }

const PoseDef* PoseLibrary::Find(std::string_view name) {
  for (const PoseDef& p : All())
    if (p.name == name) return &p;
  return nullptr;
}

const PoseDef& PoseLibrary::Register(PoseDef pose) {
  for (PoseDef& p : Table())
    if (p.name == pose.name) return p = std::move(pose);
  return Table().emplace_back(std::move(pose));
}

}  // namespace engine
