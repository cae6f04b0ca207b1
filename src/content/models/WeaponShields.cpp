// The three shields and the one a soldier throws. They differ in outline first: a round wooden
// shield, a tall tower for the high guard, a six-sided mirror for the reflection shield.
#include "content/models/ColourWords.h"
#include "content/models/WeaponShapes.h"
#include "engine/render/mesh/MeshKit.h"

namespace content::models {
namespace {

using engine::MeshBuilder;
namespace mesh = engine::mesh;

// The plate's middle sits just past the knuckles, its front towards -y.
constexpr float kFaceOut = -0.1f;
constexpr float kPlate = 0.07f;
constexpr glm::vec3 kFaceUp{0.0f, -1.0f, 0.0f};
// The guard raises the fist out to the side and tilted: turning the shield back by the arm's
// tilt and moving it in towards the middle levels it over the head.
constexpr glm::vec3 kOverHead{-0.42f, 0.0f, 0.0f};
constexpr glm::vec3 kLevelled{0.0f, 0.0f, -30.0f};

// Puts `part`, made facing +y, on the front of the shield at `height` above the plate.
void OnFace(MeshBuilder& out, const engine::Mesh& part, const glm::vec3& at, float height,
            const glm::vec3& euler = glm::vec3(0.0f)) {
  out.Add(part, at + kFaceUp * (kPlate * 0.5f + height) + glm::vec3(0, kFaceOut, 0), euler + glm::vec3(180, 0, 0));
}

// Planks under an iron rim, two iron straps and a domed boss.
engine::Mesh RoundShield(float radius) {
  const glm::vec4 wood = NamedColour("Brown"), iron = NamedColour("Grey");
  MeshBuilder out;
  out.Add(mesh::Cylinder(radius, kPlate, wood, 12), {0.0f, kFaceOut, 0.0f});
  out.Add(mesh::Torus(radius, 0.045f, iron, 12, 4), {0.0f, kFaceOut, 0.0f});
  for (const float turn : {0.0f, 90.0f})
    OnFace(out, mesh::Box({radius * 1.9f, 0.03f, 0.08f}, Shade(wood, 0.75f)), glm::vec3(0.0f), 0.0f, {0, turn, 0});
  OnFace(out, mesh::Frustum(0.2f, 0.13f, 0.06f, iron, 8), glm::vec3(0.0f), 0.03f);
  OnFace(out, mesh::Sphere(0.12f, Shade(iron, 1.15f), 2), glm::vec3(0.0f), 0.05f);
  return out.Peek();
}

engine::Mesh Round() {
  MeshBuilder out;
  out.Add(RoundShield(0.7f));
  return out.Peek();
}

// Long across the soldier's front and back, so it covers the most of the arrows' way down.
engine::Mesh Tower() {
  const glm::vec4 field = NamedColour("Blue"), steel = NamedColour("Silver"), gold = NamedColour("Gold");
  const glm::vec3 size{1.0f, kPlate, 1.8f};
  MeshBuilder out;
  out.Add(mesh::RoundedBox(size + glm::vec3(0.1f, 0.0f, 0.1f), 0.1f, steel, 1), {0.0f, kFaceOut + 0.015f, 0.0f});
  OnFace(out, mesh::RoundedBox({size.x - 0.1f, 0.04f, size.z - 0.1f}, 0.06f, field, 1), glm::vec3(0.0f), 0.0f);
  // A raised gold ridge down the long way and across, with a square boss where they meet.
  OnFace(out, mesh::Box({0.1f, 0.04f, size.z - 0.2f}, gold), glm::vec3(0.0f), 0.03f);
  OnFace(out, mesh::Box({size.x - 0.2f, 0.04f, 0.1f}, gold), glm::vec3(0.0f), 0.03f);
  OnFace(out, mesh::Frustum(0.18f, 0.1f, 0.08f, gold, 4), glm::vec3(0.0f), 0.06f, {0, 45, 0});
  return out.Peek();
}

// A bright six-sided mirror set in gold, with a light streak across it.
engine::Mesh Mirror() {
  const glm::vec4 gold = NamedColour("Gold"), glass = Shade(NamedColour("Aqua"), 1.2f), shine = NamedColour("White");
  constexpr float kRadius = 0.78f;
  MeshBuilder out;
  out.Add(mesh::Cylinder(kRadius, kPlate, gold, 6), {0.0f, kFaceOut, 0.0f}, {0, 30, 0});
  OnFace(out, mesh::Cylinder(kRadius - 0.1f, 0.03f, glass, 6), glm::vec3(0.0f), 0.0f, {0, 30, 0});
  OnFace(out, mesh::Box({0.09f, 0.02f, 0.9f}, shine), {-0.16f, 0.0f, 0.0f}, 0.02f, {0, 35, 0});
  OnFace(out, mesh::Box({0.05f, 0.02f, 0.5f}, shine), {0.08f, 0.0f, 0.12f}, 0.02f, {0, 35, 0});
  OnFace(out, mesh::Sphere(0.1f, gold, 2), glm::vec3(0.0f), 0.03f);
  return out.Peek();
}

}  // namespace

engine::MeshPtr ShieldMesh(ShieldKind kind) {
  const engine::Mesh made = kind == ShieldKind::Tower ? Tower() : kind == ShieldKind::Mirror ? Mirror() : Round();
  MeshBuilder out;
  out.Add(made, kOverHead, kLevelled);
  return out.Build();
}

// The round shield spinning through the air, standing in the x-y plane: straps and a boss on
// both faces, so it reads from either side.
engine::MeshPtr ThrownShieldMesh() {
  const glm::vec4 wood = NamedColour("Brown"), iron = NamedColour("Grey");
  constexpr float kRadius = 0.55f;
  constexpr glm::vec3 kStandUp{90.0f, 0.0f, 0.0f};
  MeshBuilder out;
  out.Add(mesh::Cylinder(kRadius, kPlate, wood, 10), glm::vec3(0.0f), kStandUp);
  out.Add(mesh::Torus(kRadius, 0.045f, iron, 10, 4), glm::vec3(0.0f), kStandUp);
  for (const float turn : {0.0f, 90.0f})
    out.Add(mesh::Box({kRadius * 1.9f, 0.08f, kPlate + 0.03f}, Shade(wood, 0.75f)), glm::vec3(0.0f), {0, 0, turn});
  out.Add(mesh::Sphere(0.13f, Shade(iron, 1.15f), 2), glm::vec3(0.0f), glm::vec3(0.0f), {1.0f, 1.0f, 0.7f});
  return out.Build();
}

}  // namespace content::models
