// Creature hats: a dinosaur's head, an elephant's, a flamingo, a shark, a spider, a unicorn.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/models/ColourWords.h"
#include "content/models/SecondSetCapKit.h"

namespace content::models::second_set {
namespace {

namespace mk = engine::mesh;
using engine::Mesh;
using engine::MeshBuilder;
using glm::vec3;
using glm::vec4;

// Round eyes looking forward: a white ball and a dark pupil.
void AddEyes(MeshBuilder& b, float x, float y, float z, float size) {
  // The pupil is pushed forward by 0.7 of the eye's size and is 0.55 of it in radius, so it
  // reaches 1.25 and stands out of the white ball. Both scale with `size`.
  for (float side : {1.0f, -1.0f}) {
    b.Add(mk::Sphere(size, NamedColour("White"), 2), {side * x, y, z});
    b.Add(mk::Sphere(size * 0.55f, NamedColour("Black"), 2), {side * x, y, z + size * 0.7f});
  }
}

void DinosaurHat(MeshBuilder& b) {
  const vec4 green = NamedColour("Green"), spikes = NamedColour("Orange"), white = NamedColour("White");
  AddOnHead(b, mk::Dome(0.42f, 0.44f, green));
  // The snout over the brow, teeth along its lower edge.
  b.Add(mk::RoundedBox({0.58f, 0.2f, 0.34f}, 0.09f, green), {0, kBrowY + 0.1f, 0.36f});
  for (int i = 0; i < 5; ++i) {
    const float x = -0.2f + 0.1f * static_cast<float>(i);
    // Half a turn about x points the cones down. The five teeth run from x = -0.2 to 0.2.
    b.Add(mk::Cone(0.035f, 0.08f, white, 4), {x, kBrowY - 0.02f, 0.5f}, {180, 0, 0});
  }
  AddEyes(b, 0.17f, kBrowY + 0.36f, 0.26f, 0.08f);
  for (int i = 0; i < 5; ++i) {
    // The angle runs over the head from the front (0) through the top (half of pi) to the back.
    // Steps of 0.12 take the spikes from 54 to about 140 degrees, so they start above the snout
    // and end behind the crown.
    const float along = 0.3f + 0.12f * static_cast<float>(i), a = glm::pi<float>() * along;
    const vec3 at{0, kBrowY + 0.44f * std::sin(a), 0.42f * std::cos(a) * kFitDepth};
    // The position follows the dome's height and squeezed depth, while the direction is that of a
    // plain circle, close enough to outward on a dome this round.
    b.Add(mk::Cone(0.08f, 0.16f, spikes, 4), mk::Pointing(at, {0, std::sin(a), std::cos(a)}));
  }
}

void ElephantHat(MeshBuilder& b) {
  const vec4 grey = NamedColour("Grey"), pink = NamedColour("Pink"), white = NamedColour("White");
  AddOnHead(b, mk::Dome(kFitRadius, kFitHeight, grey));
  for (float side : {1.0f, -1.0f}) {
    // The 90 degrees about z lay the disc's axis sideways, so the ear faces out; the yaw changes
    // sign with the side to keep the pair mirrored.
    b.Add(mk::Cylinder(0.27f, 0.05f, grey, 14), {side * 0.44f, kBrowY + 0.12f, -0.04f}, {0, side * -20, 90},
          {1, 1, 1.1f});
    // Smaller, thinner and set 0.025 further out, so the pink shows on the ear's outer face.
    b.Add(mk::Cylinder(0.19f, 0.02f, pink, 14), {side * 0.465f, kBrowY + 0.12f, -0.03f}, {0, side * -20, 90},
          {1, 1, 1.1f});
    b.Add(mk::Cone(0.035f, 0.16f, white, 8), mk::Pointing({side * 0.1f, kBrowY + 0.1f, 0.42f}, {side * 0.3f, -0.2f, 1}));
  }
  // The trunk, curling up at its end.
  b.AddCapsules({{0, kBrowY + 0.22f, 0.34f}, {0, kBrowY + 0.16f, 0.48f}, {0, kBrowY + 0.2f, 0.6f}}, 0.075f, grey, 1);
  // Starts at the exact point where the thicker part ends, so the trunk narrows without a gap.
  // Move both points together.
  b.AddCapsules({{0, kBrowY + 0.2f, 0.6f}, {0, kBrowY + 0.32f, 0.66f}}, 0.06f, grey, 1);
  AddEyes(b, 0.17f, kBrowY + 0.26f, 0.3f, 0.045f);
}

// A pink flamingo sitting on a pink cap, its neck curving up and its head looking ahead.
void FlamingoHat(MeshBuilder& b) {
  const vec4 pink = NamedColour("Pink"), deep = Shade(pink, 0.85f);
  AddOnHead(b, mk::Dome(0.39f, 0.36f, pink));
  // The bird's parts are all measured from here, so changing this one height moves it as a whole.
  // It is 0.04 above the top of the cap, and the body reaches down to close the gap.
  const float seat = kBrowY + 0.4f;
  b.Add(mk::Sphere(0.3f, pink, 2), {0, seat + 0.05f, -0.06f}, vec3(0), {0.9f, 0.62f, 1.25f});
  for (float side : {1.0f, -1.0f})
    b.Add(mk::Sphere(0.2f, deep, 2), {side * 0.22f, seat + 0.08f, -0.1f}, {10, 0, 0}, {0.35f, 0.55f, 1.3f});
  // Tipped back by 60 degrees, so the tail points mostly behind and a little up.
  b.Add(mk::Cone(0.12f, 0.22f, deep, 6), {0, seat + 0.14f, -0.45f}, {-60, 0, 0}, {1, 1, 0.5f});
  b.AddCapsules({{0, seat + 0.1f, 0.22f}, {0, seat + 0.28f, 0.26f}, {0, seat + 0.42f, 0.14f}, {0, seat + 0.56f, 0.16f}},
                0.055f, pink, 1);
  // The neck ends about 0.06 from this centre, inside the head's radius of 0.09, so the joint is
  // hidden.
  const vec3 head{0, seat + 0.6f, 0.2f};
  b.Add(mk::Sphere(0.09f, pink, 2), head);
  b.Add(mk::Frustum(0.045f, 0.02f, 0.1f, NamedColour("White"), 8), mk::Pointing(head + vec3(0, -0.02f, 0.12f), {0, -0.6f, 1}));
  // The tip points about 68 degrees below level, the white part about 31, which gives the beak its
  // downward hook.
  b.Add(mk::Cone(0.02f, 0.06f, NamedColour("Black"), 8), mk::Pointing(head + vec3(0, -0.06f, 0.19f), {0, -1, 0.4f}));
  for (float side : {1.0f, -1.0f}) b.Add(mk::Sphere(0.022f, NamedColour("Black"), 1), head + vec3(side * 0.08f, 0.02f, 0.03f));
}

// A shark hood: the wearer looks out of its jaws, under its snout and fin.
void SharkHat(MeshBuilder& b) {
  const vec4 grey = glm::mix(NamedColour("Grey"), NamedColour("Blue"), 0.35f), white = NamedColour("White");
  auto belly = [&](const vec3& p) { return p.y < kBrowY + 0.12f && p.z > 0.1f ? white : grey; };
  b.Add(Painted(mk::Dome(0.43f, 0.46f, grey, 18), belly), {0, kBrowY - 0.02f, -0.02f}, vec3(0), {1, 1, kFitDepth});
  b.Add(mk::Sphere(0.3f, grey, 2), {0, kBrowY + 0.26f, 0.28f}, vec3(0), {1.15f, 0.75f, 1});
  for (int i = 0; i < 7; ++i) {
    // Seven teeth 18 degrees apart cover -54 to 54 degrees, centred on the front. The depth is
    // squeezed like the dome's, so they follow its edge.
    const float a = glm::radians(-54.0f + 18.0f * static_cast<float>(i));
    b.Add(mk::Cone(0.04f, 0.09f, white, 4), {0.42f * std::sin(a), kBrowY - 0.03f, 0.42f * std::cos(a) * kFitDepth},
          {180, 0, 0});
  }
  // The narrow x scale flattens the cone into a fin, and the negative pitch leans it backwards.
  b.Add(mk::Cone(0.2f, 0.34f, grey, 4), {0, kBrowY + 0.5f, -0.12f}, {-28, 0, 0}, {0.22f, 1, 1});
  for (float side : {1.0f, -1.0f}) {
    b.Add(mk::Cone(0.14f, 0.28f, grey, 4), {side * 0.1f, kBrowY + 0.12f, -0.5f}, {-60, side * 30, 0}, {0.25f, 1, 1});
    b.Add(mk::Sphere(0.045f, NamedColour("Black"), 2), {side * 0.3f, kBrowY + 0.3f, 0.28f});
  }
}

// A big spider clinging on: two round bodies, eight legs over the head, a red spot.
void SpiderHat(MeshBuilder& b) {
  const vec4 black = NamedColour("Black"), red = NamedColour("Red");
  // Bodies, knees and eyes are placed from this height, but the feet are tied to the brow, so
  // raising it makes the legs longer.
  const float top = kCrownY + 0.08f;
  b.Add(mk::Sphere(0.26f, black, 2), {0, top + 0.16f, -0.1f}, vec3(0), {1, 0.8f, 1.1f});
  b.Add(mk::Sphere(0.16f, black, 2), {0, top + 0.1f, 0.2f});
  // The body's top is at 0.16 + 0.26 * 0.8 = 0.368 above `top`, so the flattened spot lies on its
  // surface.
  b.Add(mk::Sphere(0.09f, red, 2), {0, top + 0.36f, -0.12f}, vec3(0), {1, 0.35f, 1.3f});
  for (float side : {1.0f, -1.0f}) {
    for (int i = 0; i < 4; ++i) {
      // The four legs get z = 0.24, 0.08, -0.08 and -0.24. The factors 0.5, 1.3 and 1.9 spread
      // them as they go out: the front leg starts at 0.12, has its knee at 0.312 and its foot at
      // 0.456.
      const float z = 0.24f - 0.16f * static_cast<float>(i);
      b.AddCapsules({{side * 0.12f, top + 0.1f, z * 0.5f},
               {side * 0.38f, top + 0.3f, z * 1.3f},
               {side * 0.45f, kBrowY + 0.04f, z * 1.9f}}, 0.024f, black, 1);
    }
    b.Add(mk::Sphere(0.04f, red, 1), {side * 0.06f, top + 0.16f, 0.34f});
  }
}

// The unicorn: a white cap with ears, a gold spiral horn and a bright mane down the back.
void UnicornHat(MeshBuilder& b) {
  const vec4 white = NamedColour("White"), gold = NamedColour("Gold"), pink = NamedColour("Pink");
  AddOnHead(b, mk::Dome(kFitRadius, kFitHeight, white));
  // Adding height to the turn makes the stripe climb: a rise of 0.25 shifts it by one full turn.
  // At a turn of 0.1, a height of 0.05 gives 0.3, gold, and 0.15 gives 0.7, yellow. The horn is
  // painted before it is tilted, so the turn is about its own axis.
  auto spiral = [&](const vec3& p) { return std::fmod(TurnOf(p) + p.y * 4.0f, 1.0f) < 0.5f ? gold : NamedColour("Yellow"); };
  b.Add(Painted(mk::Cone(0.1f, 0.46f, gold, 10), spiral), mk::Pointing({0, kBrowY + 0.5f, 0.25f}, {0, 1, 0.55f}));
  for (float side : {1.0f, -1.0f}) {
    b.Add(mk::Cone(0.09f, 0.18f, white, 6), {side * 0.24f, kBrowY + 0.42f, 0.0f}, {0, 0, side * -20}, {1, 1, 0.6f});
    // Moved forward of the white ear so that the pink shows from the front.
    b.Add(mk::Cone(0.05f, 0.1f, pink, 6), {side * 0.24f, kBrowY + 0.41f, 0.035f}, {0, 0, side * -20}, {1, 1, 0.4f});
  }
  // One colour for each ball of the loop below; the two counts must change together.
  const vec4 mane[] = {pink, NamedColour("Purple"), NamedColour("Aqua"), pink, NamedColour("Purple")};
  for (int i = 0; i < 5; ++i) {
    // From straight up at 90 degrees to about 169, nearly level at the back. The cosine is zero or
    // negative all the way, so the mane stays off the front.
    const float a = glm::pi<float>() * (0.5f + 0.11f * static_cast<float>(i));
    b.Add(mk::Sphere(0.12f, mane[i], 2), {0, kBrowY + 0.42f * std::sin(a), 0.39f * std::cos(a) * kFitDepth - 0.02f});
  }
}

constexpr CapShape kHats[] = {
    {"Second_m_DinosaurHat01", DinosaurHat}, {"Second_m_ElephantHat01", ElephantHat},
    {"Second_m_FlamingoHat01", FlamingoHat}, {"Second_m_SharkHat01", SharkHat},
    {"Second_m_SpiderHat01", SpiderHat},     {"Second_m_UnicornHat01", UnicornHat},
};

}  // namespace

// Hands out a view of the static table; nothing is copied and the caller owns nothing.
std::span<const CapShape> CreatureHats() { return kHats; }

}  // namespace content::models::second_set
