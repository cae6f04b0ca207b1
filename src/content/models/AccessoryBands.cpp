// Accessories worn round the head: the nine headbands, one table row each (where the band sits and
// what it carries), and the hood.
#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/AccessoryShapes.h"
#include "content/models/ColourWords.h"

namespace content::models {
namespace {

using glm::vec3;
using glm::vec4;
namespace mesh = engine::mesh;

constexpr vec4 kCloth{0.96f, 0.95f, 0.92f, 1.0f};
constexpr vec4 kLeather{0.55f, 0.36f, 0.24f, 1.0f};
constexpr vec4 kLeaf{0.36f, 0.66f, 0.32f, 1.0f};
constexpr std::array<float, 2> kSides{-1.0f, 1.0f};
constexpr float kBack = 180.0f;  // the longitude of the back of the head

struct BandColours {
  vec4 band;
  vec4 accent;
};

struct BandStyle;
using Extra = void (*)(AccessoryPieces&, const BandStyle&, const BandColours&);

// A band round the brow, between two heights, standing `thickness` off the skull, and what it carries.
struct BandStyle {
  float low, high;
  float thickness;
  Extra extra;
  bool leather = false;  // the band is leather and the name's colour is for what it carries
};

float Middle(const BandStyle& s) { return ElevationOfHeight((s.low + s.high) * 0.5f); }
vec3 OnBand(const BandStyle& s, float lon, float lift = 0.0f) { return SkullPoint(lon, Middle(s), s.thickness + lift); }

// A white band shows its accents in red, any other in white.
vec4 Contrast(const vec4& colour) {
  return glm::length(glm::vec3(colour)) > 1.6f ? ColourOfWord("Red").value_or(kDetailInk) : kCloth;
}

void Plate(AccessoryPieces& p, const BandStyle& s, const BandColours& c) {
  if (c.accent == c.band) return;  // a plain circlet
  p.body.Add(ShellMesh({-32, 32, ElevationOfHeight(s.low - 0.01f), ElevationOfHeight(s.high + 0.01f), s.thickness * 0.5f,
                        s.thickness + 0.012f, 4, 1},
                       c.accent));
}

// A knot at the back of the head and two tails falling from it, `length` long.
void KnotAndTails(AccessoryPieces& p, const BandStyle& s, const vec4& colour, float length) {
  const vec3 knot = OnBand(s, kBack, 0.01f);
  p.body.Add(mesh::Sphere(0.05f, Shade(colour, 0.9f), 1), knot, vec3(0), {1, 0.8f, 0.7f});
  for (float side : kSides)
    p.body.Add(Rounded({0.075f, length, 0.025f}, 0.012f, colour),
               knot + vec3(side * 0.045f, -length * 0.45f, -0.05f), {-30, 0, -22 * side});
}

void Tails(AccessoryPieces& p, const BandStyle& s, const BandColours& c) { KnotAndTails(p, s, c.band, 0.2f); }

void Feather(AccessoryPieces& p, const BandStyle& s, const BandColours& c) {
  const vec3 at = OnBand(s, -112, 0.01f);
  p.body.Add(Rounded({0.022f, 0.3f, 0.09f}, 0.011f, c.accent), at + vec3(-0.01f, 0.14f, -0.05f), {-24, 0, 10});
  p.detail.Add(Rounded({0.03f, 0.1f, 0.02f}, 0.01f, Shade(c.accent, 0.7f)), at + vec3(-0.012f, 0.04f, -0.015f),
               {-24, 0, 10});
  for (float lon : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) p.detail.Add(mesh::Sphere(0.016f, kCloth, 1), OnBand(s, lon));
}

void Gem(AccessoryPieces& p, const BandStyle& s, const BandColours& c) {
  const vec3 front = OnBand(s, 0);
  p.body.Add(mesh::Slab(mesh::RegularOutline(6, 0.065f), 0.03f, kGoldMetal), front + vec3(0, 0, 0.005f), vec3(0), {1, 1.15f, 1});
  p.detail.Add(mesh::Sphere(0.042f, Shade(c.band, 1.35f), 1), front + vec3(0, 0, 0.022f), vec3(0), {1, 1.15f, 0.55f});
}

void Stripes(AccessoryPieces& p, const BandStyle& s, const BandColours& c) {
  for (float y : {s.low + 0.03f, s.high - 0.03f})
    p.detail.Add(ShellMesh({-180, 180, ElevationOfHeight(y - 0.008f), ElevationOfHeight(y + 0.008f), s.thickness + 0.002f,
                            s.thickness + 0.002f, 16, 1},
                           c.accent));
}

void Bandana(AccessoryPieces& p, const BandStyle& s, const BandColours& c) {
  for (float lon = -150.0f; lon <= 150.0f; lon += 37.5f)
    for (float y : {s.low + 0.045f, s.high - 0.05f}) {
      const float at = lon + (y > s.low + 0.1f ? 18.75f : 0.0f);  // the rows are staggered
      const float lat = ElevationOfHeight(y);
      p.detail.Add(mesh::Slab(mesh::RegularOutline(6, 0.02f), 0.006f, c.accent), SkullPoint(at, lat, s.thickness + 0.002f),
                   FacingEuler(SkullNormal(at, lat)));
    }
  KnotAndTails(p, s, c.band, 0.16f);
}

void Bow(AccessoryPieces& p, const BandStyle& s, const BandColours& c) {
  constexpr float kLon = 55.0f;
  const vec3 at = OnBand(s, kLon, 0.02f);
  const glm::mat4 facing = mesh::Placed(at, FacingEuler(SkullNormal(kLon, Middle(s))));
  for (float side : kSides)  // two loops, their points meeting at the knot
    p.body.Add(mesh::Cone(0.09f, 0.17f, c.band, 4),
               facing * mesh::Placed({side * 0.075f, 0.01f, 0}, {0, 0, side * 80.0f}) * glm::scale(glm::mat4(1), {1, 1, 0.45f}));
  p.body.Add(mesh::Sphere(0.04f, Shade(c.band, 0.85f), 1), facing * mesh::Placed({0, 0, 0.015f}));
}

void NinjaPlate(AccessoryPieces& p, const BandStyle& s, const BandColours& c) {
  const vec3 front = OnBand(s, 0, 0.004f);
  p.body.Add(Rounded({0.26f, s.high - s.low + 0.02f, 0.02f}, 0.01f, kSilverMetal), front);
  for (float x : {-0.11f, 0.11f})
    for (float y : {-0.025f, 0.025f}) p.detail.Add(mesh::Sphere(0.008f, kDetailInk, 1), front + vec3(x, y, 0.012f));
  KnotAndTails(p, s, c.band, 0.3f);
}

void Flowers(AccessoryPieces& p, const BandStyle& s, const BandColours& c) {
  for (float lon : {-70.0f, -35.0f, 0.0f, 35.0f, 70.0f}) {
    const vec3 at = OnBand(s, lon, 0.01f);
    const vec3 turn = FacingEuler(SkullNormal(lon, Middle(s)));
    p.body.Add(mesh::Slab(mesh::FlowerOutline(5, 0.055f, 0.028f), 0.02f, c.accent), at, turn);
    p.detail.Add(mesh::Sphere(0.018f, kGoldMetal, 1), at + SkullNormal(lon, Middle(s)) * 0.01f, vec3(0), {1, 1, 0.6f});
  }
}

// Indexed by the style number, from "Headband 01".
const std::array<BandStyle, 9> kBands = {{
    {0.1f, 0.17f, 0.024f, &Plate},             // plain, with a coloured plate when it names two colours
    {0.1f, 0.17f, 0.024f, &Tails},             // knotted at the back with tails
    {0.1f, 0.16f, 0.022f, &Feather, true},     // leather with beads and a feather
    {0.09f, 0.17f, 0.024f, &Gem},              // a gem in a gold setting
    {0.06f, 0.2f, 0.045f, &Stripes},           // a thick sweatband
    {0.06f, 0.26f, 0.03f, &Bandana},           // a spotted bandana
    {0.1f, 0.16f, 0.022f, &Bow},               // a big bow at the side
    {0.09f, 0.18f, 0.024f, &NinjaPlate},       // a metal brow plate and long tails
    {0.11f, 0.15f, 0.016f, &Flowers, true},    // a vine of flowers
}};

}  // namespace

AccessoryPieces Headband(std::string_view name) {
  const int number = StyleNumber(name, "Headband ");
  const BandStyle& style = kBands[static_cast<size_t>(std::clamp(number, 1, 9) - 1)];
  const vec4 first = ColourOfName(name, kCloth);
  BandColours colours{first, NthColour(name, 1, first)};
  if (style.leather) colours = {style.extra == &Flowers ? kLeaf : kLeather, first};
  if (style.extra == &Stripes || style.extra == &Bandana) colours.accent = Contrast(first);
  AccessoryPieces p;
  p.body.Add(ShellMesh({-180, 180, ElevationOfHeight(style.low), ElevationOfHeight(style.high), 0.0f, style.thickness, 16, 1},
                       colours.band));
  style.extra(p, style, colours);
  return p;
}

// A cloth hood: over the crown, down the back and the sides to the shoulders, open at the face,
// with a hem round the opening and a cowl on the shoulders. It stands off the skull enough to
// hold the hair inside.
AccessoryPieces Hood(std::string_view name) {
  constexpr float kOpening = 58.0f;  // half the face's opening, in longitude
  constexpr float kRoom = 0.085f;    // for the hair
  const vec4 cloth = ColourOfName(name, kCloth);
  const float brow = ElevationOfHeight(0.2f);
  AccessoryPieces p;
  p.body.Add(ShellMesh({-180, 180, brow, 90, kRoom, kRoom + 0.035f, 16, 4}, cloth));
  p.body.Add(ShellMesh({kOpening, 360 - kOpening, -62, brow, kRoom, kRoom + 0.035f, 10, 4}, cloth));
  p.body.Add(ShellMesh({-kOpening - 4, kOpening + 4, brow - 5, brow + 3, kRoom + 0.03f, kRoom + 0.06f, 8, 1},
                       Shade(cloth, 0.85f)));
  p.body.Add(mesh::Frustum(0.36f, 0.24f, 0.15f, cloth, 10), {0, -0.42f, -0.03f}, vec3(0), {1, 1, 0.8f});
  p.body.Add(mesh::Cone(0.1f, 0.2f, cloth, 6), {0, 0.28f, -0.42f}, {-120, 0, 0});
  return p;
}

}  // namespace content::models
