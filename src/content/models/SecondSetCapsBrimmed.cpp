// Hats with a brim: the witch's, the cowboy's, the top hats, the sun hats, the tricorn and the
// mortarboard.
#include <cmath>

#include "content/models/ColourWords.h"
#include "content/models/SecondSetCapKit.h"

namespace content::models::second_set {
namespace {

namespace mk = engine::mesh;
using engine::Mesh;
using engine::MeshBuilder;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// Five steps make the full 360, so this goes with the count of five in UncleSamHat's loop.
constexpr float kStarTurn = 72.0f;  // degrees between stars round a band

// A cone in rings of equal height, so that it can be bent without kinks.
Mesh RingedCone(float radius, float height, const vec4& colour, int rings = 7, int sides = 14) {
  // The first point lies on the axis, so the step out to the first ring closes the base with a
  // flat disc. `rings` must be at least 1. Bending moves only vertices, so a side without rings
  // between base and tip would stay straight.
  std::vector<vec2> profile{{0, 0}};
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rings);
    profile.push_back({radius * (1 - t), height * t});
  }
  return mk::Lathe(profile, colour, sides);
}

// A top hat's crown: a little waisted, flared at the top.
Mesh TopHatCrown(float radius, float height, const vec4& colour) {
  // The waist sits at 80% of the height: a radius of 0.4 narrows to 0.38 there and opens to 0.416
  // at the top.
  return mk::Lathe({{0, 0}, {radius, 0}, {radius * 0.95f, height * 0.8f}, {radius * 1.04f, height}, {0, height}},
                   colour, 16);
}

void WitchHat(MeshBuilder& b) {
  const vec4 felt = NamedColour("Purple");
  constexpr float kBase = kBrowY + 0.04f, kRadius = 0.42f, kHeight = 0.85f;
  const vec3 flop{0.35f, 0, -1};
  // The brim is centred on its own y = 0, so raising it by half its thickness sets its flat
  // underside level with the cone's base.
  b.Add(Brim(0.72f, 0.04f, 0.04f, felt), {0, kBase + 0.02f, 0});
  // The bend starts 0.3 above the cone's base. The tip is 0.55 above that, which on a radius of
  // 0.5 is an angle of 1.1 radians, so it ends about 0.27 to the side and 0.75 up instead of 0.85.
  b.Add(Bent(RingedCone(kRadius, kHeight, felt), 0.3f, 0.5f, flop), {0, kBase, 0});
  // Over the band's height of 0.1 the cone narrows by 0.42 * 0.1 / 0.85, about 0.12 of its radius,
  // and the taper matches that. The band ends below the start of the bend, so it can stay
  // straight.
  b.Add(Band(kRadius + 0.005f, 0.1f, 0.04f, NamedColour("Black"), kRadius * 0.12f), {0, kBase + 0.02f, 0});
  b.Add(mk::RoundedBox({0.13f, 0.11f, 0.04f}, 0.02f, NamedColour("Gold")), {0, kBase + 0.085f, 0.4f}, {-10, 0, 0});
}

void BeachHat(MeshBuilder& b) {
  const vec4 straw = NamedColour("Blonde"), ribbon = NamedColour("Aqua");
  AddOnHead(b, mk::Dome(kFitRadius, 0.38f, straw), 0.02f);
  // The slope starts at 0.55 * 0.74 = 0.407, just outside the dome, so the crown stands on the
  // flat part.
  b.Add(Brim(0.74f, 0.035f, 0.13f, straw, 20), {0, kBrowY + 0.05f, 0});
  AddOnHead(b, Band(kFitRadius + 0.015f, 0.08f, 0.03f, ribbon), 0.04f);
  // A flower tucked into the ribbon at the side.
  const vec3 flower{kFitRadius + 0.02f, kBrowY + 0.1f, 0.1f};
  for (int i = 0; i < 5; ++i) {
    // The petals ring the flower in the y-z plane because it faces sideways along +x; the scale of
    // 0.5 flattens them in that direction.
    const float a = glm::radians(72.0f * static_cast<float>(i));
    b.Add(mk::Sphere(0.065f, NamedColour("Pink"), 2), flower + vec3(0, std::cos(a), std::sin(a)) * 0.07f, vec3(0),
          {0.5f, 1, 1});
  }
  // Moved outward along x so that the petals do not cover it.
  b.Add(mk::Sphere(0.045f, NamedColour("Yellow"), 2), flower + vec3(0.03f, 0, 0));
}

