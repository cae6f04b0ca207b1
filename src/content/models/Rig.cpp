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

std::unique_ptr<Object> MakeBodyModel(std::string name, const engine::BodyLook& look) {
  std::unique_ptr<Object> root = Object::MakeDetached(std::move(name));
  engine::Skeleton& skeleton = engine::BuildDefaultBody(*root, look);
  root->CreateChild(Helper::kBaseName);
  AddProp(skeleton.BoneObject(Bone::Head), Helper::kHeadPropName, kHeadPropOffset);
  AddProp(skeleton.BoneObject(Bone::LowerArmL), Helper::kLeftPropName, kFistPropOffset);
  AddProp(skeleton.BoneObject(Bone::LowerArmR), Helper::kRightPropName, kFistPropOffset);
  root->Add<engine::Animator>(PoseStates()).Play("Idle", 0.0f);
  root->Add<engine::PoseFollower>();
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
