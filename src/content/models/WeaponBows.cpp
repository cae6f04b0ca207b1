// The four bows. Each is a row of proportions plus the one detail that sets it apart, so that a
// player tells them apart at a glance: a long dark self bow, a great iron-bound war bow, a
// recurve with a glowing core, a pale green bow whose limbs are leaves.
#include <cmath>
#include <numbers>
#include <vector>

#include "content/models/ColourWords.h"
#include "content/models/WeaponShapes.h"
#include "engine/render/mesh/MeshKit.h"

namespace content::models {
namespace {

using engine::MeshBuilder;
namespace mesh = engine::mesh;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kLimbPoints = 7;
constexpr float kGripLength = 0.2f;
constexpr float kStringRadius = 0.012f;

struct BowStyle {
  float length;      // tip to tip
  float bend;        // how far the tips sit behind the grip, towards the string
  float recurve;     // how far the last stretch of each limb flips back the other way
  float rootRadius;  // the limb at the grip ...
  float tipRadius;   // ... and at the tip
  float belly;       // extra thickness mid-limb: a leaf's swell
  float flatness;    // of the limb's cross-section
  glm::vec3 flatAxis;
  glm::vec4 limb, grip, string, trim;
  void (*detail)(MeshBuilder& out, MeshBuilder& glow, const BowStyle&);
};

// Where the limb is at s (0 at the grip, 1 at the tip), on the +z half.
glm::vec3 LimbAt(const BowStyle& b, float s) {
  constexpr float kRecurveFrom = 0.72f;
  float y = b.bend * s * s;
  if (s > kRecurveFrom) {
    const float k = (s - kRecurveFrom) / (1 - kRecurveFrom);
    y -= b.recurve * k * k;
  }
  return {0.0f, y, s * b.length * 0.5f};
}

std::vector<mesh::TubePoint> Limb(const BowStyle& b, float side) {
  std::vector<mesh::TubePoint> points;
  for (int i = 0; i < kLimbPoints; ++i) {
    const float s = static_cast<float>(i) / (kLimbPoints - 1);
    glm::vec3 p = LimbAt(b, s);
    p.z *= side;
    const float r = b.rootRadius + (b.tipRadius - b.rootRadius) * s + b.belly * std::sin(kPi * s);
    points.push_back({p, i == kLimbPoints - 1 ? b.tipRadius : r});
  }
  return points;
}

glm::vec3 Tip(const BowStyle& b, float side) {
  glm::vec3 p = LimbAt(b, 1.0f);
  p.z *= side;
  return p;
}

void AddString(MeshBuilder& out, const BowStyle& b) {
  out.AddRod(Tip(b, -1), Tip(b, 1), kStringRadius, b.string, 4);
}

// Iron bands along the limbs and heavy iron caps at the tips.
void IronBound(MeshBuilder& out, MeshBuilder&, const BowStyle& b) {
  const engine::Mesh band = mesh::Cylinder(b.rootRadius * 1.25f, 0.05f, b.trim, 6);
  for (const float side : {-1.0f, 1.0f}) {
    for (const float s : {0.28f, 0.55f}) {
      const glm::vec3 at = LimbAt(b, s) * glm::vec3(1, 1, side);
      out.Add(band, at, {90.0f, 0.0f, 0.0f});
    }
    out.Add(mesh::Cone(b.tipRadius * 2.2f, 0.16f, b.trim, 5), Tip(b, side) + glm::vec3(0, 0, side * 0.03f),
            {side * 90.0f, 0.0f, 0.0f});
  }
  // A broad arrow rest plate on the target's side of the grip.
  out.Add(mesh::RoundedBox({0.1f, 0.05f, 0.26f}, 0.02f, b.trim), {0.0f, -0.06f, 0.0f});
}

// A glowing orb set in front of the grip, ringed in gold, and bright runs along each limb.
void ChargedCore(MeshBuilder& out, MeshBuilder& glow, const BowStyle& b) {
  const glm::vec4 light = Shade(NamedColour("Yellow"), 1.2f);
  glow.Add(mesh::Sphere(0.075f, light, 2), {0.0f, -0.08f, 0.0f});
  out.Add(mesh::Torus(0.085f, 0.022f, b.trim, 10, 4), {0.0f, -0.08f, 0.0f}, {0.0f, 0.0f, 90.0f});
  for (const float side : {-1.0f, 1.0f}) {
    std::vector<mesh::TubePoint> run;
    for (const float s : {0.2f, 0.4f, 0.6f, 0.75f})
      run.push_back({LimbAt(b, s) * glm::vec3(1, 1, side) + glm::vec3(0, -b.rootRadius * 0.8f, 0), 0.018f});
    glow.Add(mesh::Tube(run, light, {4}));
    glow.Add(mesh::Sphere(0.04f, light, 1), Tip(b, side));
  }
}

// Each limb ends in a small leaf, and a vein runs down the middle of it.
void LeafTips(MeshBuilder& out, MeshBuilder&, const BowStyle& b) {
  for (const float side : {-1.0f, 1.0f}) {
    const glm::vec3 tip = Tip(b, side);
    const glm::vec3 away = glm::vec3(0.0f, 0.09f, side * 0.05f);
    out.Add(mesh::Tube({{tip, 0.0f}, {tip + away * 0.5f, 0.05f}, {tip + away, 0.0f}}, b.trim,
                   {4, 0.25f, {1, 0, 0}}));
    std::vector<mesh::TubePoint> vein;
    for (const float s : {0.15f, 0.5f, 0.85f}) vein.push_back({LimbAt(b, s) * glm::vec3(1, 1, side), 0.012f});
    for (mesh::TubePoint& p : vein) p.at.x += 0.014f;
    out.Add(mesh::Tube(vein, b.trim, {3}));
  }
}

// Small gold nocks: the plain bow's only ornament.
void Nocks(MeshBuilder& out, MeshBuilder&, const BowStyle& b) {
  for (const float side : {-1.0f, 1.0f}) out.Add(mesh::Sphere(b.tipRadius * 1.8f, b.trim, 1), Tip(b, side));
}

BowStyle StyleOf(BowKind kind) {
  const glm::vec3 deep{0, 1, 0}, broad{1, 0, 0};
  switch (kind) {
    case BowKind::Long:
      return {1.3f, 0.2f, 0.0f, 0.04f, 0.02f, 0.0f, 0.7f, deep,
              NamedColour("Black"), NamedColour("Brown"), NamedColour("White"), NamedColour("Gold"), &Nocks};
    case BowKind::Big:
      return {1.4f, 0.24f, 0.0f, 0.075f, 0.04f, 0.0f, 0.65f, deep,
              Shade(NamedColour("Brown"), 0.8f), NamedColour("Red"), NamedColour("White"), NamedColour("Grey"), &IronBound};
    case BowKind::Power:
      return {1.1f, 0.3f, 0.16f, 0.05f, 0.025f, 0.0f, 0.6f, deep,
              NamedColour("Red"), NamedColour("Black"), NamedColour("White"), NamedColour("Gold"), &ChargedCore};
    case BowKind::Wind:
      return {1.15f, 0.34f, 0.0f, 0.025f, 0.0f, 0.06f, 0.3f, broad,
              NamedColour("Lime"), NamedColour("White"), NamedColour("White"), NamedColour("Green"), &LeafTips};
  }
  return StyleOf(BowKind::Long);
}

}  // namespace

HeldMeshes BowMeshes(BowKind kind) {
  const BowStyle b = StyleOf(kind);
  MeshBuilder out, glow;
  for (const float side : {-1.0f, 1.0f})
    out.Add(mesh::Tube(Limb(b, side), b.limb, {6, b.flatness, b.flatAxis}));
  out.Add(mesh::Cylinder(b.rootRadius * 1.35f, kGripLength, b.grip, 6), glm::vec3(0.0f), {90.0f, 0.0f, 0.0f});
  AddString(out, b);
  b.detail(out, glow, b);
  return {out.Build(), glow.Empty() ? nullptr : glow.Build()};
}

}  // namespace content::models