void CowboyHat(MeshBuilder& b) {
  const vec4 felt = NamedColour("Brown");
  // The crown, creased down its middle.
  AddOnHead(b, mk::Lathe({{0, 0}, {0.41f, 0}, {0.39f, 0.2f}, {0.34f, 0.36f}, {0.2f, 0.4f}, {0.08f, 0.34f}, {0, 0.33f}},
                         felt, 16),
            0.02f);
  // With no droop the brim starts flat and Curled alone shapes it: at x = 0.7 the edge rises by
  // 0.5 * 0.49 = 0.245, while front and back, where x is 0, stay level.
  b.Add(Curled(Brim(0.7f, 0.04f, 0.0f, felt, 20), 0.5f), {0, kBrowY + 0.04f, 0}, vec3(0), {1, 1, 0.88f});
  AddOnHead(b, Band(0.415f, 0.07f, 0.03f, NamedColour("Dark")), 0.05f);
}

void CylinderHat(MeshBuilder& b) {
  const vec4 silk = NamedColour("Black");
  constexpr float kBase = kBrowY + 0.05f;
  b.Add(TopHatCrown(0.4f, 0.6f, silk), {0, kBase, 0}, vec3(0), {1, 1, kFitDepth});
  b.Add(Band(0.395f, 0.1f, 0.03f, NamedColour("Maroon")), {0, kBase + 0.03f, 0}, vec3(0), {1, 1, kFitDepth});
  // Curled before it is placed, so the lift is measured from the brim's own middle: about 0.185 at
  // x = 0.58.
  b.Add(Curled(Brim(0.58f, 0.035f, 0.0f, silk), 0.55f), {0, kBase + 0.01f, 0}, vec3(0), {1, 1, 0.88f});
}

// The deerstalker: a checked dome with a peak before and behind, its ear flaps tied on top.
void DetectiveHat(MeshBuilder& b) {
  const vec4 dark = NamedColour("Brown"), light = NamedColour("Light");
  auto checks = [&](const vec3& p) {
    // Column and row are added and the parity picks the colour, so neighbours differ both ways. A
    // turn of 0.1 is column 1 and a height of 0.1 is row 1: the sum is 2, dark. The column count
    // must stay even, or two equal columns would meet at the front.
    const int across = static_cast<int>(std::floor(TurnOf(p) * 16));
    const int up = static_cast<int>(std::floor(p.y / 0.07f));
    return (across + up) % 2 == 0 ? dark : light;
  };
  AddOnHead(b, Painted(mk::Dome(kFitRadius, kFitHeight, dark), checks));
  for (float side : {1.0f, -1.0f}) {
    // Here the sign means front and back: each peak tips down at its outer edge. In the next call
    // it means right and left, and the flaps lean in towards the top.
    b.Add(mk::Cylinder(0.26f, 0.03f, dark, 14), {0, kBrowY + 0.04f, side * 0.36f}, {side * 14, 0, 0}, {1, 1, 0.55f});
    b.Add(mk::RoundedBox({0.06f, 0.22f, 0.18f}, 0.03f, light), {side * 0.2f, kBrowY + 0.36f, -0.02f},
          {0, 0, side * 35});
  }
  b.Add(mk::Sphere(0.06f, dark, 2), {0, kBrowY + kFitHeight + 0.02f, -0.02f});
}

