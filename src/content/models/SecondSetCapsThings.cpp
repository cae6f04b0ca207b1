// Things worn as hats: drink cans, a cactus, a candle, an iron tower, a fan, a flowerpot, fruit,
// a melon, a toadstool, a paper bag, a wind-up key, a traffic cone, an umbrella.
#include <cmath>

#include <glm/gtc/constants.hpp>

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

// A flower facing `up`: petals round a yellow middle.
void AddFlower(MeshBuilder& b, const vec3& at, const vec4& petals, float size) {
  // Petal centres lie 1.1 `size` from the middle and, being six, as far from each other. That is
  // less than two petal radii, so neighbours overlap into a closed ring.
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(60.0f * static_cast<float>(i));
    b.Add(mk::Sphere(size, petals, 1), at + vec3(std::sin(a), 0, std::cos(a)) * size * 1.1f, vec3(0), {1, 0.45f, 1});
  }
  // The middle is not flattened as the petals are, so it stands above them: at size 0.055 its top
  // is 0.054 up against their 0.025.
  b.Add(mk::Sphere(size * 0.8f, NamedColour("Yellow"), 1), at + vec3(0, 0.01f, 0));
}

// A helmet with a can on each side, a straw from each running down to the mouth.
void BeerHat(MeshBuilder& b) {
  const vec4 shell = NamedColour("Yellow"), silver = NamedColour("Silver"), white = NamedColour("White");
  AddOnHead(b, mk::Dome(kFitRadius, kFitHeight, shell));
  const vec4 cans[] = {NamedColour("Red"), NamedColour("Blue")};
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? 1.0f : -1.0f;
    // The can's centre is the reference for its lid, holder, bracket and the top of its straw;
    // `side` mirrors them all, so both halves come from one set of numbers.
    const vec3 can{side * 0.5f, kBrowY + 0.26f, -0.02f};
    auto label = [&](const vec3& p) { return std::abs(p.y) < 0.04f ? white : cans[i]; };
    b.Add(Painted(mk::Cylinder(0.12f, 0.3f, cans[i], 12), label), can);
    b.Add(mk::Cylinder(0.1f, 0.03f, silver, 12), can + vec3(0, 0.16f, 0));
    b.Add(Band(0.135f, 0.08f, 0.02f, silver), can + vec3(0, -0.04f, 0));
    b.Add(mk::Box({0.08f, 0.06f, 0.06f}, silver), can + vec3(-side * 0.13f, 0, 0));
    // The straw's first two points move with the can, while the last three are fixed on the head.
    // Moving the can stretches the straw but leaves its end at the mouth, 0.06 from the middle.
    b.AddCapsules({can + vec3(0, 0.15f, 0.02f), can + vec3(-side * 0.02f, 0.26f, 0.1f), {side * 0.44f, kBrowY + 0.1f, 0.34f},
             {side * 0.33f, -0.14f, 0.36f}, {side * 0.06f, -0.17f, 0.34f}}, 0.02f, white, 1);
  }
}

// A ribbed cactus growing from a green cap: a column with two arms and a flower on top.
void CactusHat(MeshBuilder& b) {
  const vec4 green = NamedColour("Green"), rib = Shade(green, 0.8f);
  auto ribs = [&](const vec3& p) { return static_cast<int>(std::floor(TurnOf(p) * 16)) % 2 == 0 ? green : rib; };
  AddOnHead(b, Painted(mk::Dome(kFitRadius, 0.38f, green), ribs));
  // The column's base is 0.04 below the top of the 0.38 dome, so the plant grows out of the cap
  // without a gap.
  const float base = kBrowY + 0.34f;
  b.Add(mk::Faceted(mk::Capsule(0.15f, 0.62f, green, 2)), {0, base + 0.26f, 0});
  for (float side : {1.0f, -1.0f}) {
    // The arms branch at different heights, 0.2 and 0.3, so that the cactus doesn't look mirrored.
    // Each path starts on the column's axis, which hides the joint inside the stem.
    const float h = side > 0 ? 0.2f : 0.3f;
    b.AddCapsules({{0, base + h, 0}, {side * 0.24f, base + h, 0}, {side * 0.25f, base + h + 0.2f, 0}}, 0.075f, green, 2);
  }
  AddFlower(b, {0, base + 0.58f, 0}, NamedColour("Pink"), 0.055f);
}

