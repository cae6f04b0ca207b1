// The first set of caps: each name is one of a kind, so each has its own shape function; the
// metal helmets are in FirstSetHelmets.cpp, the hats, hoods and crowns here.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "content/models/CapSets.h"
#include "content/models/ColourWords.h"
#include "content/models/FirstSetCapKit.h"
#include "engine/scene/Object.h"

namespace content::models {
namespace {

using engine::MeshBuilder;
using engine::MeshPtr;
namespace mesh = engine::mesh;
using namespace caps;

// The jumping game's prize: tall gold points with jewels, on red velvet.
MeshPtr CrownHat() {
  const glm::vec4 gold = NamedColour("Gold"), velvet = NamedColour("Red");
  const glm::vec4 jewels[] = {NamedColour("Red"), NamedColour("Blue"), NamedColour("Green"), NamedColour("White")};
  constexpr int kPoints = 8;
  constexpr float kBottom = 0.14f, kBand = 0.16f, kFrontJewel = 0.08f;
  MeshBuilder out;
  // The velvet is 0.43 in radius against the band's 0.49, so it stays inside the gold. It rises
  // from 0.14 to 0.5.
  out.Add(Dome(kShell.rx - 0.04f, kShell.rz - 0.04f, 0.36f, kBottom, velvet), {0, 0, kShell.z});
  // Kit shapes are centred on their position, so half the height is added to stand the band on
  // kBottom: it covers 0.14 to 0.3.
  out.Add(mesh::Cylinder(kShell.rx + 0.02f, kBand, gold, 12), {0, kBottom + kBand * 0.5f, kShell.z}, glm::vec3(0),
          {1, 1, (kShell.rz + 0.02f) / (kShell.rx + 0.02f)});
  AddRim(out, kBottom, 0.035f, 0.03f, Shade(gold, 0.85f), 12);
  AddRim(out, kBottom + kBand, 0.03f, 0.03f, Shade(gold, 1.1f), 12);
  // A point round the band at angle a (degrees from the front), `grow` out from it.
  auto onBand = [](float a, float grow) {
    // Angle 0 is the face (+z) and 90 is +x. The height stays 0 for the caller to add.
    const float r = glm::radians(a);
    return glm::vec3(std::sin(r) * (kShell.rx + grow), 0.0f, kShell.z + std::cos(r) * (kShell.rz + grow));
  };
  for (int i = 0; i < kPoints; ++i) {
    const float a = 360.0f * static_cast<float>(i) / kPoints;
    // Even points are tall and odd ones short. kPoints has to stay even for the alternation to
    // close round the ring.
    const float tall = i % 2 ? 0.16f : 0.26f;
    const glm::vec3 rim = onBand(a, 0.02f) + glm::vec3(0, kBottom + kBand, 0);
    out.Add(mesh::Frustum(0.09f, 0.0f, tall, gold, 4), rim + glm::vec3(0, tall * 0.5f, 0), {0, a + 45.0f, 0},
            {1, 1, 0.45f});
    out.Add(mesh::Sphere(0.04f, Shade(gold, 1.15f), 1), rim + glm::vec3(0, tall + 0.02f, 0));
    // The four jewel colours go round twice, so red falls at the front (i = 0, the large one) and
    // again at the back (i = 4).
    out.Add(mesh::Sphere(i == 0 ? kFrontJewel : 0.05f, jewels[i % 4], 1),
            onBand(a, 0.04f) + glm::vec3(0, kBottom + kBand * 0.5f, 0));
  }
  // An orb on top of the velvet.
  out.Add(mesh::Sphere(0.07f, gold, 2), {0, kBottom + 0.4f, kShell.z});
  // The orb spans 0.47 to 0.61 and this bead 0.585 to 0.655, so each is sunk a little into what
  // carries it: the velvet's top at 0.5, then the orb.
  out.Add(mesh::Sphere(0.035f, NamedColour("Blue"), 1), {0, kBottom + 0.48f, kShell.z});
  return out.Build();
}

MeshPtr DevilHorns() {
  const glm::vec4 red = NamedColour("Red");
  MeshBuilder out;
  // Rooted in the skull, so they rise out of any hair and stand on a bald head too.
  AddHorns(out, {0.17f, 0.26f, 0.1f}, {0.34f, 0.46f, 0.12f}, {0.28f, 0.7f, 0.02f}, 0.1f, red);
  return out.Build();
}

MeshPtr ExecutionerHood() {
  // The lining is the same cloth at 0.6 brightness, which makes the inside of the hood read as
  // shadow round the face.
  const glm::vec4 cloth = NamedColour("Black"), lining = Shade(NamedColour("Black"), 0.6f);
  MeshBuilder out;
  // The shell's centre line drops from 0.06 at the back to -0.05 at the opening, which sets the
  // hole lower on the face. The scale widens shell and lining together, so the opening grows from
  // 0.21 to about 0.22.
  out.Add(OpenFaceShell(0.21f, 0.06f, -0.05f, cloth, lining), glm::vec3(0.0f), glm::vec3(0.0f), {1.06f, 1.08f, 1.0f});
  // Pointed top and a drape over the shoulders.
  out.Add(mesh::Cone(0.3f, 0.4f, cloth, 8), {0, 0.6f, -0.06f}, {-12, 0, 0});
  // The drape is wide at the bottom, 0.5 against 0.34, and covers y from -0.49 to -0.27.
  out.Add(mesh::Frustum(0.5f, 0.34f, 0.22f, cloth, 10), {0, -0.38f, -0.04f});
  return out.Build();
}

MeshPtr JesterHat() {
  const glm::vec4 red = NamedColour("Red"), yellow = NamedColour("Yellow"), bell = NamedColour("Gold");
  MeshBuilder out;
  out.Add(ShellDome(red));
  AddRim(out, kShell.bottom + 0.03f, 0.05f, 0.01f, yellow);
  // Three floppy points: out to each side and up over the back, each with a bell.
  struct Point {
    glm::vec3 bend, tip;
    glm::vec4 colour;
  };
  const Point points[] = {{{0.5f, 0.7f, 0.0f}, {0.68f, 0.26f, 0.08f}, yellow},
                          {{-0.5f, 0.7f, 0.0f}, {-0.68f, 0.26f, 0.08f}, yellow},
                          {{0.0f, 0.9f, -0.3f}, {0.0f, 0.5f, -0.66f}, red}};
  for (const Point& p : points) {
    // Each root is taken from its own tip, so a point leans the way it will fall: tip x 0.68 gives
    // root x 0.17, and the back tip's z of -0.66 gives -0.132. At y 0.36 the dome is still about
    // 0.45 in radius, which buries the thick ends.
    const glm::vec3 root{p.tip.x * 0.25f, 0.36f, p.tip.z * 0.2f};
    out.Add(mesh::Tube(mesh::Curve(root, p.bend, p.tip, 0.17f, 0.03f, 6), p.colour, {7}));
    // Hung 0.05 below the tip with a radius of 0.07, the bell still encloses the tube's end.
    out.Add(mesh::Sphere(0.07f, bell, 2), p.tip + glm::vec3(0, -0.05f, 0));
  }
  return out.Build();
}

MeshPtr LeatherCap() {
  const glm::vec4 leather = NamedColour("Brown"), seam = Shade(NamedColour("Brown"), 0.7f);
  MeshBuilder out;
  out.Add(ShellDome(leather));
  AddRim(out, kShell.bottom + 0.02f, 0.035f, 0.0f, seam);
  // Seams from front to back and side to side, ear flaps with a buckle.
  out.Add(mesh::Tube(mesh::Curve({0, kShell.bottom + 0.02f, 0.4f}, {0, 0.6f, -0.03f}, {0, kShell.bottom + 0.02f, -0.46f}, 0.022f,
                       0.022f, 6), seam, {4}));
  out.AddMirrored(mesh::RoundedBox({0.07f, 0.26f, 0.24f}, 0.05f, leather, 1), mesh::Placed({0.41f, -0.01f, -0.02f}));
  // The buckle's outer face is at x 0.465 and the flap's at 0.445, so it stands 0.02 proud while
  // its back stays embedded. Move the two together.
  out.AddMirrored(mesh::Box({0.03f, 0.06f, 0.06f}, NamedColour("Gold")), mesh::Placed({0.45f, -0.08f, -0.02f}));
  return out.Build();
}

MeshPtr MinerHat() {
  const glm::vec4 shell = NamedColour("Yellow"), lamp = NamedColour("Dark"), glass = Shade(NamedColour("Yellow"), 1.3f);
  MeshBuilder out;
  out.Add(ShellDome(shell));
  // The brim is longer than it is wide: its half width is 0.55, and the z scale of 0.59 / 0.55
  // makes the half depth 0.59.
  out.Add(mesh::Cylinder(kShell.rx + 0.08f, 0.035f, shell, 14), {0, kShell.bottom + 0.02f, kShell.z}, glm::vec3(0),
          {1, 1, (kShell.rz + 0.12f) / (kShell.rx + 0.08f)});
  out.Add(mesh::Box({0.07f, 0.06f, 0.86f}, Shade(shell, 0.85f)), {0, kShell.bottom + kShell.height, kShell.z});
  // The lamp on the front: a housing, its bright glass and a bracket.
  out.Add(mesh::Box({0.16f, 0.14f, 0.08f}, lamp), {0, 0.27f, 0.41f});
  // Turning 90 degrees about x points the cylinder's axis forward. The housing ends at z 0.53 and
  // the glass covers 0.525 to 0.555, so the glass overlaps it slightly and shows in front.
  out.Add(mesh::Cylinder(0.1f, 0.12f, lamp, 10), {0, 0.3f, 0.47f}, {90, 0, 0});
  out.Add(mesh::Cylinder(0.08f, 0.03f, glass, 10), {0, 0.3f, 0.54f}, {90, 0, 0});
  return out.Build();
}

MeshPtr SteppeHat() {
  const glm::vec4 fur = Shade(NamedColour("Brown"), 1.25f), felt = NamedColour("Blue"), tassel = NamedColour("Red");
  MeshBuilder out;
  out.Add(Dome(kShell.rx - 0.03f, kShell.rz - 0.03f, 0.5f, kShell.bottom + 0.06f, felt, 10), {0, 0, kShell.z});
  // The fur is 0.11 thick about y 0.17, reaching from 0.06 to 0.28, and so hides the felt's lower
  // edge at 0.14.
  AddRim(out, kShell.bottom + 0.09f, 0.11f, 0.03f, fur, 12);
  out.Add(mesh::Sphere(0.06f, tassel, 2), {0, kShell.bottom + 0.6f, kShell.z});
  out.Add(mesh::Tube({{{0, 0.66f, kShell.z}, 0.02f}, {{0, 0.62f, -0.25f}, 0.05f}, {{0, 0.4f, -0.38f}, 0.0f}}, tassel, {5}));
  return out.Build();
}

// A tall mitre in two peaked panels, front and back, on a gold band: plain, no emblems.
MeshPtr PopeHat() {
  const glm::vec4 white = NamedColour("White"), gold = NamedColour("Gold");
  MeshBuilder out;
  out.Add(ShellDome(white));
  // A 12-sided band has a side every 30 degrees; the turn of 15 is half a side.
  out.Add(mesh::Cylinder(kShell.rx + 0.03f, 0.14f, gold, 12), {0, kShell.bottom + 0.07f, kShell.z}, {0, 15, 0});
  // The panels stand 0.2 apart and are 0.35 as deep as they are wide. Near the band, at half width
  // 0.45, each is about 0.16 deep either way and they merge; at y 0.9 that is 0.07, which leaves a
  // gap of 0.06 between two separate peaks.
  for (const float z : {0.07f, -0.13f}) {
    const std::vector<mesh::TubePoint> panel = {{{0, kShell.bottom + 0.12f, z}, kShell.rx - 0.02f},
                                            {{0, 0.62f, z}, 0.34f},
                                            {{0, 0.9f, z}, 0.2f},
                                            {{0, 1.02f, z}, 0.0f}};
    out.Add(mesh::Tube(panel, white, {8, 0.35f, {0, 0, 1}}));
  }
  out.Add(mesh::Box({0.07f, 0.72f, 0.05f}, gold), {0, 0.56f, 0.18f}, {-4, 0, 0});
  // The two ribbons down the back.
  out.AddMirrored(mesh::Box({0.09f, 0.4f, 0.03f}, white), mesh::Placed({0.12f, 0.0f, -0.44f}));
  return out.Build();
}

MeshPtr RiceHat() {
  const glm::vec4 straw = NamedColour("Blonde"), ring = Shade(NamedColour("Blonde"), 0.78f);
  MeshBuilder out;
  out.Add(mesh::Cone(0.74f, 0.42f, straw, 12), {0, 0.41f, -0.02f});
  // The rings follow the cone's slope, f being the fraction of the way up from its base at y 0.2.
  // For 0.35 the radius is 0.74 * 0.65 + 0.01 = 0.491 at y 0.347; the extra 0.01 keeps the ring
  // proud of the straw. A change to the cone's size has to be repeated here.
  for (const float f : {0.35f, 0.7f})
    out.Add(mesh::Torus(0.74f * (1 - f) + 0.01f, 0.018f, ring, 12, 3), {0, 0.2f + 0.42f * f, -0.02f});
  out.Add(mesh::Torus(0.74f, 0.03f, ring, 12, 3), {0, 0.2f, -0.02f});
  // A chin cord.
  out.AddMirrored(mesh::Box({0.02f, 0.42f, 0.02f}, ring), mesh::Placed({0.33f, 0.02f, 0.08f}, {0, 0, -8}));
  return out.Build();
}

MeshPtr ArcherCap() {
  const glm::vec4 felt = NamedColour("Green"), band = Shade(NamedColour("Green"), 0.7f), feather = NamedColour("Red");
  MeshBuilder out;
  out.Add(ShellDome(felt));
  // Pinched to a ridge along the top, a pointed peak over the brow, the back turned up.
  out.Add(mesh::Tube(mesh::Curve({0, 0.36f, 0.36f}, {0, 0.62f, 0.0f}, {0, 0.4f, -0.46f}, 0.05f, 0.05f, 6), felt,
                 {6, 0.4f, {1, 0, 0}}));
  // Flattened to 0.15 along y, the tube becomes a thin bill: 0.34 wide to each side at the root
  // but only about 0.05 thick each way, closing to a point at z 0.68.
  out.Add(mesh::Tube({{{0, kShell.bottom + 0.04f, 0.2f}, 0.34f}, {{0, kShell.bottom + 0.08f, 0.5f}, 0.2f},
                  {{0, kShell.bottom + 0.14f, 0.68f}, 0.0f}},
                 felt, {8, 0.15f, {0, 1, 0}}));
  out.Add(mesh::RoundedBox({0.7f, 0.2f, 0.07f}, 0.03f, band, 1), {0, kShell.bottom + 0.12f, kShell.z - kShell.rz - 0.02f},
          {-20, 0, 0});
  AddRim(out, kShell.bottom + 0.04f, 0.035f, 0.0f, band);
  // A long feather swept back from the band.
  std::vector<mesh::TubePoint> quill =
      mesh::Curve({0.38f, 0.16f, -0.02f}, {0.56f, 0.5f, -0.16f}, {0.46f, 0.86f, -0.56f}, 0.04f, 0.0f, 6);
  // The curve tapers evenly from 0.04 to 0, so two inner points are widened to give the feather a
  // broad vane on a thin shaft. The indices need a curve of at least four points.
  quill[2].radius = 0.09f;
  quill[3].radius = 0.08f;
  out.Add(mesh::Tube(quill, feather, {5, 0.3f, {1, 0, 0}}));
  return out.Build();
}

MeshPtr Ushanka() {
  const glm::vec4 fur = Shade(NamedColour("Brown"), 1.2f), crown = Shade(NamedColour("Brown"), 0.85f);
  MeshBuilder out;
  // The crown spans y 0.09 to 0.51, which clears kHairTop at 0.44.
  out.Add(mesh::RoundedBox({0.86f, 0.42f, 0.86f}, 0.2f, crown, 2), {0, 0.3f, kShell.z});
  // The front flap turned up, the ear flaps down: all fur.
  out.Add(mesh::RoundedBox({0.84f, 0.2f, 0.14f}, 0.07f, fur, 2), {0, kShell.bottom + 0.1f, 0.42f}, {-10, 0, 0});
  // These flaps are centred on the crown's side at x 0.43, half inside and half out, and hang from
  // 0.26 down to -0.22.
  out.AddMirrored(mesh::RoundedBox({0.14f, 0.48f, 0.36f}, 0.07f, fur, 2), mesh::Placed({0.43f, 0.02f, -0.04f}));
  out.Add(mesh::RoundedBox({0.84f, 0.26f, 0.14f}, 0.07f, fur, 2), {0, 0.12f, -0.48f});
  return out.Build();
}

MeshPtr SpikyHat() {
  const glm::vec4 leather = NamedColour("Black"), spike = NamedColour("Silver");
  MeshBuilder out;
  out.Add(ShellDome(leather));
  AddRim(out, kShell.bottom + 0.03f, 0.04f, 0.01f, spike);
  // Spikes standing straight out of the dome, in two rings and one on top.
  auto spikeAt = [&](float tilt, float turn) {
    // The same angles turn the cone below, so the spot on the dome and the spike's direction
    // agree. Change both together.
    const glm::mat3 to = glm::mat3(glm::mat4_cast(engine::EulerToQuat({tilt, turn, 0})));
    const glm::vec3 dir = to * glm::vec3(0, 1, 0);
    // Treats the dome as an ellipsoid, slightly low at 0.95 of its height, so the spot falls
    // within the real, squarer dome and the spike's base stays covered.
    const glm::vec3 at{dir.x * kShell.rx, kShell.bottom + dir.y * kShell.height * 0.95f, kShell.z + dir.z * kShell.rz};
    // A cone 0.2 long is centred on its position, so moving it out by 0.08 leaves 0.02 below the
    // spot and 0.18 beyond it.
    out.Add(mesh::Cone(0.06f, 0.2f, spike, 5), at + dir * 0.08f, {tilt, turn, 0});
  };
  // The low ring starts half a step round, at 22.5 degrees, so none of its spikes lies directly
  // below the upper ring's at 0, 90, 180 and 270.
  for (int i = 0; i < 8; ++i) spikeAt(62.0f, 45.0f * static_cast<float>(i) + 22.5f);
  for (int i = 0; i < 4; ++i) spikeAt(30.0f, 90.0f * static_cast<float>(i));
  spikeAt(0.0f, 0.0f);
  return out.Build();
}

MeshPtr TurbanHelmet() {
  const glm::vec4 cloth = NamedColour("White"), fold = Shade(NamedColour("White"), 0.85f), steel = NamedColour("Silver");
  MeshBuilder out;
  // Wraps of cloth, each a little smaller, round a steel point.
  for (int i = 0; i < 3; ++i) {
    // Ring radius and thickness shrink from 0.43 and 0.11 to 0.31 and 0.08. The rise of 0.13 per
    // wrap is less than two neighbouring thicknesses together, so the wraps overlap, and the
    // opposite 4 degree tilts make them look wound.
    const float f = static_cast<float>(i);
    out.Add(mesh::Torus(kShell.rx - 0.04f - 0.06f * f, 0.11f - 0.015f * f, i % 2 ? fold : cloth, 12, 5),
            {0, kShell.bottom + 0.08f + 0.13f * f, kShell.z}, {i % 2 ? 4.0f : -4.0f, 0, 0}, {1, 1, 0.97f});
  }
  // At radius 0.3 the steel reaches past the top wrap's inner edge at 0.23, so no hole shows
  // between them.
  out.Add(Dome(0.3f, 0.29f, 0.28f, 0.22f, steel, 10), {0, 0, kShell.z});
  out.Add(mesh::Cone(0.06f, 0.22f, steel, 6), {0, 0.58f, kShell.z});
  out.Add(mesh::Sphere(0.07f, NamedColour("Red"), 2), {0, 0.24f, 0.43f});
  // Stood upright by the 90 degree turn, the ring has the jewel's own radius and frames it as a
  // setting.
  out.Add(mesh::Torus(0.07f, 0.025f, NamedColour("Gold"), 8, 3), {0, 0.24f, 0.42f}, {90, 0, 0});
  return out.Build();
}

// Pairs a cap's name with the function that builds it; the functions take no arguments, so size
// and colours are fixed within each.
struct CapShape {
  std::string_view name;
  MeshPtr (*make)();
};

// The keys are matched whole, including the "m_" prefix, and need not resemble the function names.
// A cap can be reached by name only through a row here, and if a name stood twice the first row
// would win.
constexpr CapShape kShapes[] = {
    {"m_VikingHelmet01", &VikingHelmet},       {"m_WingedHelmet01", &WingedHelmet},
    {"m_BigHornedHelmet01", &BigHornedHelmet}, {"m_CrownHat02", &CrownHat},
    {"m_DevilHorns01", &DevilHorns},           {"m_DivingHelmet01", &DivingHelmet},
    {"m_ExecutionerHat01", &ExecutionerHood},  {"m_GladiatorHelmet01", &CrestedGladiator},
    {"m_GladiatorHelmet02", &VisoredGladiator}, {"m_GreatHelm01", &GreatHelm},
    {"m_JesterHat01", &JesterHat},             {"m_KettleHat01", &KettleHat},
    {"m_KnightHelmet01", &VisoredKnight},      {"m_KnightHelmet02", &PlumedKnight},
    {"m_LeatherCap01", &LeatherCap},           {"m_MinerHat01", &MinerHat},
    {"m_MongolianHat01", &SteppeHat},          {"m_MorionHelmet01", &MorionHelmet},
    {"m_PopeHat01", &PopeHat},                 {"m_RiceHat01", &RiceHat},
    {"m_RobinHoodHat01", &ArcherCap},          {"m_RussianHat01", &Ushanka},
    {"m_SamuraiHelmet01", &SamuraiHelmet},     {"m_SmallHornedHelmet01", &SmallHornedHelmet},
    {"m_SpikyHat01", &SpikyHat},               {"m_TurbanHelmet01", &TurbanHelmet},
};

}  // namespace

MeshPtr FirstSetCapMesh(std::string_view name) {
  // An unknown name gives null, which the caller has to handle. A known one runs its builder again
  // on each call, as nothing is cached here, so keep the returned pointer for reuse.
  const auto it = std::find_if(std::begin(kShapes), std::end(kShapes), [&](const CapShape& s) { return s.name == name; });
  return it == std::end(kShapes) ? nullptr : it->make();
}

}  // namespace content::models