void LeprechaunHat(MeshBuilder& b) {
  const vec4 felt = NamedColour("Green"), gold = NamedColour("Gold");
  constexpr float kBase = kBrowY + 0.05f;
  b.Add(mk::Lathe({{0, 0}, {0.4f, 0}, {0.33f, 0.42f}, {0.35f, 0.45f}, {0, 0.45f}}, felt, 16), {0, kBase, 0},
        vec3(0), {1, 1, kFitDepth});
  // The taper keeps the band just outside the crown, which narrows by about 0.017 over the same
  // height.
  b.Add(Band(0.405f, 0.1f, 0.04f, NamedColour("Black"), 0.02f), {0, kBase + 0.02f, 0}, vec3(0), {1, 1, kFitDepth});
  b.Add(Curled(Brim(0.58f, 0.04f, 0.0f, felt), 0.45f), {0, kBase + 0.01f, 0}, vec3(0), {1, 1, 0.9f});
  // A square buckle: four bars round the band's middle.
  const vec3 buckle{0, kBase + 0.08f, 0.39f};
  // The sign moves one bar up or down and the other sideways, so two passes make all four. The
  // buckle's z of 0.39 is just in front of the band, whose squeezed radius is 0.405 * 0.95 =
  // 0.385.
  for (float side : {1.0f, -1.0f}) {
    b.Add(mk::Box({0.2f, 0.035f, 0.03f}, gold), buckle + vec3(0, side * 0.06f, 0));
    b.Add(mk::Box({0.035f, 0.15f, 0.03f}, gold), buckle + vec3(side * 0.085f, 0, 0));
  }
  for (int i = 0; i < 3; ++i) {
    // Three balls 120 degrees apart in the y-z plane make a clover on the +x side.
    const float a = glm::radians(120.0f * static_cast<float>(i));
    b.Add(mk::Sphere(0.055f, NamedColour("Lime"), 2), vec3(0.36f, kBase + 0.17f, -0.16f) + vec3(0, std::cos(a), std::sin(a)) * 0.05f);
  }
}

// The gangster's fedora: dark, pinched, its brim snapped down in front and worn at a tilt.
void MafiaHat(MeshBuilder& b) {
  const vec4 felt = Shade(NamedColour("Grey"), 0.5f);
  // The hat is put together upright in a builder of its own, then tilted as one piece. Tilting the
  // parts one by one would turn each about its own origin and pull them apart.
  MeshBuilder hat;
  hat.Add(mk::Lathe({{0, 0}, {0.41f, 0}, {0.38f, 0.22f}, {0.31f, 0.33f}, {0.14f, 0.32f}, {0.06f, 0.27f}, {0, 0.27f}},
                    felt, 16),
          vec3(0), vec3(0), {1, 1, 1.02f});
  hat.Add(Band(0.415f, 0.08f, 0.03f, NamedColour("Black")), vec3(0, 0.02f, 0));
  hat.Add(Brim(0.62f, 0.035f, 0.06f, felt, 20), vec3(0, 0.01f, 0), vec3(0), {1, 1, 0.9f});
  b.Add(hat.Peek(), {0, kBrowY + 0.05f, 0}, {6, 0, -7});
}

// The pith helmet: one turned profile, the brim sloping all round into the dome.
void SafariHat(MeshBuilder& b) {
  const vec4 cloth = NamedColour("Light");
  // Runs out along the underside, round the brim's edge and back up over the dome to the axis.
  const std::vector<vec2> profile{{0, 0.03f},     {0.41f, 0.03f}, {0.6f, -0.08f}, {0.62f, -0.05f}, {0.42f, 0.07f},
                                  {0.42f, 0.18f}, {0.37f, 0.34f}, {0.25f, 0.45f}, {0, 0.49f}};
  AddOnHead(b, mk::Lathe(profile, cloth, 18), 0.02f);
  // The wall is upright from 0.09 to 0.20 above the brow, lift included, and the band fits inside
  // that stretch, so it needs no taper.
  AddOnHead(b, Band(0.43f, 0.07f, 0.03f, Shade(NamedColour("Brown"), 0.8f)), 0.1f);
  b.Add(mk::Sphere(0.05f, Shade(cloth, 0.85f), 2), {0, kBrowY + 0.52f, 0});
}