void CandleHat(MeshBuilder& b) {
  const vec4 gold = NamedColour("Gold"), wax = glm::mix(NamedColour("White"), NamedColour("Yellow"), 0.15f);
  AddOnHead(b, mk::Dome(kFitRadius, kFitHeight, gold));
  // The dish is sunk 0.02 into the dome's top. Everything above it is measured from `dish`, so the
  // candle moves as one.
  const float dish = kBrowY + kFitHeight - 0.02f;
  b.Add(Brim(0.34f, 0.05f, -0.04f, gold), {0, dish, 0});
  // The finger ring stands upright beside the dish. Its centre line comes in to 0.4 - 0.07 = 0.33,
  // just inside the dish's 0.34 edge, so the two touch.
  b.Add(mk::Torus(0.07f, 0.022f, gold, 10, 4), {0.4f, dish + 0.02f, 0}, {90, 0, 0});
  constexpr float kRadius = 0.15f, kHeight = 0.42f;
  b.Add(mk::Cylinder(kRadius, kHeight, wax, 12), {0, dish + kHeight * 0.5f, 0});
  for (int i = 0; i < 3; ++i) {
    // Three drips at 70, 180 and 290 degrees, 0.1, 0.15 and 0.2 long. Each centre hangs 0.4 of its
    // length below the top edge, so the longer ones run further down.
    const float a = glm::radians(70.0f + 110.0f * static_cast<float>(i)), drop = 0.1f + 0.05f * static_cast<float>(i);
    b.Add(mk::Capsule(0.035f, drop, wax, 2), vec3(std::sin(a), 0, std::cos(a)) * kRadius + vec3(0, dish + kHeight - drop * 0.4f, 0));
  }
  const float top = dish + kHeight;
  b.Add(mk::Cylinder(0.015f, 0.06f, NamedColour("Black"), 5), {0, top + 0.03f, 0});
  b.Add(mk::Sphere(0.08f, NamedColour("Orange"), 2), {0, top + 0.13f, 0}, vec3(0), {1, 1.7f, 1});
  // The inner flame is moved forward so that it shows: its front reaches 0.03 + 0.05 = 0.08, level
  // with the outer flame's, which would otherwise hide it.
  b.Add(mk::Sphere(0.05f, NamedColour("Yellow"), 2), {0, top + 0.11f, 0.03f}, vec3(0), {1, 1.5f, 1});
}

// An iron tower: four legs curving in, two decks, a spire, braced between its legs.
void EiffeltowerHat(MeshBuilder& b) {
  const vec4 iron = glm::mix(NamedColour("Brown"), NamedColour("Grey"), 0.4f);
  AddOnHead(b, mk::Dome(kFitRadius, kFitHeight, Shade(iron, 0.8f)));
  // The tower's base is set 0.06 below the dome's top, so the plate cuts into the cap and doesn't
  // balance on one point.
  const float base = kBrowY + kFitHeight - 0.06f;
  b.Add(mk::Box({0.62f, 0.05f, 0.62f}, Shade(iron, 0.8f)), {0, base, 0});
  for (int i = 0; i < 4; ++i) {
    // The legs stand on the diagonals, under the plate's corners. A foot 0.38 out lies about 0.27
    // along x and z, inside the plate's half width of 0.31.
    const float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
    const vec3 out(std::sin(a), 0, std::cos(a));
    const vec3 foot = out * 0.38f + vec3(0, base, 0), knee = out * 0.2f + vec3(0, base + 0.22f, 0);
    const vec3 deck = out * 0.12f + vec3(0, base + 0.36f, 0);
    b.AddRod(foot, knee, 0.04f, iron, 5);
    b.AddRod(knee, deck, 0.035f, iron, 5);
    // This is the next leg's angle, 90 degrees on. The last one gives 405, which sine and cosine
    // treat as 45, so the fourth brace returns to the first leg without a wrap.
    const float next = glm::radians(135.0f + 90.0f * static_cast<float>(i));
    const vec3 nextKnee = vec3(std::sin(next), 0, std::cos(next)) * 0.2f + vec3(0, base + 0.22f, 0);
    b.AddRod(foot, nextKnee, 0.018f, iron, 4);
  }
  b.Add(mk::Box({0.34f, 0.04f, 0.34f}, iron), {0, base + 0.22f, 0});
  // This piece fills the height from the legs' top at 0.36 to the upper deck at 0.72, centred on
  // 0.54. The 45 degree turn lines its four corners up with the legs.
  b.Add(mk::Frustum(0.15f, 0.06f, 0.36f, iron, 4), {0, base + 0.54f, 0}, {0, 45, 0});
  b.Add(mk::Box({0.17f, 0.03f, 0.17f}, iron), {0, base + 0.72f, 0});
  b.Add(mk::Frustum(0.05f, 0.012f, 0.3f, iron, 4), {0, base + 0.88f, 0}, {0, 45, 0});
}

