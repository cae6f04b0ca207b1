// Accessories on the face: beards, the face pieces (expressions and paint), glasses, the jaw guard
// and the masks. The default face has its eyes at (±0.13, 0) and its nose at (0, -0.08) on the
// front of the skull; everything here leaves the eyes showing unless it means to cover them.
#include <array>
#include <cmath>
#include <vector>

#include "content/models/AccessoryShapes.h"
#include "content/models/ColourWords.h"

namespace content::models {
namespace {

using engine::MeshBuilder;
using glm::vec3;
using glm::vec4;
namespace mesh = engine::mesh;

constexpr vec4 kWhite{0.97f, 0.96f, 0.93f, 1.0f};
constexpr vec4 kMouth{0.45f, 0.16f, 0.2f, 1.0f};
constexpr std::array<float, 2> kSides{-1.0f, 1.0f};
constexpr float kPaintLift = 0.006f;  // paint lies just off the skin
constexpr float kEyeX = 0.13f;

float LonOf(float x) { return glm::degrees(std::atan2(x, 0.3f)); }

// A point on the face by where it shows from the front, and the turn that lays a flat badge on it.
vec3 OnFace(float x, float y, float lift = 0.0f) { return SkullPoint(LonOf(x), ElevationOfHeight(y), lift); }
vec3 FaceTurn(float x, float y) { return FacingEuler(SkullNormal(LonOf(x), ElevationOfHeight(y))); }

// A patch of shell over the face between two x and two y, as seen from the front.
Shell FacePatch(float x0, float x1, float y0, float y1, float under, float over, int lonSteps = 4) {
  return {LonOf(x0), LonOf(x1), ElevationOfHeight(y0), ElevationOfHeight(y1), under, over, lonSteps, 1};
}

// --- Beards -----------------------------------------------------------------------------------

// Two tufts under the nose, their ends dropping by `droop`.
void Moustache(MeshBuilder& b, const vec4& hair, float droop) {
  for (float s : kSides) {
    b.Add(Pill(0.034f, 0.13f, hair), OnFace(0.055f * s, -0.13f, 0.035f), {0, 0, s * 80.0f});
    b.Add(mesh::Sphere(0.03f, hair, 1), OnFace(0.12f * s, -0.14f - droop, 0.028f));
  }
}

void JawCover(MeshBuilder& b, const vec4& hair, float top, float thickness) {
  b.Add(ShellMesh({-96, 96, -90, ElevationOfHeight(top), 0.0f, thickness, 10, 3}, hair));
  for (float s : kSides)  // sideburns, narrowing up to the ears
    b.Add(ShellMesh({s > 0 ? 80.0f : -96.0f, s > 0 ? 96.0f : -80.0f, ElevationOfHeight(top), ElevationOfHeight(0.02f),
                     0.0f, thickness * 0.6f, 1, 2},
                    hair));
}

AccessoryPieces FullBeard(const vec4& hair) {
  AccessoryPieces p;
  JawCover(p.body, hair, -0.19f, 0.05f);
  p.body.Add(Rounded({0.42f, 0.16f, 0.2f}, 0.08f, hair), {0, -0.32f, 0.17f});
  Moustache(p.body, Shade(hair, 0.9f), 0.0f);
  return p;
}

AccessoryPieces Goatee(const vec4& hair) {
  AccessoryPieces p;
  p.body.Add(mesh::Cone(0.075f, 0.2f, hair, 6), {0, -0.36f, 0.25f}, {160, 0, 0}, {1, 1, 0.7f});
  p.body.Add(mesh::Sphere(0.04f, hair, 1), OnFace(0, -0.2f, 0.015f), vec3(0), {1, 0.6f, 0.6f});
  Moustache(p.body, hair, 0.02f);
  return p;
}

AccessoryPieces WizardBeard(const vec4& hair) {
  AccessoryPieces p;
  JawCover(p.body, hair, -0.2f, 0.045f);
  p.body.Add(mesh::Cone(0.24f, 0.62f, hair, 8), {0, -0.52f, 0.22f}, {192, 0, 0}, {1, 1, 0.45f});
  Moustache(p.body, Shade(hair, 1.1f), 0.05f);
  return p;
}

AccessoryPieces Mutton(const vec4& hair) {
  AccessoryPieces p;
  for (float s : kSides) {
    p.body.Add(ShellMesh({s > 0 ? 66.0f : -98.0f, s > 0 ? 98.0f : -66.0f, ElevationOfHeight(-0.22f),
                          ElevationOfHeight(0.02f), 0.0f, 0.035f, 2, 3},
                         hair));
    // A handlebar: out along the lip, then curling up at the tip.
    p.body.Add(Pill(0.034f, 0.17f, hair), OnFace(0.075f * s, -0.14f, 0.035f), {0, 0, s * 75.0f});
    p.body.Add(Pill(0.026f, 0.09f, hair), OnFace(0.17f * s, -0.11f, 0.03f), {0, 0, s * -20.0f});
  }
  return p;
}

// --- Face pieces ------------------------------------------------------------------------------

// Freckles over both cheeks and a wide grin with teeth.
void Grin(AccessoryPieces& p, const vec4& skin) {
  const vec4 freckle = Shade(skin, 0.72f);
  for (float s : kSides)
    for (const glm::vec2 f : {glm::vec2(0.17f, -0.06f), glm::vec2(0.21f, -0.08f), glm::vec2(0.19f, -0.1f),
                              glm::vec2(0.24f, -0.055f)})
      p.detail.Add(mesh::Sphere(0.011f, freckle, 1), OnFace(f.x * s, f.y, 0.004f));
  std::vector<glm::vec2> smile;
  for (int k = 0; k <= 8; ++k) {
    const float a = glm::radians(180.0f + 180.0f * static_cast<float>(k) / 8.0f);
    smile.emplace_back(std::cos(a) * 0.085f, std::sin(a) * 0.06f + 0.02f);
  }
  const vec3 mouth = OnFace(0, -0.18f, 0.008f);
  p.detail.Add(mesh::Slab(smile, 0.01f, kMouth), mouth, FaceTurn(0, -0.18f));
  p.detail.Add(mesh::Box({0.13f, 0.02f, 0.01f}, kWhite), mouth + vec3(0, 0.008f, 0.004f), FaceTurn(0, -0.18f));
  p.detail.Add(mesh::Sphere(0.025f, Shade(skin, 0.85f), 1), OnFace(0, -0.255f, 0.004f), vec3(0), {1.5f, 0.5f, 0.5f});
}

// Paint: a stripe down the brow to the nose and two bars on each cheek, under fierce brows.
void WarPaint(AccessoryPieces& p, const vec4& skin) {
  const bool dark = glm::length(vec3(skin)) < 1.0f;
  const vec4 paint = dark ? kWhite : ColourOfWord("Red").value_or(kMouth);
  p.detail.Add(ShellMesh(FacePatch(-0.018f, 0.018f, -0.04f, 0.22f, kPaintLift, kPaintLift, 1), paint));
  for (float s : kSides) {
    for (float y : {-0.09f, -0.14f})
      p.detail.Add(ShellMesh(FacePatch(s > 0 ? 0.1f : -0.28f, s > 0 ? 0.28f : -0.1f, y - 0.014f, y + 0.014f, kPaintLift,
                                       kPaintLift),
                             paint));
    p.detail.Add(Rounded({0.11f, 0.028f, 0.03f}, 0.012f, Shade(skin, 0.6f)), OnFace(kEyeX * s, 0.1f, 0.01f),
                 FaceTurn(kEyeX * s, 0.1f) + vec3(0, 0, -14.0f * s));
  }
}

// Heavy eyelids over the top of the eyes and a small yawning mouth.
void Sleepy(AccessoryPieces& p, const vec4& skin) {
  for (float s : kSides) {
    const vec3 eye = OnFace(kEyeX * s, 0.03f, 0.02f);
    const vec3 turn = FaceTurn(kEyeX * s, 0.03f);
    p.detail.Add(Rounded({0.11f, 0.06f, 0.05f}, 0.022f, skin), eye, turn);
    p.detail.Add(Rounded({0.11f, 0.012f, 0.052f}, 0.005f, kDetailInk), eye + vec3(0, -0.028f, 0.001f), turn);
  }
  p.detail.Add(mesh::Sphere(0.03f, kMouth, 1), OnFace(0, -0.19f, 0.004f), vec3(0), {0.9f, 1.1f, 0.4f});
}

// --- Masks ------------------------------------------------------------------------------------

AccessoryPieces ClothMask(const vec4& cloth) {
  AccessoryPieces p;
  p.body.Add(ShellMesh({-100, 100, ElevationOfHeight(-0.27f), ElevationOfHeight(-0.075f), 0.0f, 0.026f, 10, 3}, cloth));
  p.body.Add(mesh::Sphere(0.055f, cloth, 1), {0, -0.085f, 0.325f}, vec3(0), {1.1f, 0.9f, 0.8f});
  p.body.Add(ShellMesh({100, 260, ElevationOfHeight(-0.13f), ElevationOfHeight(-0.1f), 0.0f, 0.012f, 6, 1}, cloth));
  for (float y : {-0.16f, -0.21f})
    p.detail.Add(ShellMesh(FacePatch(-0.2f, 0.2f, y - 0.005f, y + 0.005f, 0.029f, 0.029f, 6), Shade(cloth, 0.8f)));
  return p;
}

// A party mask round the eyes, its outer corners sweeping up, with gold trim.
AccessoryPieces EyeMask(const vec4& colour) {
  AccessoryPieces p;
  for (float s : kSides) {
    const vec3 eye = OnFace(kEyeX * s, -0.005f, 0.03f);
    const vec3 turn = FaceTurn(kEyeX * s, 0.0f);
    p.body.Add(mesh::Torus(0.068f, 0.03f, colour, 12, 4), eye, turn + vec3(90, 0, 0), {1.2f, 0.45f, 0.85f});
    p.body.Add(mesh::Slab(mesh::StarOutline(2, 0.09f, 0.03f), 0.02f, colour), OnFace(0.23f * s, 0.06f, 0.02f),
               FaceTurn(0.23f * s, 0.06f) + vec3(0, 0, -35.0f * s));
    p.detail.Add(mesh::Sphere(0.016f, kGoldMetal, 1), OnFace(0.21f * s, 0.02f, 0.04f));
  }
  p.body.Add(Rounded({0.07f, 0.04f, 0.03f}, 0.015f, colour), OnFace(0, 0.0f, 0.02f));
  p.detail.Add(mesh::Sphere(0.02f, kGoldMetal, 1), OnFace(0, 0.0f, 0.04f));
  return p;
}

// A fox's half mask over the brow and nose, in the colour, open round the eyes, with pointed
// ears on the brow, a white muzzle and a black nose tip.
AccessoryPieces FoxMask(const vec4& fur) {
  constexpr float kLift = 0.024f;
  constexpr float kEyeIn = 0.07f, kEyeOut = 0.2f, kEdge = 0.29f;
  AccessoryPieces p;
  p.body.Add(ShellMesh(FacePatch(-kEdge, kEdge, 0.065f, 0.2f, 0.0f, kLift, 8), fur));  // brow
  p.body.Add(ShellMesh(FacePatch(-kEdge, kEdge, -0.1f, -0.065f, 0.0f, kLift, 8), fur));  // under the eyes
  p.body.Add(ShellMesh(FacePatch(-kEyeIn, kEyeIn, -0.065f, 0.065f, 0.0f, kLift, 2), fur));
  for (float s : kSides) {
    p.body.Add(ShellMesh(FacePatch(s > 0 ? kEyeOut : -kEdge, s > 0 ? kEdge : -kEyeOut, -0.065f, 0.065f, 0.0f, kLift, 2), fur));
    const vec3 turn = FaceTurn(0.16f * s, 0.22f) + vec3(0, 0, 10.0f * s);
    p.body.Add(mesh::Slab(mesh::RegularOutline(3, 0.08f), 0.03f, fur), OnFace(0.16f * s, 0.23f, 0.03f), turn);
    p.detail.Add(mesh::Slab(mesh::RegularOutline(3, 0.045f), 0.01f, kWhite), OnFace(0.16f * s, 0.22f, 0.05f), turn);
  }
  // The muzzle: a white wedge over the nose, pointing out from the face.
  p.body.Add(mesh::Cone(0.075f, 0.12f, kWhite, 4), {0, -0.085f, 0.36f}, {90, 0, 0}, {1.1f, 1, 0.7f});
  p.detail.Add(mesh::Sphere(0.022f, kDetailInk, 1), {0, -0.085f, 0.425f});
  return p;
}

}  // namespace

AccessoryPieces Beard(std::string_view name) {
  const vec4 hair = ColourOfName(name, kDetailInk);
  switch (StyleNumber(name, "Beard ")) {
    case 1: return FullBeard(hair);
    case 2: return Goatee(hair);
    case 3: return WizardBeard(hair);
    default: return Mutton(hair);
  }
}

AccessoryPieces FacePiece(std::string_view name) {
  const vec4 skin = SkinOfName(name).skin;
  AccessoryPieces p;
  const int style = StyleNumber(name, name.substr(0, name.rfind(' ') + 1));  // "Face Brown 17"
  if (style == 16) Grin(p, skin);
  else if (style == 17) WarPaint(p, skin);
  else Sleepy(p, skin);
  return p;
}

// Round glasses: two rings over the eyes, a bridge, and arms back over the ears.
AccessoryPieces Glasses(std::string_view name) {
  const vec4 frame = ColourOfName(name, kDetailInk);
  AccessoryPieces p;
  for (float s : kSides) {
    p.body.Add(mesh::Torus(0.075f, 0.014f, frame, 10, 4), OnFace(kEyeX * s, -0.005f, 0.045f),
               FaceTurn(kEyeX * s, 0.0f) + vec3(90, 0, 0));
    const vec3 hinge = OnFace(0.205f * s, 0.0f, 0.035f);
    const vec3 corner = SkullPoint(52.0f * s, 0.0f, 0.018f), ear = SkullPoint(100.0f * s, -2.0f, 0.018f);
    p.body.AddCapsules({hinge, corner}, 0.012f, frame, 1);
    p.body.AddCapsules({corner, ear}, 0.012f, frame, 1);
  }
  p.body.AddCapsules({OnFace(-0.05f, 0.01f, 0.05f), OnFace(0.05f, 0.01f, 0.05f)}, 0.012f, frame, 1);
  return p;
}

// An armoured guard over the jaw and chin: plates of the colour with a silver rim, rivets, and a
// hinge under each ear.
AccessoryPieces Jaw(std::string_view name) {
  const vec4 plate = ColourOfName(name, kSilverMetal);
  const float top = ElevationOfHeight(-0.12f);
  AccessoryPieces p;
  p.body.Add(ShellMesh({-112, 112, -90, top, 0.01f, 0.055f, 12, 3}, plate));
  p.body.Add(ShellMesh({-114, 114, top - 3, top + 2, 0.03f, 0.065f, 12, 1}, kSilverMetal));
  p.body.Add(Rounded({0.2f, 0.1f, 0.08f}, 0.03f, Shade(plate, 1.1f)), {0, -0.3f, 0.25f}, {-30, 0, 0});
  for (float lon = -90.0f; lon <= 90.0f; lon += 30.0f)
    p.detail.Add(mesh::Sphere(0.012f, kSilverMetal, 1), SkullPoint(lon, top - 12, 0.052f));
  for (float s : kSides)
    p.body.Add(mesh::Cylinder(0.05f, 0.03f, kSilverMetal, 8), SkullPoint(102.0f * s, -10, 0.05f), {0, 0, 90});
  return p;
}

AccessoryPieces Mask(std::string_view name) {
  const vec4 colour = ColourOfName(name, kWhite);
  switch (StyleNumber(name, "Mask ")) {
    case 1: return ClothMask(colour);
    case 2: return EyeMask(colour);
    default: return FoxMask(colour);
  }
}

}  // namespace content::models
