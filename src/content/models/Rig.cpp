#include "content/models/Rig.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/character/PoseFollower.h"
#include "engine/render/character/Skeleton.h"
#include "game/avatar/CAvatarChangeHelper.h"

namespace content::models {
namespace {

using engine::Bone;
using engine::Object;
using Helper = game::CAvatarChangeHelper;

constexpr const char* kFaceName = "Face";  // as the plain body names it

// The match's motions that have no pose of their own name, and the pose each one shows (POSE_000
// is the archer drawing its bow on the avatar screen). Every body carries them, since a fighter
// keeps its motions through a change of dress.
struct PoseRow {
  const char* state;
  const char* pose;
};
constexpr PoseRow kMatchPoses[] = {{"ATTACK", "Aim"},      {"ARROW_HOLD", "Aim"},   {"SUPER_ATTACK", "Aim"},
                                   {"THROW_POSE1", "Aim"}, {"THROW_POSE2", "Aim"},  {"SHIELD", "Guard"},
                                   {"FIX_SHIELD", "Guard"}, {"SUPER_SHIELD", "Guard"}, {"DAMAGED", "Hurt"},
                                   {"DANCE0", "Cheer"},    {"DANCE1", "Run"},       {"DANCE2", "Cheer"},
                                   {"DANCE3", "Idle"},      {"POSE_000", "Aim"}};

void AddProp(Object& bone, const char* name, const glm::vec3& offset) {
  bone.CreateChild(name).SetLocalPosition(offset);
}

}  // namespace

const std::shared_ptr<const engine::AnimatorController>& PoseStates() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const engine::PoseDef& pose : engine::PoseLibrary::All()) c->AddState({pose.name, pose.period});
    return c;
  }();
  return controller;
}

BodyParts DefaultBodyParts(const engine::BodyLook& look) {
  BodyParts parts;
  for (size_t i = 0; i < engine::kBoneCount; ++i) parts.bones[i] = engine::DefaultBodyPart(static_cast<Bone>(i), look);
  // The face is only made on a body, so it is taken from one.
  std::unique_ptr<Object> body = Object::MakeDetached("Face donor");
  const engine::Skeleton& skeleton = engine::BuildDefaultBody(*body, look);
  parts.face = skeleton.BoneObject(Bone::Head).Find(kFaceName)->Get<engine::MeshRenderer>()->mesh;
  return parts;
}

std::unique_ptr<Object> MakeBodyModel(std::string name, const engine::BodyLook& look) {
  return MakeBodyModel(std::move(name), DefaultBodyParts(look));
}

std::unique_ptr<Object> MakeBodyModel(std::string name, const BodyParts& parts) {
  std::unique_ptr<Object> root = Object::MakeDetached(std::move(name));
  engine::Skeleton& skeleton = root->Add<engine::Skeleton>();
  skeleton.Build();  // a detached tree runs no creation step yet
  for (size_t i = 0; i < engine::kBoneCount; ++i)
    skeleton.BoneObject(static_cast<Bone>(i)).Add<engine::MeshRenderer>().mesh = parts.bones[i];
  auto& face = skeleton.BoneObject(Bone::Head).CreateChild(kFaceName).Add<engine::MeshRenderer>(parts.face);
  face.outline = 0;
  skeleton.Pose("Idle", "Idle", 1.0f, 0.0f);
  root->CreateChild(Helper::kBaseName);
  AddProp(skeleton.BoneObject(Bone::Head), Helper::kHeadPropName, kHeadPropOffset);
  AddProp(skeleton.BoneObject(Bone::LowerArmL), Helper::kLeftPropName, kFistPropOffset);
  AddProp(skeleton.BoneObject(Bone::LowerArmR), Helper::kRightPropName, kFistPropOffset);
  root->Add<engine::Animator>(PoseStates()).Play("Idle", 0.0f);
  auto& follower = root->Add<engine::PoseFollower>();
  for (const PoseRow& row : kMatchPoses) follower.Map(row.state, row.pose);
  return root;
}

std::unique_ptr<Object> PartRoot(std::string name, engine::MeshPtr mesh, const glm::vec3& hangEuler) {
  std::unique_ptr<Object> root = Object::MakeDetached(std::move(name));
  Object& shape = root->CreateChild("Shape");
  shape.SetLocalRotation(glm::inverse(engine::EulerToQuat(hangEuler)));
  shape.Add<engine::MeshRenderer>().mesh = std::move(mesh);
  return root;
}

}  // namespace content::models
