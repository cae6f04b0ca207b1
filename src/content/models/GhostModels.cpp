#include "content/models/GhostModels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "content/models/Chunky.h"
#include "content/scenes/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/contact/BoxCollider.h"
#include "engine/contact/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshKit.h"
#include "game/battle/CYurei.h"
#include "game/battle/YureiManager.h"
#include "rooms/replica/NetTransform.h"

namespace content::models {
namespace {

// A round head that narrows into a curling tail, two stubby arms and a face that looks along +z
// (the way it flies when it turns right).
constexpr float kHeadRadius = 0.42f;
constexpr glm::vec3 kHeadAt{0.0f, 0.15f, 0.0f};
constexpr float kTailRadius = 0.3f, kTailLength = 0.55f;
constexpr float kEyeRadius = 0.07f;
constexpr glm::vec3 kEyeAt{0.14f, 0.24f, 0.36f};
constexpr float kArmRadius = 0.09f;
constexpr glm::vec3 kShoulderAt{0.36f, 0.05f, 0.08f};
constexpr glm::vec3 kArmReach{0.14f, 0.13f, 0.12f};
constexpr glm::vec3 kTailAt{0.0f, -0.3f, -0.05f};
// Idling: a slow bob with the tail and arms drifting; moving: leaning into the way, the tail
// wagging hard and the arms swept back.
constexpr float kIdleSeconds = 1.6f, kIdleBob = 0.06f, kIdleWag = 10.0f, kIdleArms = 12.0f;
constexpr float kMovingSeconds = 0.6f, kMovingBob = 0.03f, kMovingLean = 18.0f, kMovingWag = 28.0f;
constexpr float kMovingArms = -35.0f, kMovingArmSwing = 10.0f;
// The contact areas: the blue one a capsule, the red one a box, each about the head's size.
constexpr float kBlueRadius = 0.4f, kBlueHeight = 1.1f;
constexpr glm::vec3 kRedBox{0.8f, 1.1f, 0.8f};
// The "you" mark: a gold arrowhead over the head.
constexpr glm::vec3 kMarkAt{0.0f, 0.95f, 0.0f};
constexpr float kMarkRadius = 0.16f, kMarkHeight = 0.28f;

// High up a ghost waits level with the match display across the top of the screen, so it is drawn
// lower than where it is, by this much at flight height and by less as it comes down, none at all
// near the ground where it grows out of its character and dives through the others. Its place in
// the match, and its contact areas with it, stay where the ghost code puts them.
constexpr float kDrawnDropAtFlight = 1.2f;
constexpr float kDrawnDropFrom = 0.0f;  // local height where the drop begins

glm::vec4 Pale(const glm::vec4& c) { return glm::mix(c, palette::kParchment, 0.35f); }

// The parts move on their own: the body bobs, the tail wags from where it joins, the arms swing
// from the shoulders.
struct GhostMeshes {
  engine::MeshPtr body, tail, armLeft, armRight;
};

GhostMeshes MakeGhostMeshes(const glm::vec4& colour) {
  const glm::vec4 pale = Pale(colour);
  engine::MeshBuilder body;
  body.Add(Ball(kHeadRadius, pale, kSmooth), kHeadAt);
  body.Add(Ball(kEyeRadius, palette::kInk), kEyeAt);
  body.Add(Ball(kEyeRadius, palette::kInk), {-kEyeAt.x, kEyeAt.y, kEyeAt.z});
  body.Add(Ball(kEyeRadius * 0.8f, colour), {0.0f, 0.08f, 0.4f});
  engine::MeshBuilder tail;
  tail.Add(engine::mesh::Cone(kTailRadius, kTailLength, pale), glm::vec3(0.0f), {200.0f, 0.0f, 12.0f});
  engine::MeshBuilder left, right;
  left.AddCapsules({glm::vec3(0.0f), kArmReach}, kArmRadius, pale);
  right.AddCapsules({glm::vec3(0.0f), {-kArmReach.x, kArmReach.y, kArmReach.z}}, kArmRadius, pale);
  return {body.Build(), tail.Build(), left.Build(), right.Build()};
}

// The two states the ghost code plays: idling (low, before and after a dive) and moving (at
// flight height), each one loop of a clip.
std::shared_ptr<const engine::AnimatorController> GhostMotions() {
  static const auto motions = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState({game::YureiManager::kAnimIdle, kIdleSeconds});
    c->AddState({game::YureiManager::kAnimMoving, kMovingSeconds});
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return motions;
}

// One instant of a state's loop: how high the body bobs, how far the ghost leans into its way,
// the tail's wag and the arms' lift, in degrees.
struct GhostPoseValues {
  float bob = 0, lean = 0, tail = 0, arms = 0;
};

GhostPoseValues PoseAt(bool moving, float seconds) {
  const float turn = 2.0f * glm::pi<float>();
  if (!moving) {
    const float phase = turn * seconds / kIdleSeconds;
    return {.bob = kIdleBob * std::sin(phase), .lean = 0.0f, .tail = kIdleWag * std::sin(phase), .arms = kIdleArms * std::sin(phase)};
  }
  const float phase = turn * seconds / kMovingSeconds;
  return {.bob = kMovingBob * std::sin(2.0f * phase),
          .lean = kMovingLean,
          .tail = kMovingWag * std::sin(phase),
          .arms = kMovingArms + kMovingArmSwing * std::sin(phase)};
}

GhostPoseValues Mix(const GhostPoseValues& a, const GhostPoseValues& b, float t) {
  return {glm::mix(a.bob, b.bob, t), glm::mix(a.lean, b.lean, t), glm::mix(a.tail, b.tail, t), glm::mix(a.arms, b.arms, t)};
}

// Poses one coloured model from its animator each frame.
class GhostPose : public engine::Component {
 public:
  engine::Ref<engine::Object> body, tail, armLeft, armRight;

