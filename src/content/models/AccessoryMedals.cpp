// The fifteen medals of honour, given for special feats. Each is one table row: the emblem's
// shape, its metal and the two colours of its ribbon. Medals hang on a short ribbon from under the
// chin onto the chest; the rosettes are pinned on without one.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/AccessoryShapes.h"
#include "content/models/ColourWords.h"
#include "game/avatar/AvatarPartCatalogue.h"

namespace content::models {
namespace {

using engine::MeshBuilder;
using glm::vec2;
using glm::vec3;
using glm::vec4;
namespace mesh = engine::mesh;

// Where the emblem sits, in front of the chest just under the chin.
constexpr vec3 kEmblem{0.0f, -0.5f, 0.17f};
// Disc and Flat both use this thickness, so kFront holds for either kind of emblem.
constexpr float kEmblemDepth = 0.03f;
// Also the height of the fixed point in Enlarged, so moving it shifts the emblem's final place as
// well.
constexpr float kRibbonTop = -0.31f;
constexpr float kFront = kEmblemDepth * 0.5f;  // the emblem's face, from its centre
constexpr vec3 kFacing{90.0f, 0.0f, 0.0f};     // stands a y-up disc up to face forwards
// Silver a shade darker than elsewhere, so it stands out against a pale vest.
constexpr vec4 kMedalSilver{0.62f, 0.65f, 0.72f, 1.0f};

// A word that is no known colour falls back to ink instead of failing.
vec4 Colour(std::string_view word) { return ColourOfWord(word).value_or(kDetailInk); }

// What an emblem function draws with. The two builders are borrowed from the AccessoryPieces in
// Medal, so an Emblem must not outlive them. Parts put in `body` get the ink outline and parts put
// in `detail` do not.
struct Emblem {
  MeshBuilder& body;
  MeshBuilder& detail;
  vec4 metal;
  vec4 accent;
};

// `z` shifts the whole disc, not just its face: the front ends up at kFront + z, so z = 0.004 puts
// it 0.019 before the emblem's centre.
void Disc(MeshBuilder& b, float radius, const vec4& colour, float z = 0.0f, int sides = 12) {
  b.Add(mesh::Cylinder(radius, kEmblemDepth, colour, sides), kEmblem + vec3(0, 0, z), kFacing);
}

// Outlines are given counter-clockwise as seen from the front, around the emblem's centre; `turn`
// is in degrees about that centre.
void Flat(MeshBuilder& b, const std::vector<vec2>& outline, const vec4& colour, float z = 0.0f, float turn = 0.0f) {
  b.Add(mesh::Slab(outline, kEmblemDepth, colour), kEmblem + vec3(0, 0, z), {0, 0, turn});
}

// Works on its own copy and scales about the origin, so a smaller copy stays centred and leaves a
// border of the larger one showing.
std::vector<vec2> Scaled(std::vector<vec2> outline, float by) {
  for (vec2& p : outline) p *= by;
  return outline;
}

std::vector<vec2> ShieldOutline() {
  return {{-0.08f, 0.085f}, {-0.085f, 0.0f}, {-0.045f, -0.065f}, {0.0f, -0.1f},
          {0.045f, -0.065f}, {0.085f, 0.0f}, {0.08f, 0.085f}, {0.0f, 0.07f}};
}

// Samples a heart curve at 16 angles. The curve itself runs clockwise from the top notch, so x is
// negated to reverse it. At k = 4 (90 degrees) x = 16 and y = 4, giving (-0.088, 0.033); at k = 8
// the lower tip lands at y = -0.0825.
std::vector<vec2> HeartOutline() {
  std::vector<vec2> out;
  constexpr int kSteps = 16;
  for (int k = 0; k < kSteps; ++k) {
    const float t = glm::radians(360.0f * static_cast<float>(k) / kSteps);
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    out.emplace_back(-x * 0.0055f, (y + 2.0f) * 0.0055f);  // counter-clockwise, centred on the middle
  }
  return out;
}

std::vector<vec2> CrownOutline() {
  return {{-0.09f, -0.06f}, {0.09f, -0.06f}, {0.1f, 0.07f}, {0.045f, 0.015f},
          {0.0f, 0.085f},   {-0.045f, 0.015f}, {-0.1f, 0.07f}};
}

// `a` is half an arm's width and `b` its reach from the centre; the walk starts at the upper right
// inner corner.
std::vector<vec2> CrossOutline() {
  constexpr float a = 0.03f, b = 0.095f;
  return {{a, a}, {a, b}, {-a, b}, {-a, a}, {-b, a}, {-b, -a}, {-a, -a}, {-a, -b}, {a, -b}, {a, -a}, {b, -a}, {b, a}};
}

// The right wing, with its root at the emblem's centre, where the disc in Wings covers it. The
// left one is mirrored from it.
std::vector<vec2> WingOutline() {
  return {{0.0f, 0.0f}, {0.06f, -0.03f}, {0.1f, -0.005f}, {0.13f, 0.03f}, {0.12f, 0.07f}, {0.05f, 0.04f}};
}

void Star(Emblem& e) {
  Flat(e.body, mesh::StarOutline(5, 0.105f, 0.045f), e.metal);
  e.detail.Add(mesh::Sphere(0.022f, e.accent, 1), kEmblem + vec3(0, 0, kFront), vec3(0), {1, 1, 0.5f});
}

void ShieldBadge(Emblem& e) {
  Flat(e.body, ShieldOutline(), e.metal);
  // Shifted by kFront, the inset sits half sunk in the body and half proud of it, spanning 0 to
  // 0.03 where the body's face is at 0.015. A zero shift would leave both faces in one plane,
  // where they would flicker.
  Flat(e.detail, Scaled(ShieldOutline(), 0.6f), e.accent, kFront);
}

void Sun(Emblem& e) {
  // The ten rays are 36 degrees apart, so 18 turns them by half a gap. The negative shift keeps
  // them behind the two discs stacked on top.
  Flat(e.body, mesh::StarOutline(10, 0.11f, 0.07f), e.metal, -0.006f, 18);
  Disc(e.body, 0.065f, Shade(e.metal, 1.1f), 0.004f);
  Disc(e.detail, 0.035f, e.accent, 0.012f, 8);
}

void Laurel(Emblem& e) {
  Disc(e.body, 0.06f, e.metal);
  constexpr int kLeaves = 10;
  for (int k = 0; k < kLeaves; ++k) {
    if (k == 0) continue;  // the wreath is open at the top
    // k = 0 falls at 90 degrees, straight up. The other nine leaves follow at 126, 162 and so on.
    const float a = glm::radians(90.0f + 360.0f * static_cast<float>(k) / kLeaves);
    // Each ball is squashed to half along its local x, and turning it by the angle `a` points that
    // axis outward, so the leaf's long side follows the ring. Leaves are 0.06 long and about 0.051
    // apart, so neighbours overlap.
    e.body.Add(mesh::Sphere(0.03f, e.accent, 1), kEmblem + vec3(std::cos(a) * 0.082f, std::sin(a) * 0.082f, 0.005f),
               {0, 0, glm::degrees(a)}, {0.5f, 1, 0.4f});
  }
}

void Heart(Emblem& e) {
  Flat(e.body, Scaled(HeartOutline(), 1.25f), e.metal);
  Flat(e.detail, HeartOutline(), e.accent, kFront);
}

void Arrows(Emblem& e) {
  Disc(e.body, 0.085f, e.metal);
  // The arrows cross: `s` flips x, one rising to the right and the other to the left.
  for (float s : {-1.0f, 1.0f}) {
    const vec3 tail = kEmblem + vec3(-0.08f * s, -0.08f, kFront + 0.008f), head = kEmblem + vec3(0.07f * s, 0.07f, kFront + 0.008f);
    e.detail.AddCapsules({tail, head}, 0.008f, Colour("Brown"), 1);
    // A cone points up its own y, so -45 * s leans it along the shaft: for s = 1 that is up and to
    // the right.
    e.detail.Add(mesh::Cone(0.022f, 0.045f, e.accent, 4), head, {0, 0, -45.0f * s}, {1, 1, 0.4f});
    e.detail.Add(mesh::Box({0.03f, 0.025f, 0.008f}, kSilverMetal), tail, {0, 0, -45.0f * s});
  }
}

void CrownBadge(Emblem& e) {
  Flat(e.body, CrownOutline(), e.metal);
  for (float x : {-0.05f, 0.0f, 0.05f})
    e.detail.Add(mesh::Sphere(0.016f, e.accent, 1), kEmblem + vec3(x, -0.03f, kFront), vec3(0), {1, 1, 0.5f});
}

// A pleated ribbon ring with a centre and two tails: pinned, so it hangs without a ribbon.
void RosetteOf(Emblem& e, const vec4& outer, const vec4& inner, float size) {
  // The tails' lower ends splay outwards, and their upper ends run inside the thickness of the
  // pleated ring, which hides them.
  for (float s : {-1.0f, 1.0f})
    e.body.Add(mesh::Box({0.05f, 0.13f * size, 0.01f}, outer), kEmblem + vec3(0.03f * s, -0.1f * size, -0.004f),
               {0, 0, 14.0f * s});
  Flat(e.body, mesh::StarOutline(12, 0.1f * size, 0.082f * size), outer);
  Flat(e.body, mesh::RegularOutline(12, 0.062f * size), inner, 0.004f);
}

void Rosette(Emblem& e) {
  RosetteOf(e, e.accent, Colour("White"), 1.0f);
  Disc(e.detail, 0.032f, e.metal, kFront + 0.004f, 8);
}

void GrandRosette(Emblem& e) {
  RosetteOf(e, e.accent, e.metal, 1.2f);
  Flat(e.detail, mesh::StarOutline(5, 0.06f, 0.026f), Colour("White"), kFront + 0.006f);
}

void Cross(Emblem& e) {
  Flat(e.body, CrossOutline(), e.metal);
  Disc(e.detail, 0.026f, e.accent, kFront, 8);
}

void Gem(Emblem& e) {
  Flat(e.body, mesh::RegularOutline(6, 0.09f), e.metal);
  e.detail.Add(mesh::Sphere(0.055f, e.accent, 1), kEmblem + vec3(0, 0, kFront), vec3(0), {1, 1.2f, 0.45f});
}

void Flower(Emblem& e) {
  for (int k = 0; k < 5; ++k) {
    // Starts at 90 degrees so one petal points straight up, with the others 72 degrees apart.
    const float a = glm::radians(90.0f + 72.0f * static_cast<float>(k));
    e.body.Add(mesh::Sphere(0.045f, e.metal, 1), kEmblem + vec3(std::cos(a) * 0.055f, std::sin(a) * 0.055f, 0),
               vec3(0), {1, 1, 0.4f});
  }
  Disc(e.detail, 0.035f, e.accent, kFront, 8);
}

void Target(Emblem& e) {
  Disc(e.body, 0.092f, e.metal);
  // Each smaller disc sits 0.002 further forward than the last, with faces at 0.017, 0.019, 0.021
  // and 0.023 over the body's 0.015. A new ring needs its own step, or it will share a plane with
  // its neighbour.
  Disc(e.detail, 0.075f, Colour("White"), 0.002f);
  Disc(e.detail, 0.055f, e.accent, 0.004f);
  Disc(e.detail, 0.035f, Colour("White"), 0.006f);
  Disc(e.detail, 0.016f, e.accent, 0.008f, 8);
  // The dart starts on the face and leans up, right and 0.08 forwards.
  e.detail.AddCapsules({kEmblem + vec3(0.01f, 0.005f, kFront), kEmblem + vec3(0.06f, 0.04f, kFront + 0.08f)}, 0.007f,
                       Colour("Brown"), 1);
}

void Wings(Emblem& e) {
  for (float s : {-1.0f, 1.0f}) {
    std::vector<vec2> wing = WingOutline();
    if (s < 0) {
      for (vec2& p : wing) p.x = -p.x;
      std::reverse(wing.begin(), wing.end());  // mirrored, so turned back to counter-clockwise
    }
    // The wings keep this silver whatever the row's metal is; that colours only the disc.
    Flat(e.body, wing, kMedalSilver, -0.004f);
  }
  Disc(e.body, 0.06f, e.metal);
  Flat(e.detail, mesh::StarOutline(4, 0.04f, 0.016f), e.accent, kFront);
}

void BronzeStar(Emblem& e) {
  Disc(e.body, 0.085f, e.metal);
  // Takes a lighter shade of the metal and leaves the accent unused. Half of kFront still lifts
  // the star 0.0075 clear of the disc.
  Flat(e.detail, mesh::StarOutline(5, 0.07f, 0.03f), Shade(e.metal, 1.25f), kFront * 0.5f);
}

// An empty accent means the emblem's own metal is used. The ribbon and stripe words are not read
// when `pinned` is set.
struct MedalRow {
  void (*emblem)(Emblem&);
  vec4 metal;
  std::string_view accent, ribbon, stripe;  // colour words
  bool pinned = false;                     // a rosette: no ribbon
};

// Position is the medal's number less one, so reordering rows changes which medal a name gives.
// The length comes from the catalogue: if that grows without a new row here, the extra entry has a
// null `emblem`, which Medal would call.
const std::array<MedalRow, game::AvatarPartCatalogue::kSpecialPartsNum> kMedals = {{
    {&Star, kGoldMetal, "Red", "Red", "White"},
    {&ShieldBadge, kMedalSilver, "Blue", "Blue", "White"},
    {&Sun, kGoldMetal, "Fire", "Orange", "Yellow"},
    {&Laurel, kBronzeMetal, "Green", "Green", "Gold"},
    {&Heart, kGoldMetal, "Red", "Pink", "White"},
    {&Arrows, kMedalSilver, "Silver", "Purple", "Gold"},
    {&CrownBadge, kGoldMetal, "Blue", "Blue", "Gold"},
    {&Rosette, kGoldMetal, "Blue", "", "", true},
    {&Cross, kMedalSilver, "Red", "Black", "Red"},
    {&Gem, kGoldMetal, "Cyan", "White", "Cyan"},
    {&Flower, kGoldMetal, "Magenta", "Magenta", "White"},
    {&Target, kGoldMetal, "Red", "Yellow", "Red"},
    {&Wings, kGoldMetal, "Cyan", "Cyan", "White"},
    {&BronzeStar, kBronzeMetal, "", "Brown", "Orange"},
    {&GrandRosette, kGoldMetal, "Red", "", "", true},
}};

// A short ribbon from under the chin to the emblem's top, with a stripe down its middle.
void Ribbon(AccessoryPieces& p, const vec4& ribbon, const vec4& stripe) {
  // At -0.44 the ribbon ends 0.06 above the emblem's centre, so emblems taller than that cover its
  // lower end.
  constexpr float kBottom = kEmblem.y + 0.06f;
  const vec3 top{0, kRibbonTop, kEmblem.z - 0.02f}, bottom{0, kBottom, kEmblem.z - 0.01f};
  const float tilt = glm::degrees(std::atan2(bottom.z - top.z, top.y - bottom.y));
  const float length = glm::distance(top, bottom);
  p.body.Add(mesh::Box({0.09f, length, 0.012f}, ribbon), (top + bottom) * 0.5f, {tilt, 0, 0});
  // The shift of 0.008 sets the stripe's back on the ribbon's face (0.006 from the middle),
  // leaving its 0.004 thickness in front.
  p.detail.Add(mesh::Box({0.03f, length, 0.004f}, stripe), (top + bottom) * 0.5f + vec3(0, 0, 0.008f), {tilt, 0, 0});
}

}  // namespace

// A medal is a prize to be seen across the field: everything grows about the chin, where the
// ribbon hangs from, so it stays on the chest.
AccessoryPieces Enlarged(const AccessoryPieces& made) {
  constexpr float kGrowth = 1.35f;
  const vec3 pivot{0.0f, kRibbonTop, kEmblem.z};
  // Read from right to left: pivot to the origin, grow, move back. The ribbon's top keeps its
  // height, while the emblem's centre goes from y = -0.5 to -0.31 - 0.19 * 1.35 = -0.5665.
  const glm::mat4 grow = glm::translate(glm::mat4(1.0f), pivot) * glm::scale(glm::mat4(1.0f), vec3(kGrowth)) *
                         glm::translate(glm::mat4(1.0f), -pivot);
  AccessoryPieces out;
  out.body.Add(made.body.Peek(), grow);
  out.detail.Add(made.detail.Peek(), grow);
  return out;
}

AccessoryPieces Medal(std::string_view name) {
  const int number = StyleNumber(name, "(");  // "SpecialMedal (7)"
  // Clamped before the index is taken: a name without a number reads as 0 and gets the first row,
  // and one past the end gets the last. "SpecialMedal (7)" takes index 6, the crown badge.
  const MedalRow& row = kMedals[static_cast<size_t>(std::clamp(number, 1, static_cast<int>(kMedals.size())) - 1)];
  AccessoryPieces p;
  Emblem emblem{p.body, p.detail, row.metal, row.accent.empty() ? row.metal : Colour(row.accent)};
  row.emblem(emblem);
  if (!row.pinned) Ribbon(p, Colour(row.ribbon), Colour(row.stripe));
  // Growing comes last, so emblem and ribbon scale together and the sizes above are all before
  // growth.
  return Enlarged(p);
}

}  // namespace content::models