// A desk fan on a cap, blowing at the wearer's face.
void FanHat(MeshBuilder& b) {
  const vec4 cap = NamedColour("Blue"), cage = NamedColour("Silver"), blade = NamedColour("Aqua");
  AddOnHead(b, mk::Dome(kFitRadius, kFitHeight, cap));
  const vec3 hub{0, kBrowY + 0.62f, 0.18f};
  // The post's top at 0.56 runs into the motor housing, whose underside is at 0.62 - 0.085 =
  // 0.535, so the fan is visibly held up.
  b.Add(mk::Cylinder(0.04f, 0.2f, cage, 8), {0, kBrowY + 0.46f, 0.02f});
  b.Add(mk::Cylinder(0.085f, 0.18f, cage, 10), hub + vec3(0, 0, -0.14f), {90, 0, 0});
  b.Add(mk::Torus(0.24f, 0.022f, cage, 20, 4), hub, {90, 0, 0});
  b.AddRod(hub + vec3(-0.24f, 0, 0), hub + vec3(0.24f, 0, 0), 0.012f, cage, 4);
  b.AddRod(hub + vec3(0, -0.24f, 0), hub + vec3(0, 0.24f, 0), 0.012f, cage, 4);
  for (int i = 0; i < 3; ++i) {
    const float roll = 120.0f * static_cast<float>(i) + 20.0f, a = glm::radians(roll);
    // The offset (-sin, cos) is where the blade's own upward axis points after the roll, so each
    // blade lies along its spoke. It reaches 0.12 + 0.11 = 0.23 from the hub, within the 0.24
    // ring, and sits 0.02 behind the bars.
    b.Add(mk::Sphere(0.1f, blade, 2), hub + vec3(-std::sin(a), std::cos(a), 0) * 0.12f + vec3(0, 0, -0.02f),
          {0, 0, roll}, {0.7f, 1.1f, 0.15f});
  }
  b.Add(mk::Sphere(0.05f, cage, 2), hub + vec3(0, 0, 0.02f));
}

void Flowerpot(MeshBuilder& b) {
  const vec4 clay = glm::mix(NamedColour("Orange"), NamedColour("Brown"), 0.4f), green = NamedColour("Green");
  AddOnHead(b, mk::Lathe({{0, 0}, {0.4f, 0}, {0.46f, 0.3f}, {0, 0.3f}}, clay, 16), 0.02f);
  AddOnHead(b, Band(0.5f, 0.09f, 0.06f, Shade(clay, 0.9f)), 0.27f);
  AddOnHead(b, mk::Cylinder(0.44f, 0.02f, NamedColour("Dark"), 16), 0.33f);
  // The soil disc is centred at 0.33 and 0.02 thick, so 0.34 is its surface, where the stems
  // begin.
  const float soil = kBrowY + 0.34f;
  const vec3 heads[] = {{-0.16f, soil + 0.42f, 0.06f}, {0.15f, soil + 0.34f, 0.1f}, {0.02f, soil + 0.5f, -0.12f}};
  const vec4 petals[] = {NamedColour("Red"), NamedColour("Pink"), NamedColour("White")};
  for (int i = 0; i < 3; ++i) {
    // Roots stand at 0.6 of the flower's distance from the middle, so the stems spread as they
    // rise. The midpoint's small shift in x gives them a bend.
    const vec3 root{heads[i].x * 0.6f, soil, heads[i].z * 0.6f};
    b.AddCapsules({root, (root + heads[i]) * 0.5f + vec3(0.02f, 0, 0), heads[i]}, 0.022f, green, 1);
    b.Add(mk::Sphere(0.06f, green, 1), (root + heads[i]) * 0.5f + vec3(0.06f, -0.04f, 0), {0, 0, -40}, {1, 0.35f, 0.6f});
    AddFlower(b, heads[i], petals[i], 0.065f);
  }
}