 protected:
  void OnUpdate() override {
    const auto* animator = GetObject().Get<engine::Animator>();
    if (!animator) return;
    const engine::AnimationSample s = animator->Sample();
    const int moving = animator->FindState(game::YureiManager::kAnimMoving);
    GhostPoseValues pose = PoseAt(s.from == moving, s.fromSeconds);
    if (s.to != engine::AnimatorController::kNone) pose = Mix(pose, PoseAt(s.to == moving, s.toSeconds), s.blend);
    GetObject().SetLocalEuler({pose.lean, 0.0f, 0.0f});
    if (engine::Object* o = body.TryGet()) o->SetLocalPosition({0.0f, pose.bob, 0.0f});
    if (engine::Object* o = tail.TryGet()) o->SetLocalEuler({0.0f, pose.tail, 0.0f});
    if (engine::Object* o = armLeft.TryGet()) o->SetLocalEuler({0.0f, 0.0f, pose.arms});
    if (engine::Object* o = armRight.TryGet()) o->SetLocalEuler({0.0f, 0.0f, -pose.arms});
  }
};

float DrawnDrop(float height) {
  const float share = (height - kDrawnDropFrom) / (game::YureiManager::BASE_Y - kDrawnDropFrom);
  return kDrawnDropAtFlight * std::clamp(share, 0.0f, 1.0f);
}

// Lowers what is drawn of the ghost (both models and the "you" mark) below where the ghost is.
class GhostDrawnDrop : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> drawn;

 protected:
  void OnUpdate() override {
    const float drop = DrawnDrop(GetObject().LocalPosition().y);
    for (const engine::Ref<engine::Object>& ref : drawn)
      if (engine::Object* o = ref.TryGet()) o->SetLocalPosition({0.0f, -drop, 0.0f});
  }
};

engine::Object& ColouredGhost(engine::Object& root, const char* name, const GhostMeshes& meshes) {
  engine::Object& model = root.CreateChild(name);
  auto& pose = model.Add<GhostPose>();
  model.Add<engine::Animator>(GhostMotions());
  engine::Object& body = model.CreateChild("Body");
  body.Add<engine::MeshRenderer>(meshes.body);
  engine::Object& tail = body.CreateChild("Tail");
  tail.SetLocalPosition(kTailAt);
  tail.Add<engine::MeshRenderer>(meshes.tail);
  engine::Object& left = body.CreateChild("ArmLeft");
  left.SetLocalPosition(kShoulderAt);
  left.Add<engine::MeshRenderer>(meshes.armLeft);
  engine::Object& right = body.CreateChild("ArmRight");
  right.SetLocalPosition({-kShoulderAt.x, kShoulderAt.y, kShoulderAt.z});
  right.Add<engine::MeshRenderer>(meshes.armRight);
  pose.body = body;
  pose.tail = tail;
  pose.armLeft = left;
  pose.armRight = right;
  return model;
}

engine::MeshPtr MarkMesh() {
  engine::MeshBuilder b;
  b.Add(engine::mesh::Cone(kMarkRadius, kMarkHeight, palette::kGold), kMarkAt, {180.0f, 0.0f, 0.0f});
  return b.Build();
}

std::unique_ptr<engine::Object> Ghost(const std::string& name, bool bot) {
  static const GhostMeshes red = MakeGhostMeshes(palette::kRed);
  static const GhostMeshes blue = MakeGhostMeshes(palette::kBlue);
  static const engine::MeshPtr mark = MarkMesh();
  auto root = engine::Object::MakeDetached(name);
  auto& ghost = root->Add<game::CYurei>();
  if (bot) root->Add<game::CYurei_CPU>();
  engine::Object& redModel = ColouredGhost(*root, "Red", red);
  engine::Object& blueModel = ColouredGhost(*root, "Blue", blue);
  blueModel.SetActive(false);
  engine::Object& youMark = root->CreateChild("YouMark");
  youMark.Add<engine::MeshRenderer>(mark);
  youMark.SetActive(false);
  auto& capsule = root->Add<engine::CapsuleCollider>(kBlueRadius, kBlueHeight);
  auto& box = root->Add<engine::BoxCollider>(kRedBox);
  capsule.SetEnabled(false);
  box.SetEnabled(false);
  root->Add<GhostDrawnDrop>().drawn = {redModel, blueModel, youMark};
  ghost.m_modelRed = redModel;
  ghost.m_modelBlue = blueModel;
  ghost.m_youMark = youMark;
  ghost.m_collider = engine::Ref<engine::Collider>(&capsule);
  ghost.m_collider_red = engine::Ref<engine::Collider>(&box);
  // Where its owner steers it reaches the other devices; the ghost code says when a copy follows.
  root->Add<rooms::replica::NetTransform>();
  root->SetLocalScale(glm::vec3(0.0f));
  return root;
}

}  // namespace

void RegisterGhosts(engine::Templates& templates) {
  templates.Register(game::YureiManager::kTemplate, [] { return Ghost(game::YureiManager::kTemplate, false); });
  templates.Register(game::YureiManager::kBotTemplate, [] { return Ghost(game::YureiManager::kBotTemplate, true); });
}

}  // namespace content::models
