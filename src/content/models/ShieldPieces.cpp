#include "content/models/ShieldPieces.h"

#include "content/models/ColourWords.h"
#include "content/models/Rig.h"
#include "content/models/WeaponShapes.h"
#include "engine/contact/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshKit.h"
#include "game/battle/CArrow.h"
#include "game/battle/CCharaSoldier_shield.h"
#include "game/battle/CDeffenceArrow.h"
#include "game/battle/CShield.h"
#include "game/data/CWeaponInfoManager.h"

namespace content::models {
namespace {

using engine::MeshBuilder;
namespace mesh = engine::mesh;

// The held plate lies in the fist's frame with its middle moved in over the head (WeaponShields).
constexpr glm::vec3 kHeldFace{1.6f, 0.5f, 1.6f};
constexpr glm::vec3 kHeldFaceAt{-0.42f, -0.1f, 0.0f};
// It hangs levelled for the guard over the head; at rest it stands upright at the soldier's side,
// its face toward the camera, and raised it leans that face a little toward the camera still, so
// that its kind reads.
constexpr glm::vec3 kRestTurn{0.0f, 0.0f, 90.0f};
constexpr float kRaisedLean = 35.0f;

// The thrown shield: one round shape for every kind, tinted by kind; the collider covers its disc.
struct ThrownLook {
  const char* name;
  glm::vec4 tint;
  float width;
};
const ThrownLook kThrownLooks[] = {
    {"Normal", glm::vec4(1.0f), 1.1f},
    {"HighGuard", {0.62f, 0.72f, 0.95f, 1.0f}, 1.2f},
    {"Reflection", {0.55f, 1.0f, 1.05f, 1.0f}, 1.1f},
};
constexpr float kThrownHeight = 1.1f, kThrownDepth = 0.4f;

// The barrier: a pale pane in a gold frame, standing on the ground in front of its soldier.
constexpr glm::vec3 kBarrierSize{1.5f, 2.7f, 0.5f};
constexpr float kFrame = 0.1f;

// Bars of light rather than a solid sheet, so the soldier behind it still shows.
constexpr int kBarrierBars = 5;
constexpr float kBarWidth = 0.09f;

engine::MeshPtr BarrierPane() {
  const glm::vec4 light{0.62f, 0.86f, 1.0f, 1.0f};
  MeshBuilder out;
  const float step = kBarrierSize.x / static_cast<float>(kBarrierBars + 1);
  for (int i = 1; i <= kBarrierBars; ++i)
    out.Add(mesh::Box({kBarWidth, kBarrierSize.y, 0.06f}, light), {-kBarrierSize.x * 0.5f + step * static_cast<float>(i), kBarrierSize.y * 0.5f, 0});
  for (const float y : {kBarrierSize.y * 0.35f, kBarrierSize.y * 0.7f})
    out.Add(mesh::Box({kBarrierSize.x, kBarWidth, 0.06f}, light), {0, y, 0});
  return out.Build();
}

engine::MeshPtr BarrierFrame() {
  const glm::vec4 gold = NamedColour("Gold");
  MeshBuilder out;
  for (const float x : {-kBarrierSize.x * 0.5f, kBarrierSize.x * 0.5f})
    out.Add(mesh::Box({kFrame, kBarrierSize.y, kFrame}, gold), {x, kBarrierSize.y * 0.5f, 0});
  out.Add(mesh::Box({kBarrierSize.x + kFrame, kFrame, kFrame}, gold), {0, kBarrierSize.y, 0});
  return out.Build();
}

// The repair hammer, big enough to read at a match's size: a handle with a head across its top,
// standing on the end the swing turns it about. A soldier faces along the match, so the head
// lies along its facing (z) to show its length, not toward the camera.
constexpr glm::vec3 kHammerHandle{0.14f, 0.8f, 0.16f};
constexpr glm::vec3 kHammerHead{0.3f, 0.32f, 0.62f};

engine::MeshPtr HammerMesh() {
  MeshBuilder out;
  out.Add(mesh::Box(kHammerHandle, NamedColour("Brown")), {0, kHammerHandle.y * 0.5f, 0});
  out.Add(mesh::Box(kHammerHead, NamedColour("Grey")), {0, kHammerHandle.y, 0});
  return out.Build();
}

std::unique_ptr<engine::Object> ThrownShield() {
  auto root = engine::Object::MakeDetached("Shield_Weapon");
  root->SetTag(game::CArrow::kTag);
  auto& shield = root->Add<game::CShield>();
  auto& box = root->Add<engine::BoxCollider>(glm::vec3(kThrownLooks[0].width, kThrownHeight, kThrownDepth));
  box.SetEnabled(false);
  shield.m_boxColider = &box;
  static const engine::MeshPtr disc = ThrownShieldMesh();
  for (const ThrownLook& look : kThrownLooks) {
    engine::Object& model = root->CreateChild(look.name);
    model.Add<engine::MeshRenderer>(disc, look.tint);
    shield.m_shieldModelArr.push_back(model);
    shield.m_collisionSizeXArr.push_back(look.width);
  }
  root->Add<game::CArrow>();
  return root;
}

std::unique_ptr<engine::Object> Barrier() {
  auto root = engine::Object::MakeDetached("HighShieldObj");
  root->Add<engine::BoxCollider>(kBarrierSize, glm::vec3(0, kBarrierSize.y * 0.5f, 0)).SetEnabled(false);
  root->Add<game::CDeffenceArrow>();
  // Built once and shared, as the thrown shield's disc is: a new mesh each time would also make
  // the renderer build its buffers again.
  static const engine::MeshPtr paneMesh = BarrierPane();
  static const engine::MeshPtr frameMesh = BarrierFrame();
  auto& pane = root->CreateChild("Pane").Add<engine::MeshRenderer>(paneMesh);
  pane.lit = false;
  pane.outline = 0.0f;
  root->CreateChild("Frame").Add<engine::MeshRenderer>(frameMesh);
  return root;
}

}  // namespace

void FitOutHeldShield(engine::Object& plate) {
  plate.Add<engine::BoxCollider>(kHeldFace, kHeldFaceAt).SetEnabled(false);
  auto& shield = plate.Add<game::CShield>();
  shield.m_restTurn = kRestTurn;
  shield.m_raisedLean = kRaisedLean;
}

void RegisterShieldPieces(engine::Templates& templates) {
  using W = game::CWeaponInfoManager;
  templates.Register(W::MissileModelPathOf(W::SHIELD_NORMAL), [] { return ThrownShield(); });
  templates.Register(game::CDeffenceArrow::kPath, [] { return Barrier(); });
}

// The hammer stands in front of the soldier's face, under its name plate, and its swing knocks
// it down forward, where the soldier mends its shield.
engine::Object& AddHammerMark(engine::Object& chara) {
  constexpr glm::vec3 kBeforeTheFace{0.0f, 0.8f, 0.6f};
  engine::Object& mark = chara.CreateChild("HammerMark");
  mark.SetLocalPosition(kBeforeTheFace);
  static const engine::MeshPtr hammer = HammerMesh();
  mark.Add<engine::MeshRenderer>(hammer);
  mark.Add<game::CHanmerMark>();
  mark.SetActive(false);
  return mark;
}

}  // namespace content::models