// A woven basket heaped with fruit: an apple, an orange, a bunch of grapes, a banana.
void FruitHat(MeshBuilder& b) {
  const vec4 straw = NamedColour("Blonde"), weave = Shade(straw, 0.8f);
  auto woven = [&](const vec3& p) {
    // Column and row numbers are added and the parity picks the colour, which makes a chequered
    // weave. Turn 0.12 and height 0.07 give 2 + 1 = 3, odd, so the darker straw. The 20 columns
    // must stay even to match at the seam.
    return (static_cast<int>(std::floor(TurnOf(p) * 20)) + static_cast<int>(std::floor(p.y / 0.06f))) % 2 ? weave : straw;
  };
  AddOnHead(b, Painted(mk::Lathe({{0, 0}, {0.41f, 0}, {0.45f, 0.24f}, {0, 0.24f}}, straw, 20), woven), 0.02f);
  // The basket's rim: its 0.24 height plus the 0.02 lift. All the fruit is placed from here, with
  // the apple and orange sunk 0.04 below it so they look heaped in.
  const float top = kBrowY + 0.26f;
  b.Add(mk::Sphere(0.16f, NamedColour("Red"), 2), {-0.17f, top + 0.12f, 0.1f});
  b.AddRod({-0.17f, top + 0.26f, 0.1f}, {-0.15f, top + 0.33f, 0.1f}, 0.015f, NamedColour("Brown"), 4);
  b.Add(mk::Sphere(0.15f, NamedColour("Orange"), 2), {0.18f, top + 0.11f, 0.08f});
  // Six grapes in rows of one, two, two and one, each row lower and further back than the last, so
  // the bunch hangs over the rear edge.
  for (const vec3& g : {vec3(0, 0.26f, -0.16f), vec3(-0.08f, 0.2f, -0.2f), vec3(0.08f, 0.2f, -0.2f), vec3(-0.04f, 0.13f, -0.24f),
                        vec3(0.04f, 0.13f, -0.24f), vec3(0.0f, 0.06f, -0.27f)})
    b.Add(mk::Sphere(0.07f, NamedColour("Purple"), 1), g + vec3(0, top, 0));
  b.AddCapsules({{-0.28f, top + 0.2f, -0.05f}, {-0.12f, top + 0.3f, -0.02f}, {0.1f, top + 0.3f, -0.02f},
                 {0.26f, top + 0.22f, -0.04f}},
                0.055f, NamedColour("Yellow"), 2);
  for (float side : {1.0f, -1.0f})
    b.Add(mk::Sphere(0.1f, NamedColour("Green"), 2), {side * 0.08f, top + 0.34f, -0.1f}, {0, side * 30, side * 40}, {1, 0.2f, 0.5f});
}

// Half a watermelon: striped rind over a white and red cut edge with seeds.
void MelonHat(MeshBuilder& b) {
  const vec4 rind = NamedColour("Green"), stripe = Shade(rind, 0.55f);
  auto stripes = [&](const vec3& p) {
    // Twelve stripes, two fifths dark, with a sine to make their edges waver. Adding 1 keeps the
    // value positive: at turn 0 a waver of -0.12 becomes 0.88 and stays rind, where a negative
    // remainder would pass the test and turn dark.
    return std::fmod(TurnOf(p) * 12 + std::sin(p.y * 20) * 0.12f + 1, 1.0f) < 0.4f ? stripe : rind;
  };
  AddOnHead(b, Painted(mk::Dome(0.42f, 0.42f, rind, 24), stripes), 0.04f);
  // The layers stack downwards without gaps: rind from 0.04 up, white from 0 to 0.04, red from
  // -0.07 to 0. Changing one height means moving its neighbour.
  AddOnHead(b, Band(0.43f, 0.04f, 0.04f, NamedColour("White")), 0.0f);
  AddOnHead(b, Band(0.425f, 0.07f, 0.05f, NamedColour("Red")), -0.07f);
  for (int i = 0; i < 7; ++i) {
    // Seeds run from -60 to 60 degrees, so only the front has them. They sit at half the red
    // band's height and slightly outside its radius, so they stand out from the flesh.
    const float a = glm::radians(-60.0f + 20.0f * static_cast<float>(i));
    b.Add(mk::Sphere(0.025f, NamedColour("Black"), 1), {0.43f * std::sin(a), kBrowY - 0.035f, 0.43f * std::cos(a) * kFitDepth},
          {0, glm::degrees(a), 0}, {1, 1.5f, 0.5f});
  }
}

