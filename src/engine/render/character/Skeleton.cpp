#include "engine/render/character/Skeleton.h"

#include <set>
#include <string>

#include "engine/core/Fault.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

struct BoneRest {
  std::string_view name;
  Bone parent;
  glm::vec3 offset;
};

// The plain body's joints: hips 0.44 up, shoulders at the top of the chest, the neck at 0.92.
constexpr BoneRest kRest[kBoneCount] = {
    {"Hips", Bone::Count, {0, 0.44f, 0}},
    {"Chest", Bone::Hips, {0, 0.06f, 0}},
    {"Head", Bone::Chest, {0, 0.42f, 0}},
    {"UpperArmL", Bone::Chest, {-0.255f, 0.35f, 0}},
    {"LowerArmL", Bone::UpperArmL, {0, -0.2f, 0}},
    {"UpperArmR", Bone::Chest, {0.255f, 0.35f, 0}},
    {"LowerArmR", Bone::UpperArmR, {0, -0.2f, 0}},
    {"UpperLegL", Bone::Hips, {-0.105f, -0.03f, 0}},
    {"LowerLegL", Bone::UpperLegL, {0, -0.2f, 0}},
    {"UpperLegR", Bone::Hips, {0.105f, -0.03f, 0}},
    {"LowerLegR", Bone::UpperLegR, {0, -0.2f, 0}},
};

const BoneRest& RestOf(Bone bone) { return kRest[static_cast<size_t>(bone)]; }

}  // namespace

glm::vec3 Skeleton::RestOffset(Bone bone) { return RestOf(bone).offset; }
Bone Skeleton::ParentOf(Bone bone) { return RestOf(bone).parent; }
std::string_view Skeleton::NameOf(Bone bone) { return RestOf(bone).name; }

void Skeleton::Build() {
  if (bones_[0]) return;
  Object& root = GetObject();
  // Parents come before their children in kRest, so one pass builds the tree.
  for (size_t i = 0; i < kBoneCount; ++i) {
    const BoneRest& rest = kRest[i];
    Object& parent = rest.parent == Bone::Count ? root : *bones_[static_cast<size_t>(rest.parent)];
    Object* bone = parent.Find(rest.name);
    if (!bone) bone = &parent.CreateChild(std::string(rest.name));
    bone->SetLocalPosition(rest.offset);
    bones_[i] = bone;
  }
}

void Skeleton::Pose(std::string_view from, std::string_view to, float blend, float time) {
  Pose(from, time, to, time, blend);
}

void Skeleton::Pose(std::string_view from, float fromTime, std::string_view to, float toTime, float blend) {
  const PoseDef* target = PoseLibrary::Find(to);
  if (!target) {
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(to)).second) ReportFault("Skeleton: no pose named \"" + std::string(to) + "\"");
    Pose(PoseSample());
    return;
  }
  current_ = target->name;
  const PoseSample next = PoseSample::Of(*target, toTime);
  const PoseDef* source = blend < 1.0f ? PoseLibrary::Find(from) : nullptr;
  Pose(source ? PoseSample::Blend(PoseSample::Of(*source, fromTime), next, blend) : next);
}

void Skeleton::Pose(const PoseSample& sample) {
  Build();
  for (size_t i = 0; i < kBoneCount; ++i) bones_[i]->SetLocalRotation(sample.rotations[i]);
  bones_[0]->SetLocalPosition(kRest[0].offset + sample.hipsOffset);
}

}  // namespace engine
