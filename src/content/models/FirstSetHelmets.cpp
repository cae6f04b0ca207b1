// The metal helmets of the first set. Most start from the same shell over the hair and differ in
// what stands out of it: horns, wings, a crest, a visor, a brim.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/models/ColourWords.h"
#include "content/models/FirstSetCapKit.h"

namespace content::models::caps {
namespace {

using engine::MeshBuilder;
namespace mesh = engine::mesh;

glm::vec4 Steel() { return NamedColour("Silver"); }
glm::vec4 Bronze() { return Shade(NamedColour("Gold"), 0.85f); }
glm::vec4 Horn() { return Shade(NamedColour("White"), 0.92f); }

// A nose guard down the front, over the brow.
void AddNoseGuard(MeshBuilder& out, const glm::vec4& colour) {
  out.Add(mesh::RoundedBox({0.08f, 0.26f, 0.05f}, 0.02f, colour, 1), {0, kBrowY - 0.02f, 0.4f});
}

// A ridge of feathers or bristles over the top from brow to nape, standing up flat.
engine::Mesh Crest(float rise, float width, const glm::vec4& colour) {
  const float top = kShell.bottom + kShell.height;
  const std::vector<mesh::TubePoint> arc = {{{0, top - 0.12f, 0.34f}, 0.05f},
                                        {{0, top + rise * 0.8f, 0.14f}, rise * 0.7f},
                                        {{0, top + rise, -0.12f}, rise * 0.8f},
                                        {{0, top + rise * 0.4f, -0.4f}, rise * 0.5f},
                                        {{0, top - 0.2f, -0.52f}, 0.0f}};
  return mesh::Tube(arc, colour, {6, width, {1, 0, 0}});
}

// A visor: a rounded plate over the face from the brow to the chin.
void AddVisor(MeshBuilder& out, const glm::vec4& colour, float z = 0.37f) {
  out.Add(mesh::RoundedBox({0.74f, 0.5f, 0.14f}, 0.06f, colour, 1), {0, -0.08f, z});
}

}  // namespace

engine::MeshPtr VikingHelmet() {
  const glm::vec4 steel = Steel(), band = Bronze();
  MeshBuilder out;
  out.Add(ShellDome(steel, 1.05f));
  AddRim(out, kShell.bottom + 0.03f, 0.045f, 0.0f, band);
  out.Add(mesh::Tube(mesh::Curve({0, kShell.bottom + 0.04f, kShell.z + kShell.rz},
                                 {0, kShell.bottom + kShell.height * 1.3f, kShell.z},
                                 {0, kShell.bottom + 0.04f, kShell.z - kShell.rz}, 0.045f, 0.045f, 7),
                     band, {4, 0.6f, {0, 0, 1}}));
  AddNoseGuard(out, band);
  AddEarGuards(out, steel, false);
  AddHorns(out, {0.36f, 0.28f, 0.0f}, {0.62f, 0.36f, 0.02f}, {0.62f, 0.72f, 0.04f}, 0.085f, Horn());
  return out.Build();
}

engine::MeshPtr WingedHelmet() {
  const glm::vec4 steel = Steel(), trim = NamedColour("Gold"), feather = NamedColour("White");
  MeshBuilder out;
  out.Add(ShellDome(steel));
  AddRim(out, kShell.bottom + 0.03f, 0.04f, 0.0f, trim);
  out.Add(mesh::Sphere(0.06f, trim, 2), {0, kShell.bottom + kShell.height + 0.02f, kShell.z});
  // Each wing: three feathers fanned up and back from a root over the ear.
  const glm::vec3 root{0.42f, 0.24f, -0.02f};
  const glm::vec3 tips[] = {{0.56f, 0.74f, -0.12f}, {0.6f, 0.6f, -0.3f}, {0.6f, 0.42f, -0.42f}};
  for (const glm::vec3& tip : tips) {
    const glm::vec3 bend = root + glm::vec3(0.16f, (tip.y - root.y) * 0.4f, (tip.z - root.z) * 0.3f);
    std::vector<mesh::TubePoint> f = mesh::Curve(root, bend, tip, 0.1f, 0.02f, 4);
    f[1].radius = 0.12f;
    out.AddMirrored(mesh::Tube(f, feather, {5, 0.25f, {1, 0, 0}}), glm::mat4(1.0f));
  }
  return out.Build();
}

engine::MeshPtr BigHornedHelmet() {
  const glm::vec4 iron = NamedColour("Dark"), rivets = NamedColour("Grey");
  MeshBuilder out;
  out.Add(ShellDome(iron));
  AddRim(out, kShell.bottom + 0.03f, 0.055f, 0.01f, rivets);
  AddEarGuards(out, iron);
  for (int i = 0; i < 6; ++i) {
    const float x = -0.3f + 0.12f * static_cast<float>(i);
    out.Add(mesh::Sphere(0.028f, rivets, 1), {x, kShell.bottom + 0.03f, 0.43f});
  }
  // Great horns sweeping out, then forward and up like a bull's.
  AddHorns(out, {0.34f, 0.3f, 0.0f}, {0.95f, 0.3f, 0.0f}, {0.85f, 0.78f, 0.28f}, 0.12f, Horn());
  return out.Build();
}

engine::MeshPtr DivingHelmet() {
  const glm::vec4 brass = Shade(NamedColour("Gold"), 0.9f), glassRim = Shade(NamedColour("Gold"), 0.7f);
  constexpr float kCentre = 0.04f, kWindow = 0.27f;
  MeshBuilder out;
  out.Add(OpenFaceShell(kWindow, kCentre + 0.04f, kCentre, brass, NamedColour("Dark")), glm::vec3(0.0f), glm::vec3(0.0f),
          {1.1f, 1.12f, 1.1f});
  out.Add(mesh::Torus(kWindow + 0.02f, 0.05f, glassRim, 14, 4), {0, kCentre, 0.46f}, {90, 0, 0});
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(60.0f * static_cast<float>(i) + 30.0f);
    out.Add(mesh::Sphere(0.035f, NamedColour("Silver"), 1), {std::cos(a) * 0.36f, kCentre + std::sin(a) * 0.36f, 0.44f});
  }
  // Side portholes, a collar over the shoulders and a valve on top.
  out.AddMirrored(mesh::Cylinder(0.1f, 0.06f, glassRim, 8), mesh::Placed({0.49f, kCentre + 0.04f, 0.0f}, {0, 0, 90}));
  out.Add(mesh::Frustum(0.5f, 0.42f, 0.12f, brass, 12), {0, -0.46f, -0.02f});
  out.Add(mesh::Cylinder(0.07f, 0.1f, glassRim, 8), {0, 0.62f, -0.04f});
  return out.Build();
}