void MushroomHat(MeshBuilder& b) {
  const vec4 red = NamedColour("Red"), white = NamedColour("White");
  AddOnHead(b, mk::Dome(0.39f, 0.36f, white));
  constexpr float kRadius = 0.6f, kHeight = 0.38f;
  const float under = kBrowY + 0.14f;
  // The cap goes in directly and not through AddOnHead, so it stays round instead of taking the
  // head's oval; only the white lining beneath is fitted.
  b.Add(mk::Dome(kRadius, kHeight, red, 18), {0, under, 0});
  b.Add(mk::Cylinder(kRadius - 0.01f, 0.03f, glm::mix(white, NamedColour("Light"), 0.4f), 18), {0, under - 0.01f, 0});
  const vec2 spots[] = {{0.0f, 0.1f}, {0.15f, 0.55f}, {0.4f, 0.45f}, {0.62f, 0.3f}, {0.85f, 0.55f}, {0.32f, 0.2f}, {0.75f, 0.15f}};
  for (const vec2& s : spots) {
    // `s` is (turn about the cap, height up it as a fraction).
    const float a = 2 * glm::pi<float>() * s.x, up = std::asin(s.y);
    // Taking the arcsine makes `out.y` equal to the given fraction, which must lie within -1 to 1.
    // For the spot {0.15, 0.55} the height is 0.55 * 0.38 = 0.209 above the rim, and the distance
    // from the axis about 0.835 * 0.6 = 0.5.
    const vec3 out(std::sin(a) * std::cos(up), std::sin(up), std::cos(a) * std::cos(up));
    // The cap is wider than tall, so the way out from its surface is not the way from its centre.
    // Dividing by the radius and height gives the true surface direction for the spot to face.
    b.Add(mk::Sphere(0.08f, white, 2), mk::Pointing(vec3(out.x * kRadius, under + out.y * kHeight, out.z * kRadius),
                                                    {out.x / kRadius, out.y / kHeight, out.z / kRadius}));
  }
}

// A brown paper bag over the whole head, two eye holes cut in it.
void Paperbag(MeshBuilder& b) {
  const vec4 paper = NamedColour("Light");
  b.Add(Crumpled(mk::RoundedBox({0.82f, 0.86f, 0.8f}, 0.05f, paper), 0.008f), {0, 0.04f, -0.02f});
  b.Add(mk::RoundedBox({0.84f, 0.07f, 0.82f}, 0.03f, Shade(paper, 0.85f)), {0, -0.36f, -0.02f});
  // The eye holes are black discs, not openings. The bag's front is at 0.4 - 0.02 = 0.38, and the
  // discs reach from 0.375 to 0.395, so they are fixed in the paper and show in front of it.
  for (float side : {1.0f, -1.0f})
    b.Add(mk::Cylinder(0.075f, 0.02f, NamedColour("Black"), 10), {side * 0.14f, 0.02f, 0.385f}, {90, 0, 0}, {1, 1, 1.25f});
}

void ToyWinderHat(MeshBuilder& b) {
  const vec4 gold = NamedColour("Gold"), silver = NamedColour("Silver");
  // The head as a tin toy's: a metal dome, the key turning in its top.
  AddOnHead(b, mk::Dome(kFitRadius, kFitHeight, silver));
  const float base = kBrowY + kFitHeight;
  b.Add(mk::Cylinder(0.12f, 0.05f, Shade(silver, 0.8f), 12), {0, base, 0});
  b.Add(mk::Cylinder(0.045f, 0.24f, gold, 8), {0, base + 0.14f, 0});
  // The key is built about its own centre, so the 30 degree turn swings both wings round the shaft
  // together.
  MeshBuilder key;
  for (float side : {1.0f, -1.0f})
    key.Add(mk::Cylinder(0.13f, 0.05f, gold, 12), {side * 0.14f, 0, 0}, {90, 0, 0}, {1, 1, 0.85f});
  key.Add(mk::Box({0.12f, 0.1f, 0.06f}, gold));
  b.Add(key.Peek(), {0, base + 0.36f, 0}, {0, 30, 0});
}

