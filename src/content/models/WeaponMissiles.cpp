// The four arrows. Seen falling at a steep angle and small, so what tells them apart is bold:
// the head's size and shape, the fletching's colour, the shaft's weight.
#include <vector>

#include "content/models/ColourWords.h"
#include "content/models/WeaponShapes.h"
#include "engine/render/mesh/MeshKit.h"

namespace content::models {
namespace {

using engine::MeshBuilder;
namespace mesh = engine::mesh;

constexpr float kTail = -0.55f;  // the nock end; the point is at about +0.55
constexpr float kFinThickness = 0.14f;  // of a vane's width

struct ArrowStyle {
  float shaftRadius;
  float shaftTop;    // where the head begins
  float headLength;
  float headRadius;
  int headSides;     // 4: a bodkin; more: a rounder point
  float headFlatness;  // a broadhead is flat
  float finLength;
  float finWidth;     // the vanes' half span
  glm::vec4 shaft, head, fins, band;
  void (*detail)(MeshBuilder&, const ArrowStyle&);
};

// Two crossed vanes, each a flat leaf on both sides of the shaft.
void Fletching(MeshBuilder& out, const ArrowStyle& a) {
  const float base = kTail + 0.04f;
  const std::vector<mesh::TubePoint> vane = {{{0, base, 0}, a.finWidth * 0.6f},
                                         {{0, base + a.finLength * 0.45f, 0}, a.finWidth},
                                         {{0, base + a.finLength, 0}, 0.0f}};
  out.Add(mesh::Tube(vane, a.fins, {4, kFinThickness, {0, 0, 1}}));
  out.Add(mesh::Tube(vane, Shade(a.fins, 0.85f), {4, kFinThickness, {1, 0, 0}}));
}

void Head(MeshBuilder& out, const ArrowStyle& a) {
  const float y = a.shaftTop;
  out.Add(mesh::Tube({{{0, y - 0.02f, 0}, a.shaftRadius * 1.4f},
                  {{0, y + a.headLength * 0.25f, 0}, a.headRadius},
                  {{0, y + a.headLength, 0}, 0.0f}},
                 a.head, {a.headSides, a.headFlatness, {0, 0, 1}}));
}

void None(MeshBuilder&, const ArrowStyle&) {}

// Iron collars where the head and the fletching meet the shaft.
void Collars(MeshBuilder& out, const ArrowStyle& a) {
  const engine::Mesh collar = mesh::Cylinder(a.shaftRadius * 1.5f, 0.06f, a.band, 6);
  out.Add(collar, {0.0f, a.shaftTop - 0.05f, 0.0f});
  out.Add(collar, {0.0f, kTail + 0.03f, 0.0f});
}

// A bright ring round the head and bands down the shaft, as if the charge still clung to it.
void Glow(MeshBuilder& out, const ArrowStyle& a) {
  out.Add(mesh::Torus(a.headRadius * 0.75f, 0.025f, a.band, 8, 4), {0.0f, a.shaftTop + a.headLength * 0.12f, 0.0f});
  for (const float y : {-0.1f, 0.1f}) out.Add(mesh::Cylinder(a.shaftRadius * 1.5f, 0.05f, a.band, 6), {0, y, 0});
}

ArrowStyle StyleOf(ArrowKind kind) {
  switch (kind) {
    case ArrowKind::Plain:
      return {0.03f, 0.34f, 0.24f, 0.1f, 4, 1.0f, 0.34f, 0.13f,
              NamedColour("Light"), NamedColour("Silver"), NamedColour("Red"), NamedColour("White"), &None};
    case ArrowKind::Heavy:
      return {0.045f, 0.28f, 0.3f, 0.16f, 4, 0.35f, 0.36f, 0.15f,
              Shade(NamedColour("Brown"), 0.8f), NamedColour("Grey"), NamedColour("White"), NamedColour("Grey"), &Collars};
    case ArrowKind::Charged:
      return {0.032f, 0.32f, 0.26f, 0.11f, 6, 1.0f, 0.34f, 0.13f,
              NamedColour("Black"), NamedColour("Yellow"), NamedColour("Fire"), Shade(NamedColour("Yellow"), 1.25f), &Glow};
    case ArrowKind::Leaf:
      return {0.026f, 0.3f, 0.3f, 0.11f, 4, 0.3f, 0.38f, 0.13f,
              NamedColour("White"), NamedColour("Lime"), NamedColour("Green"), NamedColour("Green"), &None};
  }
  return StyleOf(ArrowKind::Plain);
}

}  // namespace

engine::MeshPtr ArrowMesh(ArrowKind kind) {
  const ArrowStyle a = StyleOf(kind);
  MeshBuilder out;
  out.Add(mesh::Cylinder(a.shaftRadius, a.shaftTop - kTail, a.shaft, 6), {0.0f, (a.shaftTop + kTail) * 0.5f, 0.0f});
  Head(out, a);
  Fletching(out, a);
  a.detail(out, a);
  return out.Build();
}

}  // namespace content::models