void SombreroHat(MeshBuilder& b) {
  const vec4 straw = NamedColour("Blonde"), red = NamedColour("Red"), green = NamedColour("Green");
  constexpr float kBase = kBrowY + 0.04f;
  auto bands = [&](const vec3& p) { return p.y > 0.08f && p.y < 0.16f ? red : p.y > 0.16f && p.y < 0.2f ? green : straw; };
  // Painted colours whole triangles, so the tall side needs rings. It is 0.345 long and becomes 9
  // pieces, each about 0.038 high: the third and fourth come out red, the fifth green and the
  // others straw.
  b.Add(Painted(mk::Lathe(Subdivided({{0, 0}, {0.4f, 0}, {0.34f, 0.34f}, {0.22f, 0.5f}, {0, 0.54f}}, 0.04f), straw, 16), bands),
        {0, kBase, 0});
  // The wide brim rises to a rolled edge.
  b.Add(mk::Lathe({{0, -0.02f}, {0.42f, -0.02f}, {0.76f, 0.0f}, {0.9f, 0.11f}, {0.88f, 0.14f}, {0.74f, 0.04f},
                   {0.42f, 0.02f}, {0, 0.02f}},
                  straw, 24),
        {0, kBase, 0});
  b.Add(mk::Torus(0.885f, 0.03f, red, 24, 6), {0, kBase + 0.13f, 0});
  // The brim's top is about 0.031 high at this radius, so the ring lies half sunk in it.
  b.Add(mk::Torus(0.6f, 0.02f, green, 24, 4), {0, kBase + 0.03f, 0});
}

// The star-spangled top hat: red and white stripes up the crown, a blue band of white stars.
void UncleSamHat(MeshBuilder& b) {
  const vec4 red = NamedColour("Red"), white = NamedColour("White"), blue = Shade(NamedColour("Blue"), 0.75f);
  constexpr float kBase = kBrowY + 0.05f, kRadius = 0.4f;
  // Sixteen sectors go with the crown's 16 sides, and an even count keeps the colours alternating
  // all the way round.
  auto stripes = [&](const vec3& p) { return static_cast<int>(std::floor(TurnOf(p) * 16)) % 2 == 0 ? red : white; };
  b.Add(Painted(TopHatCrown(kRadius, 0.62f, white), stripes), {0, kBase, 0});
  b.Add(Band(kRadius + 0.005f, 0.14f, 0.03f, blue), {0, kBase + 0.02f, 0});
  for (int i = 0; i < 5; ++i) {
    // The half step back puts stars at -36 and 36 degrees, either side of the front. The same yaw
    // places a star and turns it to face outward. The crown is not squeezed in depth, so a plain
    // circle fits it.
    const float yaw = kStarTurn * static_cast<float>(i) - 36.0f, a = glm::radians(yaw);
    b.Add(mk::Slab(mk::StarOutline(5, 0.055f, 0.024f), 0.02f, white),
          vec3(std::sin(a), 0, std::cos(a)) * (kRadius + 0.01f) + vec3(0, kBase + 0.09f, 0), {0, yaw, 0});
  }
  b.Add(Curled(Brim(0.58f, 0.035f, 0.0f, blue), 0.55f), {0, kBase + 0.01f, 0}, vec3(0), {1, 1, 0.9f});
}

