#include "content/models/GhostModels.h"

#include <memory>
#include <string>

#include "content/models/Chunky.h"
#include "content/scenes/Palette.h"
#include "engine/contact/BoxCollider.h"
#include "engine/contact/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshKit.h"
#include "game/battle/CYurei.h"
#include "game/battle/YureiManager.h"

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
// The contact areas: the blue one a capsule, the red one a box, each about the head's size.
constexpr float kBlueRadius = 0.4f, kBlueHeight = 1.1f;
constexpr glm::vec3 kRedBox{0.8f, 1.1f, 0.8f};
// The "you" mark: a gold arrowhead over the head.
constexpr glm::vec3 kMarkAt{0.0f, 0.95f, 0.0f};
constexpr float kMarkRadius = 0.16f, kMarkHeight = 0.28f;

glm::vec4 Pale(const glm::vec4& c) { return glm::mix(c, palette::kParchment, 0.35f); }

engine::MeshPtr GhostMesh(const glm::vec4& colour) {
  engine::MeshBuilder b;
  const glm::vec4 body = Pale(colour);
  b.Add(Ball(kHeadRadius, body, kSmooth), kHeadAt);
  b.Add(engine::mesh::Cone(kTailRadius, kTailLength, body), {0.0f, -0.3f, -0.05f}, {200.0f, 0.0f, 12.0f});
  b.AddCapsules({{0.36f, 0.05f, 0.08f}, {0.5f, 0.18f, 0.2f}}, kArmRadius, body);
  b.AddCapsules({{-0.36f, 0.05f, 0.08f}, {-0.5f, 0.18f, 0.2f}}, kArmRadius, body);
  b.Add(Ball(kEyeRadius, palette::kInk), kEyeAt);
  b.Add(Ball(kEyeRadius, palette::kInk), {-kEyeAt.x, kEyeAt.y, kEyeAt.z});
  b.Add(Ball(kEyeRadius * 0.8f, colour), {0.0f, 0.08f, 0.4f});
  return b.Build();
}

engine::MeshPtr MarkMesh() {
  engine::MeshBuilder b;
  b.Add(engine::mesh::Cone(kMarkRadius, kMarkHeight, palette::kGold), kMarkAt, {180.0f, 0.0f, 0.0f});
  return b.Build();
}

std::unique_ptr<engine::Object> Ghost(const std::string& name, bool bot) {
  static const engine::MeshPtr red = GhostMesh(palette::kRed);
  static const engine::MeshPtr blue = GhostMesh(palette::kBlue);
  static const engine::MeshPtr mark = MarkMesh();
  auto root = engine::Object::MakeDetached(name);
  auto& ghost = root->Add<game::CYurei>();
  if (bot) root->Add<game::CYurei_CPU>();
  engine::Object& redModel = root->CreateChild("Red");
  redModel.Add<engine::MeshRenderer>(red);
  engine::Object& blueModel = root->CreateChild("Blue");
  blueModel.Add<engine::MeshRenderer>(blue);
  blueModel.SetActive(false);
  engine::Object& youMark = root->CreateChild("YouMark");
  youMark.Add<engine::MeshRenderer>(mark);
  youMark.SetActive(false);
  auto& capsule = root->Add<engine::CapsuleCollider>(kBlueRadius, kBlueHeight);
  auto& box = root->Add<engine::BoxCollider>(kRedBox);
  capsule.SetEnabled(false);
  box.SetEnabled(false);
  ghost.m_modelRed = redModel;
  ghost.m_modelBlue = blueModel;
  ghost.m_youMark = youMark;
  ghost.m_collider = engine::Ref<engine::Collider>(&capsule);
  ghost.m_collider_red = engine::Ref<engine::Collider>(&box);
  root->SetLocalScale(glm::vec3(0.0f));
  return root;
}

}  // namespace

void RegisterGhosts(engine::Templates& templates) {
  templates.Register(game::YureiManager::kTemplate, [] { return Ghost(game::YureiManager::kTemplate, false); });
  templates.Register(game::YureiManager::kBotTemplate, [] { return Ghost(game::YureiManager::kBotTemplate, true); });
}

}  // namespace content::models