engine::MeshPtr CrestedGladiator() {
  const glm::vec4 bronze = Bronze(), plume = NamedColour("Red");
  MeshBuilder out;
  out.Add(ShellDome(bronze));
  // A brim that flares out over the nape.
  out.Add(mesh::Frustum(0.38f, 0.44f, 0.08f, bronze, 10), {0, kShell.bottom - 0.02f, kShell.z - 0.06f}, glm::vec3(0),
          {1.15f, 1, 1.1f});
  AddEarGuards(out, bronze, false);
  out.Add(mesh::Box({0.06f, 0.1f, 0.9f}, Shade(bronze, 0.8f)), {0, kShell.bottom + kShell.height - 0.02f, kShell.z});
  out.Add(Crest(0.28f, 0.3f, plume));
  return out.Build();
}

engine::MeshPtr VisoredGladiator() {
  const glm::vec4 bronze = Bronze(), grille = Shade(NamedColour("Gold"), 0.55f);
  MeshBuilder out;
  out.Add(ShellDome(bronze));
  // A broad brim all round, and a face plate of bars.
  out.Add(mesh::Cylinder(kShell.rx + 0.16f, 0.04f, bronze, 14), {0, kShell.bottom + 0.04f, kShell.z}, glm::vec3(0),
          {1, 1, (kShell.rz + 0.16f) / (kShell.rx + 0.16f)});
  AddVisor(out, Shade(grille, 0.7f), 0.34f);
  for (int i = -2; i <= 2; ++i)
    out.Add(mesh::Box({0.05f, 0.48f, 0.05f}, bronze), {0.13f * static_cast<float>(i), -0.08f, 0.42f});
  for (const float y : {-0.02f, -0.18f})
    out.Add(mesh::Box({0.7f, 0.045f, 0.05f}, bronze), {0, y, 0.43f});
  out.Add(mesh::Box({0.08f, 0.14f, 0.8f}, bronze), {0, kShell.bottom + kShell.height * 0.88f, kShell.z});
  return out.Build();
}

