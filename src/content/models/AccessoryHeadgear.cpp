// Accessories that stand on the head or float over it: antlers, ears, crowns and the halo. These
// are the ones allowed above the crown, so they rise clear of any hair or cap.
#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/AccessoryShapes.h"
#include "content/models/ColourWords.h"

namespace content::models {
namespace {

using engine::MeshBuilder;
using glm::vec3;
using glm::vec4;
namespace mesh = engine::mesh;

constexpr vec4 kPlainWhite{0.96f, 0.95f, 0.92f, 1.0f};
constexpr vec4 kEarPink{1.0f, 0.62f, 0.72f, 1.0f};
constexpr std::array<float, 2> kSides{-1.0f, 1.0f};

vec3 Mirror(const vec3& p, float side) { return {p.x * side, p.y, p.z}; }

}  // namespace

// A beam from the top of each temple, curving out, with two tines forward and one up.
AccessoryPieces Antlers(std::string_view name) {
  const vec4 colour = ColourOfName(name, kBronzeMetal);
  const vec4 tip = Shade(colour, 1.25f);
  AccessoryPieces p;
  for (float s : kSides) {
    const vec3 root = Mirror({0.17f, 0.25f, -0.03f}, s), bend = Mirror({0.27f, 0.43f, -0.06f}, s);
    const vec3 top = Mirror({0.31f, 0.63f, -0.1f}, s);
    p.body.Add(mesh::Sphere(0.06f, Shade(colour, 0.8f), 1), root);
    p.body.AddCapsules({root, bend}, 0.045f, colour, 1);
    p.body.AddCapsules({bend, top}, 0.038f, colour, 1);
    p.body.AddCapsules({bend, Mirror({0.42f, 0.52f, 0.02f}, s)}, 0.032f, tip, 1);
    p.body.AddCapsules({Mirror({0.29f, 0.53f, -0.08f}, s), Mirror({0.2f, 0.66f, -0.02f}, s)}, 0.03f, tip, 1);
    p.body.AddCapsules({top, Mirror({0.42f, 0.72f, -0.12f}, s)}, 0.03f, tip, 1);
  }
  return p;
}

// Tall ears on top, the right one folding over at the tip. "Bunny Ears Black Blue": black outside,
// blue inside; "Bunny Ears Strips Brown": white ears ringed with brown, pink inside.
AccessoryPieces BunnyEars(std::string_view name) {
  const bool striped = name.find("Strips") != std::string_view::npos;
  const vec4 outside = striped ? kPlainWhite : NthColour(name, 0, kPlainWhite);
  const vec4 inside = striped ? kEarPink : NthColour(name, 1, kEarPink);
  const vec4 stripe = NthColour(name, 0, kDetailInk);
  constexpr vec3 kLower{0.13f, 0.24f, 0.07f}, kUpper{0.12f, 0.2f, 0.065f};
  AccessoryPieces p;
  for (float s : kSides) {
    const float fold = s > 0 ? -40.0f : -8.0f;  // forward, round x
    const vec3 lowerAt = Mirror({0.12f, 0.4f, -0.05f}, s);
    const float lean = -10.0f * s;
    const glm::mat4 lower = mesh::Placed(lowerAt, {0, 0, lean});
    const glm::mat4 upper =
        lower * mesh::Placed({0, kLower.y * 0.5f, 0}, {fold, 0, 0}) * mesh::Placed({0, kUpper.y * 0.5f - 0.02f, 0});
    for (const auto& [at, size] : {std::pair{lower, kLower}, std::pair{upper, kUpper}}) {
      p.body.Add(Rounded(size, 0.05f, outside), at);
      p.detail.Add(Rounded({size.x * 0.55f, size.y * 0.8f, 0.02f}, 0.01f, inside),
                   at * mesh::Placed({0, 0, size.z * 0.5f}));
      if (!striped) continue;
      for (float y : {-0.25f, 0.1f})
        p.detail.Add(mesh::Cylinder(0.5f, 0.035f, stripe, 8),
                     at * mesh::Placed({0, y * size.y, 0}) * glm::scale(glm::mat4(1), {size.x + 0.012f, 1, size.z + 0.012f}));
    }
  }
  return p;
}

// Pointed ears on top of the head, the colour of the name inside.
AccessoryPieces CatEars(std::string_view name) {
  const vec4 outside = NthColour(name, 0, kDetailInk);
  const vec4 inside = NthColour(name, 1, kEarPink);
  AccessoryPieces p;
  for (float s : kSides) {
    const vec3 at = Mirror({0.19f, 0.37f, -0.02f}, s);
    const vec3 turn{0, 0, -16.0f * s};
    p.body.Add(mesh::Cone(0.12f, 0.24f, outside, 4), at, turn, {1, 1, 0.45f});
    p.detail.Add(mesh::Cone(0.07f, 0.15f, inside, 4), at + vec3(0.006f * s, -0.03f, 0.03f), turn, {1, 1, 0.25f});
  }
  return p;
}

// Long pointed ears on the sides, in the skin tone of the name. Each is a flat leaf whose face
// looks out from the head and whose tip sweeps back and a little out.
AccessoryPieces ElfEars(std::string_view name) {
  const vec4 skin = SkinOfName(name).skin;
  AccessoryPieces p;
  for (float s : kSides) {
    const glm::mat4 leaf = mesh::Placed(Mirror({0.33f, 0.02f, -0.03f}, s), {30, 90 * s, -62 * s}) * mesh::Placed({0, 0.12f, 0});
    p.body.Add(mesh::Cone(0.08f, 0.3f, skin, 6), leaf * glm::scale(glm::mat4(1), {1, 1, 0.35f}));
    p.detail.Add(mesh::Cone(0.05f, 0.2f, Shade(skin, 0.82f), 6),
                 leaf * mesh::Placed({0, -0.02f, 0.02f}) * glm::scale(glm::mat4(1), {1, 1, 0.2f}));
    p.body.Add(mesh::Sphere(0.05f, skin, 1), Mirror({0.34f, -0.05f, -0.01f}, s), vec3(0), {0.6f, 1, 1});
  }
  return p;
}

namespace {

// A gem: a flattened ball, lit like glass.
void AddGem(MeshBuilder& b, const vec3& at, float radius, const vec4& colour, const vec3& facing = {0, 0, 1}) {
  const vec3 flat = glm::abs(facing.z) > 0.5f ? vec3(1, 1, 0.55f) : vec3(0.55f, 1, 1);
  b.Add(mesh::Sphere(radius, Shade(colour, 1.1f), 1), at, vec3(0), flat);
}

// A tiara on the brow: a thin gold band round the front with a tall peak and a gem of the colour.
AccessoryPieces Tiara(std::string_view name) {
  const vec4 gem = ColourOfName(name, kSilverMetal);
  AccessoryPieces p;
  p.body.Add(ShellMesh({-100, 100, ElevationOfHeight(0.1f), ElevationOfHeight(0.15f), 0.0f, 0.022f, 10, 1}, kGoldMetal));
  const vec3 brow = SkullPoint(0, ElevationOfHeight(0.16f), 0.02f);
  p.body.Add(mesh::Slab(mesh::StarOutline(2, 0.13f, 0.055f), 0.025f, kGoldMetal), brow + vec3(0, 0.06f, 0), {-8, 0, 0},
             {0.8f, 1, 1});
  for (float s : kSides) {
    const vec3 side = SkullPoint(40 * s, ElevationOfHeight(0.15f), 0.02f);
    p.body.Add(mesh::Slab(mesh::StarOutline(2, 0.07f, 0.03f), 0.02f, kGoldMetal), side + vec3(0, 0.03f, 0), {-8, 40 * s, 0});
    AddGem(p.detail, side + vec3(0, 0.02f, 0) + SkullNormal(40 * s, 20) * 0.015f, 0.018f, gem);
  }
  AddGem(p.detail, brow + vec3(0, 0.045f, 0.02f), 0.038f, gem);
  return p;
}

// A small crown perched on top, tipped to one side, set with jewels of the colour.
AccessoryPieces LittleCrown(std::string_view name) {
  const vec4 jewel = ColourOfName(name, kSilverMetal);
  constexpr int kPoints = 5;
  constexpr float kRadius = 0.13f, kBand = 0.09f;
  AccessoryPieces p;
  const glm::mat4 perch = mesh::Placed({0.05f, 0.34f, -0.02f}, {-6, 0, -14});
  p.body.Add(mesh::Frustum(kRadius, kRadius * 1.12f, kBand, kGoldMetal, 10), perch);
  for (int k = 0; k < kPoints; ++k) {
    const float a = glm::radians(360.0f * static_cast<float>(k) / kPoints);
    const vec3 rim{std::sin(a) * kRadius * 1.05f, 0, std::cos(a) * kRadius * 1.05f};
    p.body.Add(mesh::Cone(0.045f, 0.1f, kGoldMetal, 4), perch * mesh::Placed(rim + vec3(0, kBand, 0)));
    p.body.Add(mesh::Sphere(0.022f, kGoldMetal, 1), perch * mesh::Placed(rim + vec3(0, kBand + 0.06f, 0)));
    AddGem(p.detail, vec3(perch * glm::vec4(rim * 1.04f, 1)), 0.022f, jewel, rim);
  }
  return p;
}

// A great gold crown round the whole head: a deep band, eight points with balls on their tips,
// red and blue jewels round the band.
AccessoryPieces GreatCrown(std::string_view name) {
  constexpr int kPoints = 8;
  const vec4 gold = ColourOfName(name, kGoldMetal);
  const std::array<vec4, 2> jewels = {ColourOfWord("Red").value_or(kDetailInk), ColourOfWord("Blue").value_or(kDetailInk)};
  const float low = ElevationOfHeight(0.1f), high = ElevationOfHeight(0.27f);
  AccessoryPieces p;
  p.body.Add(ShellMesh({-180, 180, low, high, 0.0f, 0.04f, 16, 2}, gold));
  for (int k = 0; k < kPoints; ++k) {
    const float lon = -180.0f + 360.0f * (static_cast<float>(k) + 0.5f) / kPoints;
    const vec3 rim = SkullPoint(lon, high, 0.02f);
    const vec3 out = SkullNormal(lon, high);
    p.body.Add(mesh::Cone(0.075f, 0.17f, gold, 4), rim + vec3(0, 0.075f, 0) + out * 0.01f, {0, lon, 0},
               {1, 1, 0.5f});
    p.body.Add(mesh::Sphere(0.03f, Shade(gold, 1.1f), 1), rim + vec3(0, 0.17f, 0) + out * 0.01f);
    const float jewelLon = -180.0f + 360.0f * static_cast<float>(k) / kPoints;
    const float middle = ElevationOfHeight(0.185f);
    AddGem(p.detail, SkullPoint(jewelLon, middle, 0.045f), 0.03f, jewels[k % 2], SkullNormal(jewelLon, middle));
  }
  return p;
}

}  // namespace

AccessoryPieces Crown(std::string_view name) {
  switch (StyleNumber(name, "Crown ")) {
    case 1: return Tiara(name);
    case 2: return LittleCrown(name);
    default: return GreatCrown(name);
  }
}

// A golden ring floating over the crown, high enough to clear any cap.
AccessoryPieces Halo(std::string_view) {
  AccessoryPieces p;
  p.body.Add(mesh::Torus(0.2f, 0.03f, Shade(kGoldMetal, 1.1f), 14, 5), {0, 0.6f, -0.03f}, {12, 0, 0});
  return p;
}

}  // namespace content::models