// The tricorn: a low crown and three walls of brim turned up into a triangle, a corner forward.
void PirateHat(MeshBuilder& b) {
  const vec4 felt = NamedColour("Black"), gold = NamedColour("Gold");
  constexpr float kInset = 0.34f, kWallHeight = 0.3f, kLean = 12.0f;
  // The side of an equilateral triangle whose walls stand kInset from its centre, about 1.18, plus
  // 0.04 so that the corners overlap.
  const float length = 2 * kInset * std::tan(glm::radians(60.0f)) + 0.04f;
  AddOnHead(b, mk::Dome(kFitRadius - 0.02f, 0.38f, felt), 0.03f);
  MeshBuilder wall;
  // Raised by half its height to stand on y = 0, so the lean pivots on the bottom edge.
  wall.Add(mk::RoundedBox({length, kWallHeight, 0.05f}, 0.02f, felt, 1), {0, kWallHeight * 0.5f, 0});
  wall.Add(mk::RoundedBox({length, 0.035f, 0.065f}, 0.015f, gold, 1), {0, kWallHeight, 0});
  MeshBuilder walls;
  // Walls at 60, 180 and 300 degrees leave corners at 0, 120 and 240, the first one pointing
  // forward.
  for (float yaw : {60.0f, 180.0f, 300.0f}) {
    const float a = glm::radians(yaw);
    MeshBuilder leaning;
    // The lean has a builder of its own so that it is applied before the yaw; each wall then leans
    // away from the centre.
    leaning.Add(wall.Peek(), vec3(0), {kLean, 0, 0});
    walls.Add(leaning.Peek(), vec3(std::sin(a), 0, std::cos(a)) * kInset, {0, yaw, 0});
  }
  b.Add(walls.Peek(), {0, kBrowY + 0.04f, -0.03f}, vec3(0), {1, 1, 0.8f});
}

// The mortarboard: a skull cap under a flat square board, a tassel hanging from its button.
void BachelorHat(MeshBuilder& b) {
  const vec4 black = NamedColour("Black"), gold = NamedColour("Gold");
  AddOnHead(b, mk::Lathe({{0, 0}, {0.41f, 0}, {0.41f, 0.18f}, {0.3f, 0.31f}, {0, 0.31f}}, black, 16));
  // The cap ends at 0.31, so the board's lower face just touches it.
  constexpr float kBoardY = kBrowY + 0.33f;
  b.Add(mk::Box({0.86f, 0.045f, 0.86f}, black), {0, kBoardY, 0}, {0, 45, 0});
  b.Add(mk::Cylinder(0.045f, 0.03f, gold, 8), {0, kBoardY + 0.035f, 0});
  // The turned board reaches 0.43 * 1.414 = 0.608 along x plus z. This point is at 0.62, so the
  // tassel hangs just clear of the edge.
  const vec3 edge{0.5f, kBoardY + 0.03f, 0.12f};
  b.AddCapsules({{0, kBoardY + 0.04f, 0}, edge, edge + vec3(0.02f, -0.18f, 0)}, 0.016f, gold, 1);
  b.Add(mk::Frustum(0.055f, 0.02f, 0.13f, gold, 8), edge + vec3(0.02f, -0.25f, 0));
}

// The names are the keys SecondSetCapMesh compares, so a changed spelling makes a hat unfindable.
constexpr CapShape kHats[] = {
    {"Second_m_WitchHat01", WitchHat},       {"Second_m_BeachHat01", BeachHat},
    {"Second_m_CowboyHat01", CowboyHat},     {"Second_m_CylinderHat01", CylinderHat},
    {"Second_m_DetectiveHat01", DetectiveHat}, {"Second_m_LeprechaunHat01", LeprechaunHat},
    {"Second_m_MafiaHat01", MafiaHat},       {"Second_m_SafariHat01", SafariHat},
    {"Second_m_SombreroHat01", SombreroHat}, {"Second_m_UncleSamHat01", UncleSamHat},
    {"Second_m_PirateHat01", PirateHat},     {"Second_m_BachelorHat01", BachelorHat},
};

}  // namespace

// The table has static storage, so the span stays valid after the return.
std::span<const CapShape> BrimmedHats() { return kHats; }

}  // namespace content::models::second_set
