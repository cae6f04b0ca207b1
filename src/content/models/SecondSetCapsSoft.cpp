// Soft hats and headdresses: the chef's toque, the floppy cones, the beanie, the party cone,
// the feathers, the pharaoh's cloth, the crown and the foil.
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

// A floppy cone: `rings` bands up its height so it bends smoothly; painted by `colourAt`.
Mesh FloppyCone(float radius, float height, int rings, const std::function<vec4(const vec3&)>& colourAt) {
  // The profile starts on the axis at the foot and ends on it at the tip, so the lathe closes both
  // ends. `rings` must be at least 1, since it divides the height below.
  std::vector<vec2> profile{{0, 0}};
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rings);
    // The radius shrinks to 8% of its start rather than to nothing, which leaves a blunt tip for
    // the bobble to cover: a radius of 0.41 ends at about 0.033.
    profile.push_back({radius * (1 - t * 0.92f), height * t});
  }
  profile.push_back({0, height});
  // The paint is laid on while the cone still stands straight, so `colourAt` sees plain heights
  // from 0 to `height` and its pattern follows the cloth when AddFloppy bends it later.
  return Painted(mk::Lathe(profile, vec4(1), 14), colourAt);
}

// A cone that flops over from `fromY`, with a bobble (or a bell) on its tip.
void AddFloppy(MeshBuilder& b, const Mesh& cone, float height, float fromY, float bendRadius, const vec3& towards,
               const Mesh& bobble, float base) {
  // The bend happens in the cone's own space, before the squash in depth and the lift to `base`,
  // so `fromY` counts from the cone's foot and not from the head.
  b.Add(Bent(cone, fromY, bendRadius, towards), {0, base, 0}, vec3(0), {1, 1, kFitDepth});
  const vec3 tip = BentPoint({0, height, 0}, fromY, bendRadius, towards);
  // The tip gets the same bend, squash and lift as the cone, worked out by hand, so the two stay
  // together. Only the bobble's place is squashed; its shape stays as given. `height` must match
  // the one the cone was built with, or the bobble comes off the tip.
  b.Add(bobble, tip * vec3(1, 1, kFitDepth) + vec3(0, base, 0));
}

void ChefHat(MeshBuilder& b) {
  const vec4 white = NamedColour("White"), fold = Shade(white, 0.88f);
  AddOnHead(b, mk::Lathe({{0, 0}, {0.41f, 0}, {0.41f, 0.17f}, {0, 0.17f}}, white, 16), 0.02f);
  // The pleated column, wider as it rises, under a puffed top.
  auto pleats = [&](const vec3& p) { return static_cast<int>(std::floor(TurnOf(p) * 18)) % 2 == 0 ? white : fold; };
  // The column starts 0.17 up while the band below ends at 0.02 + 0.17 = 0.19, so the two overlap
  // by 0.02 and show no gap.
  const std::vector<vec2> column{{0, 0},       {0.38f, 0},    {0.45f, 0.4f}, {0.52f, 0.5f},
                                 {0.52f, 0.6f}, {0.42f, 0.7f}, {0.2f, 0.74f}, {0, 0.73f}};
  // The lathe's 18 sides match the 18 pleats. The count must stay even, or two pleats of one
  // colour would meet where the turn closes.
  AddOnHead(b, Painted(mk::Lathe(column, white, 18), pleats), 0.17f);
  // The puffs are placed in head coordinates and not through AddOnHead, so they don't follow a
  // change to the column's height or lift.
  for (const vec3& puff : {vec3(-0.2f, 0.92f, 0.05f), vec3(0.2f, 0.93f, -0.02f), vec3(0, 0.97f, 0.16f), vec3(0, 0.95f, -0.2f)})
    b.Add(mk::Sphere(0.2f, white, 2), puff);
}