void TrafficCone(MeshBuilder& b) {
  const vec4 orange = NamedColour("Orange"), white = NamedColour("White");
  auto bands = [&](const vec3& p) { return (p.y > 0.22f && p.y < 0.32f) || (p.y > 0.45f && p.y < 0.53f) ? white : orange; };
  // Painted colours an existing mesh, so the long slope is first cut into steps of 0.05. Without
  // points in between, the white bands, 0.1 and 0.08 tall, would have nothing to land on.
  AddOnHead(b, Painted(mk::Lathe(Subdivided({{0, 0}, {0.41f, 0}, {0.12f, 0.76f}, {0, 0.76f}}, 0.05f), orange, 16), bands), 0.03f);
  // The plate covers 0.01 to 0.07 above the brow and so swallows the cone's foot at 0.03. It is
  // square and not squashed to the head's oval.
  b.Add(mk::RoundedBox({0.94f, 0.06f, 0.94f}, 0.03f, NamedColour("Black")), {0, kBrowY + 0.04f, 0});
}

// An umbrella on a headband: a canopy of coloured panels on a short pole.
void UmbrellaHat(MeshBuilder& b) {
  const vec4 panels[] = {NamedColour("Red"), NamedColour("Yellow"), NamedColour("Blue"), NamedColour("Lime")};
  const vec4 dark = NamedColour("Dark");
  // Eight sectors share four colours, so each colour appears twice, on opposite sides. The canopy
  // has eight sides as well, which gives every panel a single colour.
  auto sectors = [&](const vec3& p) { return panels[static_cast<int>(std::floor(TurnOf(p) * 8)) % 4]; };
  const float canopy = kBrowY + 0.58f;
  b.Add(Painted(mk::Dome(0.72f, 0.26f, panels[0], 8), sectors), {0, canopy, 0}, {0, 22.5f, 0});
  b.Add(mk::Cylinder(0.03f, 0.12f, dark, 6), {0, canopy + 0.3f, 0});
  b.AddRod({0, kHairTopY + 0.04f, 0}, {0, canopy, 0}, 0.025f, dark, 6);
  b.Add(mk::Torus(0.4f, 0.035f, dark, 18, 5), {0, kBrowY + 0.1f, 0}, vec3(0), {1, 1, kFitDepth});
  // The straps rise from the headband on both sides and meet on the axis just above the pole's
  // foot, so the pole is carried by the band.
  for (float side : {1.0f, -1.0f})
    b.AddCapsules({{side * 0.4f, kBrowY + 0.1f, 0}, {side * 0.35f, kBrowY + 0.25f, 0}, {side * 0.18f, kHairTopY + 0.04f, 0},
                {0, kHairTopY + 0.05f, 0}}, 0.03f, dark, 1);
}

constexpr CapShape kHats[] = {
    {"Second_m_BeerHat01", BeerHat},         {"Second_m_CactusHat01", CactusHat},
    {"Second_m_CandleHat01", CandleHat},     {"Second_m_EiffeltowerHat01", EiffeltowerHat},
    {"Second_m_FanHat01", FanHat},           {"Second_m_Flowerpot01", Flowerpot},
    {"Second_m_FruitHat01", FruitHat},       {"Second_m_MelonHat01", MelonHat},
    {"Second_m_MushroomHat01", MushroomHat}, {"Second_m_Paperbag01", Paperbag},
    {"Second_m_ToyWinderHat01", ToyWinderHat}, {"Second_m_TrafficCone01", TrafficCone},
    {"Second_m_UmbrellaHat01", UmbrellaHat},
};

}  // namespace

// The span points into the static table above, so callers may keep it. Each row pairs a model name
// with the function that builds it.
std::span<const CapShape> ThingHats() { return kHats; }

}  // namespace content::models::second_set
