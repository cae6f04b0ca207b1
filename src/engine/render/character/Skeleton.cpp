/*
 * Creates the bone objects under a character and poses them. The Pose() overloads narrow down step
 * by step: names become PoseDefs, these become one blended PoseSample, and the last overload
 * writes it to the bones. Build() runs before anything is written, and the rest table supplies
 * each bone's parent and offset.
 */
#include "engine/render/character/Skeleton.h"

#include <set>
#include <string>

#include "engine/core/Fault.h"
#include "engine/core/TableRows.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

struct BoneRest {
  Bone bone;
  Bone parent;
  glm::vec3 offset;
};

#define ARROWFALL_BONE_NAME(bone) #bone,
constexpr std::string_view kBoneNames[] = {ARROWFALL_BONES(ARROWFALL_BONE_NAME)};
#undef ARROWFALL_BONE_NAME

// The plain body's joints: hips 0.44 up, shoulders at the top of the chest, the neck at 0.92.
constexpr BoneRest kRest[] = {
    {Bone::Hips, Bone::Count, {0, 0.44f, 0}},
    {Bone::Chest, Bone::Hips, {0, 0.06f, 0}},
    {Bone::Head, Bone::Chest, {0, 0.42f, 0}},
    {Bone::UpperArmL, Bone::Chest, {-0.255f, 0.35f, 0}},
    {Bone::LowerArmL, Bone::UpperArmL, {0, -0.2f, 0}},
    {Bone::UpperArmR, Bone::Chest, {0.255f, 0.35f, 0}},
    {Bone::LowerArmR, Bone::UpperArmR, {0, -0.2f, 0}},
    {Bone::UpperLegL, Bone::Hips, {-0.105f, -0.03f, 0}},
    {Bone::LowerLegL, Bone::UpperLegL, {0, -0.2f, 0}},
    {Bone::UpperLegR, Bone::Hips, {0.105f, -0.03f, 0}},
    {Bone::LowerLegR, Bone::UpperLegR, {0, -0.2f, 0}},
};

// Each row after its parent's, so one pass builds the tree.
constexpr bool ParentsFirst() {
  // Checks that each parent's row index is smaller than its child's: LowerArmL in row 4 has
  // UpperArmL in row 3. Build() relies on it, as it dereferences the parent's pointer while
  // filling the array.
  for (size_t i = 0; i < std::size(kRest); ++i)
    if (kRest[i].parent != Bone::Count && static_cast<size_t>(kRest[i].parent) >= i) return false;
  return true;
}
// RestOf() uses the bone's value as the row index, so a row out of order would give a bone
// another's joint.
static_assert(OneRowPerIdInOrder(kRest, &BoneRest::bone, kBoneCount), "every bone needs its rest row, in the bones' order");
static_assert(ParentsFirst(), "a bone's parent comes before it");

const BoneRest& RestOf(Bone bone) { return kRest[static_cast<size_t>(bone)]; }

}  // namespace

glm::vec3 Skeleton::RestOffset(Bone bone) { return RestOf(bone).offset; }
Bone Skeleton::ParentOf(Bone bone) { return RestOf(bone).parent; }
std::string_view Skeleton::NameOf(Bone bone) { return kBoneNames[static_cast<size_t>(bone)]; }

void Skeleton::Build() {
  // The hips are filled first, so their pointer tells whether the tree was built.
  if (bones_[0]) return;
  Object& root = GetObject();
  for (size_t i = 0; i < kBoneCount; ++i) {
    const BoneRest& rest = kRest[i];
    Object& parent = rest.parent == Bone::Count ? root : *bones_[static_cast<size_t>(rest.parent)];
    const std::string_view name = NameOf(rest.bone);
    // An object already found under the bone's name is adopted and moved to its rest offset.
    Object* bone = parent.Find(name);
    if (!bone) bone = &parent.CreateChild(std::string(name));
    // Offsets add up along the chain: the neck is at 0.44 + 0.06 + 0.42 = 0.92.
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
    // Shared by all skeletons, so a missing name is reported once for the whole program, not once
    // per character or frame.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(to)).second) ReportFault("Skeleton: no pose named \"" + std::string(to) + "\"");
    Pose(PoseSample());
    return;
  }
  // An unknown `from` gives nullptr, and the target then shows without a fade.
  Pose(blend < 1.0f ? PoseLibrary::Find(from) : nullptr, fromTime, *target, toTime, blend);
}

void Skeleton::Pose(const PoseDef* from, float fromTime, const PoseDef& to, float toTime, float blend) {
  if (current_ != to.name) current_ = to.name;
  const PoseSample next = PoseSample::Of(to, toTime);
  const PoseDef* source = blend < 1.0f ? from : nullptr;
  // Each side is sampled at its own time, so both keep moving during the fade; a blend of 0.25 is
  // still three quarters source.
  Pose(source ? PoseSample::Blend(PoseSample::Of(*source, fromTime), next, blend) : next);
}

void Skeleton::Pose(const PoseSample& sample) {
  Build();
  for (size_t i = 0; i < kBoneCount; ++i) bones_[i]->SetLocalRotation(sample.rotations[i]);
  // Only the hips change position. Adding to the rest offset rather than the current position
  // keeps the bounce from accumulating: Run moves them between 0.40 and 0.445.
  bones_[0]->SetLocalPosition(kRest[0].offset + sample.hipsOffset);
}

}  // namespace engine