void ChristmasElfHat(MeshBuilder& b) {
  const vec4 green = NamedColour("Green"), red = NamedColour("Red");
  // `kHeight` goes to both FloppyCone and AddFloppy, which keeps the bobble on the tip; the cuff
  // and its points hang from `kBase`.
  constexpr float kBase = kBrowY + 0.06f, kHeight = 0.8f;
  const Mesh cone = FloppyCone(0.41f, kHeight, 8, [&](const vec3&) { return green; });
  AddFloppy(b, cone, kHeight, 0.25f, 0.38f, {1, 0, -0.3f}, mk::Sphere(0.08f, NamedColour("Gold"), 2), kBase);
  // A cuff with points hanging over the brow.
  b.Add(Band(0.43f, 0.1f, 0.05f, red, 0.01f), {0, kBase - 0.03f, 0}, vec3(0), {1, 1, kFitDepth});
  // Ten points, 36 degrees apart, close the circle. Their z is squashed by `kFitDepth` like the
  // cuff's, so they keep to its oval, and the half turn about x points them down.
  for (int i = 0; i < 10; ++i) {
    const float a = glm::radians(36.0f * static_cast<float>(i));
    b.Add(mk::Cone(0.075f, 0.12f, red, 4), vec3(std::sin(a) * 0.42f, kBase - 0.07f, std::cos(a) * 0.42f * kFitDepth),
          {180, glm::degrees(a), 0});
  }
}

void SantaHat(MeshBuilder& b) {
  const vec4 red = NamedColour("Red"), white = NamedColour("White");
  constexpr float kBase = kBrowY + 0.08f, kHeight = 0.72f;
  const Mesh cone = FloppyCone(0.39f, kHeight, 8, [&](const vec3&) { return red; });
  AddFloppy(b, cone, kHeight, 0.18f, 0.32f, {0.5f, 0, -1}, mk::Sphere(0.11f, white, 2), kBase);
  // The fur roll spans radii from 0.335 to 0.485, which buries the cone's open-looking edge at
  // 0.39.
  b.Add(mk::Torus(0.41f, 0.075f, white, 18, 6), {0, kBase, 0}, vec3(0), {1, 1, kFitDepth});
}

// The nightcap: long, striped, its tip hanging down beside the ear.
void SleepyHat(MeshBuilder& b) {
  const vec4 blue = NamedColour("Blue"), white = NamedColour("White");
  constexpr float kBase = kBrowY + 0.05f, kHeight = 1.0f;
  // Stripes are 0.11 tall, counted from the foot: a height of 0.25 gives floor(2.27) = 2, even, so
  // blue. Ten rings over a height of 1 put a row of points about every 0.1, close to one for each
  // stripe.
  const Mesh cone = FloppyCone(0.41f, kHeight, 10, [&](const vec3& p) {
    return static_cast<int>(std::floor(p.y / 0.11f)) % 2 == 0 ? blue : white;
  });
  AddFloppy(b, cone, kHeight, 0.18f, 0.3f, {-1, 0, -0.6f}, mk::Sphere(0.1f, white, 2), kBase);
}

// The woolly hat: a ribbed cuff turned up, a stripe, a bobble.
void WinterHat(MeshBuilder& b) {
  const vec4 wool = NamedColour("Red"), white = NamedColour("White");
  // The cuff reaches up to 0.14 - 0.01 = 0.13 above the brow, so it hides the stripe's lowest 0.01
  // and the white shows right above it.
  auto stripe = [&](const vec3& p) { return p.y > 0.12f && p.y < 0.19f ? white : wool; };
  AddOnHead(b, Painted(mk::Dome(0.41f, 0.44f, wool), stripe));
  auto ribs = [&](const vec3& p) { return static_cast<int>(std::floor(TurnOf(p) * 24)) % 2 == 0 ? wool : Shade(wool, 0.82f); };
  AddOnHead(b, Painted(mk::Lathe({{0.38f, 0}, {0.44f, 0}, {0.455f, 0.07f}, {0.44f, 0.14f}, {0.38f, 0.14f}, {0.38f, 0}},
                                 wool, 24),
                       ribs),
            -0.01f);
  // The bobble's underside is at 0.52 - 0.14 = 0.38, below the dome's top at 0.44, so it sits sunk
  // in the wool.
  b.Add(mk::Sphere(0.14f, white, 2), {0, kBrowY + 0.52f, 0});
}