engine::MeshPtr GreatHelm() {
  const glm::vec4 steel = Steel(), slit = NamedColour("Black"), strip = Shade(Steel(), 0.8f);
  constexpr float kRadius = 0.5f, kFace = 0.48f;
  MeshBuilder out;
  // A flat-topped bucket down to the chin, an eye slit across and a strip of breaths below it.
  out.Add(mesh::Cylinder(kRadius, 0.86f, steel, 12), {0, 0.07f, -0.01f});
  out.Add(mesh::Frustum(kRadius, 0.38f, 0.08f, steel, 12), {0, 0.54f, -0.01f});
  out.Add(mesh::Box({0.64f, 0.07f, 0.06f}, slit), {0, 0.03f, kFace});
  out.Add(mesh::Box({0.08f, 0.3f, 0.06f}, strip), {0, -0.17f, kFace + 0.01f});
  for (const float x : {-0.24f, -0.15f, 0.15f, 0.24f})
    for (const float y : {-0.12f, -0.22f}) out.Add(mesh::Sphere(0.022f, slit, 1), {x, y, kFace});
  out.Add(mesh::Torus(kRadius, 0.03f, strip, 12, 4), {0, 0.44f, -0.01f});
  return out.Build();
}

engine::MeshPtr KettleHat() {
  const glm::vec4 steel = Steel();
  MeshBuilder out;
  out.Add(ShellDome(steel, 1.05f));
  // The wide brim slopes down like a kettle's lid, with a rolled edge.
  out.Add(mesh::Frustum(0.7f, 0.42f, 0.1f, steel, 14), {0, kShell.bottom + 0.02f, kShell.z});
  out.Add(mesh::Torus(0.7f, 0.03f, Shade(steel, 0.8f), 14, 4), {0, kShell.bottom - 0.03f, kShell.z});
  out.Add(mesh::Box({0.07f, 0.06f, 0.86f}, Shade(steel, 0.85f)), {0, kShell.bottom + kShell.height, kShell.z},
          glm::vec3(0), {1, 1, 0.85f});
  return out.Build();
}

engine::MeshPtr VisoredKnight() {
  const glm::vec4 steel = Steel(), slit = NamedColour("Black"), gold = NamedColour("Gold");
  MeshBuilder out;
  out.Add(ShellDome(steel, 1.1f));
  AddEarGuards(out, steel);
  // A visor bulging over the face on two gold pivots, creased down the middle, with a slit
  // for the eyes and holes to breathe.
  out.Add(mesh::RoundedBox({0.8f, 0.46f, 0.2f}, 0.09f, steel, 2), {0, -0.06f, 0.38f});
  out.Add(mesh::Box({0.06f, 0.44f, 0.06f}, Shade(steel, 1.1f)), {0, -0.06f, 0.48f});
  out.Add(mesh::Box({0.66f, 0.06f, 0.06f}, slit), {0, 0.06f, 0.47f});
  for (const float x : {-0.24f, -0.14f, 0.14f, 0.24f}) out.Add(mesh::Sphere(0.024f, slit, 1), {x, -0.14f, 0.48f});
  out.AddMirrored(mesh::Cylinder(0.06f, 0.06f, gold, 8), mesh::Placed({0.43f, 0.0f, 0.2f}, {0, 0, 90}));
  return out.Build();
}

engine::MeshPtr PlumedKnight() {
  const glm::vec4 steel = Steel();
  MeshBuilder out;
  out.Add(OpenFaceShell(0.3f, 0.06f, 0.0f, steel, NamedColour("Dark")), glm::vec3(0.0f), glm::vec3(0.0f), {1.04f, 1.06f, 1.0f});
  out.Add(mesh::Box({0.08f, 0.3f, 0.06f}, steel), {0, 0.3f, 0.42f});
  out.Add(mesh::Torus(0.31f, 0.035f, Shade(steel, 0.85f), 12, 4), {0, 0.02f, 0.4f}, {90, 0, 0});
  // A plume rising from a socket on top and falling back over the nape.
  out.Add(mesh::Cylinder(0.05f, 0.12f, NamedColour("Gold"), 6), {0, 0.5f, -0.04f});
  const glm::vec4 colours[] = {NamedColour("Red"), NamedColour("White"), NamedColour("Red")};
  for (int i = 0; i < 3; ++i) {
    const float x = 0.07f * static_cast<float>(i - 1);
    std::vector<mesh::TubePoint> f =
        mesh::Curve({x, 0.52f, -0.02f}, {x * 2.0f, 1.1f, -0.16f}, {x * 3.0f, 0.46f, -0.76f}, 0.08f, 0.0f, 6);
    f[2].radius = 0.14f;
    f[3].radius = 0.12f;
    out.Add(mesh::Tube(f, colours[i], {5, 0.45f, {1, 0, 0}}));
  }
  return out.Build();
}