void PartyHat(MeshBuilder& b) {
  const vec4 pink = NamedColour("Magenta"), yellow = NamedColour("Yellow");
  // The pattern repeats every half turn, giving two yellow bands that join up where the turn
  // closes, each two fifths of the repeat. At turn 0.1 and height 0.2 the sum is 0.54, the
  // remainder 0.04, so yellow.
  auto spiral = [&](const vec3& p) { return std::fmod(TurnOf(p) + p.y * 2.2f, 0.5f) < 0.2f ? yellow : pink; };
  // The hat is built upright about its own foot first, so that the tilt at the end leans cone, rim
  // and pompom as one.
  MeshBuilder hat;
  hat.Add(Painted(mk::Lathe(Subdivided({{0, 0}, {0.27f, 0}, {0, 0.62f}}, 0.05f), pink, 14), spiral));
  hat.Add(mk::Torus(0.26f, 0.03f, yellow, 14, 4), {0, 0.01f, 0});
  hat.Add(mk::Sphere(0.09f, yellow, 2), {0, 0.64f, 0});
  b.Add(hat.Peek(), {0.04f, kCrownY + 0.05f, 0}, {0, 0, -12});
}

// The feathered headdress: a beaded band, feathers fanned up round the back.
void ShamanHat(MeshBuilder& b) {
  const vec4 band = NamedColour("Brown"), white = NamedColour("White");
  const vec4 beads[] = {NamedColour("Red"), NamedColour("Aqua"), NamedColour("Yellow"), white};
  // Sixteen beads is a multiple of the four colours, so their order carries on unbroken across the
  // seam. The turn must not be negative, as it picks the array index.
  auto beaded = [&](const vec3& p) { return beads[static_cast<int>(std::floor(TurnOf(p) * 16)) % 4]; };
  AddOnHead(b, Painted(Band(0.42f, 0.11f, 0.05f, band), beaded), 0.06f);
  AddOnHead(b, mk::Dome(0.38f, 0.36f, band), 0.04f);
  MeshBuilder feather;
  // The sphere is painted before it is flattened to a blade 1 tall, 0.15 wide and 0.04 thick; its
  // height is not scaled, so the colour limits hold on the finished feather.
  feather.Add(Painted(mk::Sphere(0.5f, white, 1), [&](const vec3& p) { return p.y > 0.32f ? NamedColour("Black") : p.y > 0.22f ? NamedColour("Red") : white; }),
              {0, 0, 0}, vec3(0), {0.15f, 1, 0.04f});
  MeshBuilder quill;
  // Raising the feather by 0.25 moves its pivot to a quarter of its length from the bottom, so it
  // leans from the band and its lower end stays tucked behind.
  quill.Add(feather.Peek(), {0, 0.25f, 0});
  for (int i = 0; i < 9; ++i) {
    // Yaw runs from 90 to 270 degrees, from one side round the back (180) to the other, and leaves
    // the face free. The same angle places each feather and turns it.
    const float yaw = 90.0f + 22.5f * static_cast<float>(i), a = glm::radians(yaw);
    b.Add(quill.Peek(), vec3(std::sin(a) * 0.38f, kBrowY + 0.14f, std::cos(a) * 0.36f), {24, yaw, 0});
  }
  b.Add(mk::Sphere(0.06f, NamedColour("Red"), 2), {0, kBrowY + 0.12f, 0.41f}, vec3(0), {1, 1, 0.5f});
}

// The pharaoh's headcloth: gold and blue stripes over the crown and down beside the face.
void PharaohHat(MeshBuilder& b) {
  const vec4 gold = NamedColour("Gold"), blue = Shade(NamedColour("Blue"), 0.7f);
  auto stripes = [&](const vec3& p) { return static_cast<int>(std::floor((p.y + 1) / 0.07f)) % 2 == 0 ? gold : blue; };
  AddOnHead(b, Painted(mk::Dome(0.42f, 0.42f, gold, 16, 12), stripes), -0.01f);
  // The side and back pieces are gathered first and painted together in head coordinates, so the
  // stripes run level from one to the next in spite of their tilts.
  MeshBuilder cloth;
  for (float side : {1.0f, -1.0f}) {
    // Over the ear and down the back, then a lappet before each shoulder.
    cloth.Add(mk::RoundedBox({0.14f, 0.42f, 0.5f}, 0.06f, gold, 1), {side * 0.37f, 0.02f, -0.06f}, {0, 0, side * -6});
    cloth.Add(mk::RoundedBox({0.16f, 0.42f, 0.09f}, 0.04f, gold, 1), {side * 0.34f, -0.2f, 0.14f}, {0, 0, side * -4});
  }
  cloth.Add(mk::RoundedBox({0.64f, 0.5f, 0.12f}, 0.05f, gold, 1), {0, -0.02f, -0.33f});
  b.Add(Painted(cloth.Peek(), stripes));
  b.Add(Band(0.435f, 0.05f, 0.03f, gold), {0, kBrowY - 0.01f, 0}, vec3(0), {1, 1, kFitDepth});
  // The cobra rearing over the brow.
  b.AddCapsules({{0, kBrowY + 0.02f, 0.42f}, {0, kBrowY + 0.12f, 0.45f}, {0, kBrowY + 0.16f, 0.42f}}, 0.035f, gold, 1);
  b.Add(mk::Sphere(0.05f, gold, 2), {0, kBrowY + 0.18f, 0.44f}, vec3(0), {1.2f, 0.8f, 0.8f});
}

void CrownHat(MeshBuilder& b) {
  const vec4 gold = NamedColour("Gold"), velvet = NamedColour("Maroon");
  constexpr float kBase = kBrowY + 0.1f, kRadius = 0.41f, kBandHeight = 0.17f;
  AddOnHead(b, mk::Dome(0.39f, 0.42f, velvet), 0.02f);
  b.Add(Band(kRadius, kBandHeight, 0.04f, gold), {0, kBase, 0}, vec3(0), {1, 1, kFitDepth});
  const vec4 gems[] = {NamedColour("Red"), NamedColour("Blue"), NamedColour("Green")};
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(45.0f * static_cast<float>(i));
    // `out` already holds the squash in depth, so multiplying it by a radius keeps spikes, pearls
    // and gems on the band's oval.
    const vec3 out(std::sin(a), 0, std::cos(a) * kFitDepth);
    b.Add(mk::Cone(0.085f, 0.2f, gold, 4), out * (kRadius - 0.02f) + vec3(0, kBase + kBandHeight + 0.09f, 0),
          {0, glm::degrees(a) + 45, 0});
    b.Add(mk::Sphere(0.045f, NamedColour("White"), 1), out * (kRadius - 0.02f) + vec3(0, kBase + kBandHeight + 0.2f, 0));
    // Every second spike has a gem at half the band's height. The index runs 0, 1, 2, 0, so the
    // gems are red in front, blue, green behind, then red again.
    if (i % 2 == 0)
      b.Add(mk::Sphere(0.055f, gems[(i / 2) % 3], 2), out * (kRadius + 0.01f) + vec3(0, kBase + 0.085f, 0),
            {0, glm::degrees(a), 0}, {1, 1, 0.5f});
  }
}

void TinfoilHat(MeshBuilder& b) {
  const std::vector<vec2> cone{{0, 0}, {0.42f, 0}, {0.4f, 0.12f}, {0.28f, 0.34f}, {0.12f, 0.52f}, {0, 0.6f}};
  // Nine sides and a short profile leave large flat faces, which Crumpled then disturbs to look
  // like creased foil.
  AddOnHead(b, Crumpled(mk::Lathe(cone, NamedColour("Silver"), 9), 0.025f));
}

constexpr CapShape kHats[] = {
    {"Second_m_ChefHat01", ChefHat},   {"Second_m_ChristmasElfHat01", ChristmasElfHat},
    {"Second_m_SantaHat01", SantaHat}, {"Second_m_SleepyHat01", SleepyHat},
    {"Second_m_WinterHat01", WinterHat}, {"Second_m_PartyHat01", PartyHat},
    {"Second_m_ShamanHat01", ShamanHat}, {"Second_m_PharaohHat01", PharaohHat},
    {"Second_m_CrownHat01", CrownHat}, {"Second_m_TinfoilHat01", TinfoilHat},
};

}  // namespace

// The span refers to a table with static storage, so it stays valid after the call. A hat is
// offered here only once it has a row in that table.
std::span<const CapShape> SoftHats() { return kHats; }

}  // namespace content::models::second_set