engine::MeshPtr MorionHelmet() {
  const glm::vec4 steel = Steel();
  MeshBuilder out;
  out.Add(ShellDome(steel, 1.15f));
  out.Add(Crest(0.22f, 0.25f, steel));
  // The brim: a boat shape, its front and back swept up into points.
  for (const float side : {-1.0f, 1.0f}) {
    std::vector<mesh::TubePoint> brim;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
      const float t = -1.0f + 2.0f * static_cast<float>(i) / kSteps;
      const float x = side * (kShell.rx + 0.08f) * std::sqrt(std::max(0.0f, 1.0f - t * t * 0.92f));
      brim.push_back({{x, kShell.bottom + 0.02f + 0.22f * t * t, kShell.z + t * 0.66f}, 0.13f});
    }
    out.Add(mesh::Tube(brim, Shade(steel, 0.92f), {4, 0.2f, {0, 1, 0}}));
  }
  return out.Build();
}

engine::MeshPtr SamuraiHelmet() {
  const glm::vec4 lacquer = NamedColour("Dark"), lames = NamedColour("Maroon"), gold = NamedColour("Gold");
  MeshBuilder out;
  out.Add(ShellDome(lacquer));
  // A flared neck guard of three plates, each wider and lower, round the back and sides.
  for (int i = 0; i < 3; ++i) {
    const float r = kShell.rx + 0.04f + 0.07f * static_cast<float>(i);
    const float y = kShell.bottom - 0.02f - 0.1f * static_cast<float>(i);
    std::vector<mesh::TubePoint> arc;
    for (int k = 0; k <= 8; ++k) {
      const float a = glm::radians(-10.0f - 160.0f * static_cast<float>(k) / 8.0f);
      arc.push_back({{r * std::cos(a), y, kShell.z + r * std::sin(a)}, 0.06f});
    }
    out.Add(mesh::Tube(arc, i % 2 ? lacquer : lames, {4, 0.3f, glm::normalize(arc[0].at - glm::vec3(0, y, kShell.z))}));
  }
  // A short peak over the brow, and a golden crest rising in a V from it.
  out.Add(mesh::Box({0.6f, 0.04f, 0.16f}, lacquer), {0, kShell.bottom + 0.06f, 0.4f}, {-15, 0, 0});
  out.Add(mesh::Sphere(0.05f, gold, 2), {0, kShell.bottom + 0.14f, 0.42f});
  AddHorns(out, {0.02f, kShell.bottom + 0.14f, 0.43f}, {0.2f, 0.3f, 0.5f}, {0.34f, 0.66f, 0.44f}, 0.05f, gold);
  return out.Build();
}

engine::MeshPtr SmallHornedHelmet() {
  const glm::vec4 steel = Shade(NamedColour("Grey"), 1.1f), band = NamedColour("Brown");
  MeshBuilder out;
  out.Add(ShellDome(steel));
  AddRim(out, kShell.bottom + 0.04f, 0.05f, 0.0f, band);
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
    out.Add(mesh::Sphere(0.03f, Steel(), 1),
            {std::sin(a) * (kShell.rx + 0.04f), kShell.bottom + 0.04f, kShell.z + std::cos(a) * (kShell.rz + 0.04f)});
  }
  // Little horns pricking up and forward from the top.
  AddHorns(out, {0.2f, 0.4f, 0.0f}, {0.34f, 0.56f, 0.0f}, {0.3f, 0.76f, 0.16f}, 0.075f, Horn());
  return out.Build();
}

}  // namespace content::models::caps
