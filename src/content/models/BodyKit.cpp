/*
 * Builds a dressed body as one mesh per bone: garment functions add shapes to a draft's bones, and
 * Build joins them with the skin that is still needed. Limb pieces go through OnBoth, which makes
 * the left side by mirroring the right. A garment that hides a limb calls Cover, and since skin is
 * added only in Build, garments can come in any order before it. Size and place decide what shows
 * on top, so changing one radius can bury or reveal another garment.
 */
#include "content/models/BodyKit.h"

#include <cmath>
#include <optional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/Chunky.h"
#include "content/models/ColourWords.h"
#include "engine/core/Fault.h"

namespace content::models {
namespace {

namespace mesh = engine::mesh;

// The plain body's shapes, in their bones' frames: clothes are cut a little larger.
constexpr float kUpperArmRadius = 0.075f, kUpperArmLength = 0.24f, kUpperArmCentre = -0.09f;
constexpr float kLowerArmRadius = 0.068f, kLowerArmLength = 0.2f, kLowerArmCentre = -0.08f;
constexpr float kFistRadius = 0.085f, kFistY = -0.19f;
constexpr float kUpperLegRadius = 0.088f, kUpperLegLength = 0.24f, kUpperLegCentre = -0.1f;
constexpr float kLowerLegRadius = 0.08f, kLowerLegLength = 0.2f, kLowerLegCentre = -0.08f;
constexpr vec3 kFootSize{0.17f, 0.11f, 0.26f};
constexpr vec3 kFootAt{0.0f, -0.155f, 0.035f};

// The torso: the shoulders are at the chest bone's y = 0.41, the waist at 0.
constexpr float kTorsoTop = 0.41f;
constexpr float kTorsoHalfDepth = 0.16f;
constexpr float kMaleHalfWidth = 0.23f;
constexpr float kFemaleHalfWidth = 0.22f, kFemaleWaistHalfWidth = 0.18f, kFemaleWaistTop = 0.2f;
// The hips bone: the waist is at y = 0.06 (the chest bone's origin), the seat below.
constexpr float kWaistY = 0.07f;
constexpr float kHipHalfWidth = 0.22f;
constexpr float kHipHalfDepth = 0.155f;

// Layers on a limb take different multiples of this so that they nest: on the forearm a sleeve has
// radius 0.068 + 0.012 = 0.08 and a bracer 0.068 + 0.0168 = 0.0848, so the bracer shows over the
// sleeve.
constexpr float kFit = 0.012f;  // how far cloth stands off the skin

const glm::mat4 kMirror = glm::scale(glm::mat4(1.0f), vec3(-1.0f, 1.0f, 1.0f));

// A new Limb needs a case here and in RightOf, skin in AddSkin, and a larger covered_, which holds
// four flags indexed by the enum. The last return is reached only by a value outside the enum.
Bone LeftOf(Limb limb) {
  switch (limb) {
    case Limb::UpperArm: return Bone::UpperArmL;
    case Limb::LowerArm: return Bone::LowerArmL;
    case Limb::UpperLeg: return Bone::UpperLegL;
    case Limb::LowerLeg: return Bone::LowerLegL;
  }
  return Bone::UpperArmL;
}

Bone RightOf(Limb limb) {
  switch (limb) {
    case Limb::UpperArm: return Bone::UpperArmR;
    case Limb::LowerArm: return Bone::LowerArmR;
    case Limb::UpperLeg: return Bone::UpperLegR;
    case Limb::LowerLeg: return Bone::LowerLegR;
  }
  return Bone::UpperArmR;
}

// Uses the same limit as TorsoHalfWidth, so width and depth change at one height: on a female
// torso y = 0.13 gives 0.14, and y = 0.2 already gives 0.16.
float HalfDepth(const BodyDraft& d, float y) {
  return d.Female() && y < kFemaleWaistTop ? kTorsoHalfDepth - 0.02f : kTorsoHalfDepth;
}

}  // namespace

// Only the head and face are taken from the bare body. Limb skin is made anew in AddSkin, and the
// chest and hips get none, so an outfit has to bring a torso.
BodyDraft::BodyDraft(const BodyParts& bare, const vec4& skin, bool female)
    : head_(bare.bones[static_cast<size_t>(Bone::Head)]), face_(bare.face), skin_(skin), female_(female) {}

void BodyDraft::OnBoth(Limb limb, const Mesh& part, const vec3& offset, const vec3& euler, const vec3& scale) {
  const glm::mat4 placed = mesh::Placed(offset, euler, scale);
  On(RightOf(limb)).Add(part, placed);
  // The mirror is applied after placement, so it flips the offset and the tilt as well as the
  // shape: x = 0.025 on the right becomes -0.025 on the left.
  On(LeftOf(limb)).Add(part, kMirror * placed);
}

void BodyDraft::AddSkin(engine::MeshBuilder& out, Bone bone) const {
  auto bare = [&](Limb limb, float radius, float length, float centre) {
    if (!covered_[static_cast<size_t>(limb)]) out.Add(Pill(radius, length, skin_), vec3(0, centre, 0));
  };
  switch (bone) {
    case Bone::Head:
      if (head_) out.Add(*head_);
      break;
    case Bone::UpperArmL:
    case Bone::UpperArmR: bare(Limb::UpperArm, kUpperArmRadius, kUpperArmLength, kUpperArmCentre); break;
    case Bone::LowerArmL:
    case Bone::LowerArmR:
      bare(Limb::LowerArm, kLowerArmRadius, kLowerArmLength, kLowerArmCentre);
      // Added whether or not the forearm is covered, so gloves have to be larger than the fist to
      // hide it.
      out.Add(Ball(kFistRadius, skin_, kSmooth), vec3(0, kFistY, 0));
      break;
    case Bone::UpperLegL:
    case Bone::UpperLegR: bare(Limb::UpperLeg, kUpperLegRadius, kUpperLegLength, kUpperLegCentre); break;
    case Bone::LowerLegL:
    case Bone::LowerLegR: bare(Limb::LowerLeg, kLowerLegRadius, kLowerLegLength, kLowerLegCentre); break;
    default: break;
  }
}

BodyParts BodyDraft::Build() const {
  BodyParts parts;
  for (size_t i = 0; i < engine::kBoneCount; ++i) {
    engine::MeshBuilder b;
    AddSkin(b, static_cast<Bone>(i));
    b.Add(bones_[i].Peek());
    if (!b.Empty()) parts.bones[i] = b.Build();
  }
  parts.face = face_;
  return parts;
}

// --- Torso ---

void Torso(BodyDraft& d, const vec4& colour) {
  auto& chest = d.On(Bone::Chest);
  if (!d.Female()) {
    chest.Add(Rounded({kMaleHalfWidth * 2, kTorsoTop + 0.02f, kTorsoHalfDepth * 2}, 0.11f, colour, kSmooth),
              vec3(0, kTorsoTop * 0.5f - 0.01f, 0));
    return;
  }
  // The bust reaches 0.06 below the waist's top so that the two blocks overlap: at 0.41 - 0.2 +
  // 0.06 = 0.27 high it spans 0.14 to 0.41, while the waist block spans -0.02 to 0.2.
  const float bustHeight = kTorsoTop - kFemaleWaistTop + 0.06f;
  chest.Add(Rounded({kFemaleHalfWidth * 2, bustHeight, kTorsoHalfDepth * 2}, 0.1f, colour, kSmooth),
            vec3(0, kTorsoTop - bustHeight * 0.5f, 0));
  chest.Add(Rounded({kFemaleWaistHalfWidth * 2, kFemaleWaistTop + 0.02f, (kTorsoHalfDepth - 0.02f) * 2}, 0.08f,
                             colour),
            vec3(0, kFemaleWaistTop * 0.5f - 0.01f, 0));
}

float TorsoHalfWidth(const BodyDraft& d, float y) {
  if (!d.Female()) return kMaleHalfWidth;
  return y < kFemaleWaistTop ? kFemaleWaistHalfWidth : kFemaleHalfWidth;
}

void Band(BodyDraft& d, const vec4& colour, float y, float height, const vec4& buckle) {
  // The size follows the torso at y: a belt at 0.02 has a half width of 0.192 and a half depth of
  // 0.152 on a female body, 0.242 and 0.172 on a male one.
  const float w = TorsoHalfWidth(d, y) + kFit, depth = HalfDepth(d, y) + kFit;
  auto& chest = d.On(Bone::Chest);
  chest.Add(Rounded({w * 2, height, depth * 2}, height * 0.4f, colour), vec3(0, y, 0));
  if (buckle.a > 0.0f)
    chest.Add(Rounded({height * 1.3f, height * 1.2f, 0.04f}, 0.012f, buckle), vec3(0, y, depth));
}

void Sash(BodyDraft& d, const vec4& colour, float width, float tilt) {
  // Long enough to run off the torso at both ends; the rounded ends hide in the shoulder and hip.
  const float depth = (kTorsoHalfDepth + kFit * 1.5f) * 2;
  // One block runs right through the body and shows on both front and back. It stands 0.018 off
  // the full torso depth, so it lies over a belt, which stands off by 0.012.
  d.On(Bone::Chest).Add(Rounded({width, 0.62f, depth}, 0.03f, colour), vec3(0, 0.2f, 0),
                        vec3(0, 0, tilt));
}

void Cape(BodyDraft& d, const vec4& colour, float length, const vec4& clasp) {
  auto& chest = d.On(Bone::Chest);
  const float top = kTorsoTop + 0.02f;
  chest.Add(Rounded({0.5f, length, 0.05f}, 0.02f, colour), vec3(0, top - length * 0.5f, -kTorsoHalfDepth - 0.05f),
            vec3(-7, 0, 0));
  // The cloak's shoulders, over the back of the collar.
  chest.Add(Rounded({0.5f, 0.08f, 0.22f}, 0.035f, colour), vec3(0, top, -0.07f));
  for (float side : {-1.0f, 1.0f})
    chest.Add(Ball(0.045f, clasp), vec3(side * 0.17f, kTorsoTop - 0.02f, kTorsoHalfDepth + 0.01f));
}

void Capelet(BodyDraft& d, const vec4& colour) {
  d.On(Bone::Chest).Add(mesh::Frustum(0.36f, 0.16f, 0.18f, colour, 8), vec3(0, kTorsoTop - 0.04f, -0.01f), vec3(0),
                        vec3(1, 1, 0.72f));
}

void HoodDown(BodyDraft& d, const vec4& colour) {
  auto& chest = d.On(Bone::Chest);
  chest.Add(Rounded({0.4f, 0.14f, 0.3f}, 0.06f, colour), vec3(0, kTorsoTop + 0.02f, -0.05f));
  chest.Add(Rounded({0.3f, 0.26f, 0.12f}, 0.05f, colour), vec3(0, kTorsoTop - 0.1f, -kTorsoHalfDepth - 0.03f),
            vec3(-10, 0, 0));
  chest.Add(mesh::Cone(0.07f, 0.16f, colour, 4), vec3(0, kTorsoTop - 0.27f, -kTorsoHalfDepth - 0.06f), vec3(180, 0, 0));
}

void Collar(BodyDraft& d, const vec4& colour, float height) {
  // Raising the centre by 0.3 of the height, not half, sinks the lowest fifth into the shoulders:
  // a 0.09 collar begins 0.018 below the torso's top.
  d.On(Bone::Chest).Add(mesh::Frustum(0.15f, 0.13f, height, colour, 8), vec3(0, kTorsoTop + height * 0.3f, 0.0f));
}

void Scarf(BodyDraft& d, const vec4& colour) {
  auto& chest = d.On(Bone::Chest);
  chest.Add(mesh::Torus(0.14f, 0.045f, colour, 8, 4), vec3(0, kTorsoTop + 0.01f, 0.0f), vec3(0), vec3(1, 1, 1.05f));
  chest.Add(Rounded({0.07f, 0.16f, 0.04f}, 0.02f, colour), vec3(0.05f, kTorsoTop - 0.09f, kTorsoHalfDepth + 0.02f),
            vec3(0, 0, -12));
}

void Buttons(BodyDraft& d, const vec4& colour, std::initializer_list<float> ys, float x) {
  for (float y : ys) d.On(Bone::Chest).Add(Ball(0.026f, colour), vec3(x, y, HalfDepth(d, y) + 0.005f));
}

void FrontPanel(BodyDraft& d, const vec4& colour, const glm::vec2& size, float y) {
  d.On(Bone::Chest).Add(Rounded({size.x, size.y, 0.03f}, 0.012f, colour), vec3(0, y, HalfDepth(d, y) + 0.006f));
}

// --- Hips and legs ---

void Shorts(BodyDraft& d, const vec4& colour) {
  d.On(Bone::Hips).Add(Rounded({kHipHalfWidth * 2, 0.2f, kHipHalfDepth * 2}, 0.08f, colour), vec3(0, -0.01f, 0));
  // The thighs are not marked as covered: this piece is shorter than the limb, and bare skin has
  // to show below it.
  d.OnBoth(Limb::UpperLeg, Pill(kUpperLegRadius + kFit * 1.5f, 0.17f, colour), {0, -0.03f, 0});
}

void Trousers(BodyDraft& d, const vec4& colour, bool puffed) {
  d.On(Bone::Hips).Add(Rounded({kHipHalfWidth * 2, 0.2f, kHipHalfDepth * 2}, 0.08f, colour), vec3(0, -0.01f, 0));
  const float thigh = kUpperLegRadius + (puffed ? 0.035f : kFit);
  d.OnBoth(Limb::UpperLeg, Pill(thigh, kUpperLegLength + 0.02f, colour), {0, kUpperLegCentre + 0.01f, 0});
  d.OnBoth(Limb::LowerLeg, Pill(kLowerLegRadius + kFit, kLowerLegLength - 0.02f, colour),
           {0, kLowerLegCentre + 0.01f, 0});
  d.Cover(Limb::UpperLeg);
  d.Cover(Limb::LowerLeg);
}

void Skirt(BodyDraft& d, const vec4& colour, float length, float flare, int sides) {
  // The top radius of 0.23 clears the hips' 0.22, and starting at kWaistY laps it over the torso's
  // lower edge. The turn is half a face, 22.5 degrees for 8 sides and 18 for 10, which puts face
  // middles where corners were.
  d.On(Bone::Hips).Add(mesh::Frustum(flare, kHipHalfWidth + 0.01f, length, colour, sides),
                       vec3(0, kWaistY - length * 0.5f, 0), vec3(0, 180.0f / static_cast<float>(sides), 0),
                       vec3(1, 1, 0.8f));
}

void CoatTails(BodyDraft& d, const vec4& colour, float length) {
  d.On(Bone::Hips).Add(Rounded({kHipHalfWidth * 2 + 0.04f, length, 0.06f}, 0.025f, colour),
                       vec3(0, kWaistY - length * 0.5f, -kHipHalfDepth - 0.02f), vec3(-12, 0, 0));
  for (float side : {-1.0f, 1.0f})
    d.On(Bone::Hips).Add(Rounded({0.06f, length * 0.85f, 0.26f}, 0.025f, colour),
                         vec3(side * (kHipHalfWidth + 0.02f), kWaistY - length * 0.45f, -0.04f), vec3(0, 0, side * 8));
}

void Tassets(BodyDraft& d, const vec4& colour, float length) {
  // Yaw 0 is the front and 180 the back. The widest gaps, 70 degrees, are centred on 90 and 270,
  // at the sides of the hips.
  constexpr float kAround[] = {0.0f, 55.0f, 125.0f, 180.0f, 235.0f, 305.0f};
  for (float yaw : kAround) {
    const float a = glm::radians(yaw);
    const vec3 at{std::sin(a) * (kHipHalfWidth + 0.02f), kWaistY - length * 0.5f, std::cos(a) * (kHipHalfDepth + 0.03f)};
    d.On(Bone::Hips).Add(mesh::Box({0.15f, length, 0.035f}, colour), at, vec3(-14, yaw, 0));
  }
}

void HipPanel(BodyDraft& d, const vec4& colour, float width, float length, float lean) {
  // The centre moves out by half the length times the sine of the lean, which keeps the upper edge
  // near z = 0.175 while the hem swings forward. With length 0.25 and lean 22 the shift is 0.125 *
  // 0.375 = 0.047, so the centre sits at 0.222.
  d.On(Bone::Hips).Add(Rounded({width, length, 0.03f}, 0.012f, colour),
                       vec3(0, kWaistY - length * 0.5f, kHipHalfDepth + 0.02f + length * 0.5f * std::sin(glm::radians(lean))),
                       vec3(-lean, 0, 0));
}

// --- Feet ---

void Shoes(BodyDraft& d, const vec4& colour) {
  d.OnBoth(Limb::LowerLeg, Rounded(kFootSize, 0.05f, colour), kFootAt);
}

void TallBoots(BodyDraft& d, const vec4& colour, const vec4& cuff) {
  Shoes(d, colour);
  // The shaft's radius of 0.098 is wider than a trouser leg's 0.092, so trousers look tucked in.
  d.OnBoth(Limb::LowerLeg, Pill(kLowerLegRadius + kFit * 1.5f, 0.2f, colour), {0, -0.07f, 0});
  d.Cover(Limb::LowerLeg);
  d.OnBoth(Limb::LowerLeg, mesh::Cylinder(kLowerLegRadius + 0.03f, 0.06f, cuff, 8), {0, 0.0f, 0});
}

void Sandals(BodyDraft& d, const vec4& sole) {
  // The bare body has no feet, so an open shoe brings its own in the skin's colour. The sole is
  // wider and longer than that foot, so its rim shows.
  d.OnBoth(Limb::LowerLeg, Rounded({0.15f, 0.08f, 0.23f}, 0.04f, d.Skin()), {0, -0.165f, 0.035f});
  d.OnBoth(Limb::LowerLeg, mesh::Box({0.17f, 0.035f, 0.27f}, sole), {0, -0.2f, 0.035f});
  d.OnBoth(Limb::LowerLeg, mesh::Box({0.16f, 0.025f, 0.05f}, sole), {0, -0.145f, 0.1f});
  d.OnBoth(Limb::LowerLeg, mesh::Cylinder(kLowerLegRadius + 0.006f, 0.025f, sole, 8), {0, -0.12f, 0});
}

void Socks(BodyDraft& d, const vec4& colour) {
  d.OnBoth(Limb::LowerLeg, Pill(kLowerLegRadius + kFit * 0.6f, kLowerLegLength - 0.03f, colour),
           {0, kLowerLegCentre + 0.01f, 0});
  d.Cover(Limb::LowerLeg);
}

// --- Arms ---

void Sleeves(BodyDraft& d, const vec4& colour, bool long_) {
  d.OnBoth(Limb::UpperArm, Pill(kUpperArmRadius + kFit, long_ ? 0.25f : 0.18f, colour),
           {0, long_ ? -0.085f : -0.04f, 0});
  if (!long_) return;
  d.OnBoth(Limb::LowerArm, Pill(kLowerArmRadius + kFit, kLowerArmLength - 0.05f, colour), {0, -0.06f, 0});
  // Only the upper arm is dropped: the forearm piece is 0.05 shorter than the limb, so skin has to
  // fill in at the wrist.
  d.Cover(Limb::UpperArm);
}

void PuffSleeves(BodyDraft& d, const vec4& colour) {
  d.OnBoth(Limb::UpperArm, Ball(0.115f, colour, kSmooth), {0.01f, -0.035f, 0}, vec3(0), vec3(1, 0.85f, 1));
}

void Pauldrons(BodyDraft& d, const vec4& colour, float size) {
  // The offset and the 12 degree dip are given for the right shoulder, and the mirror turns both
  // outward on the left. A size of 0.9 shrinks the ball to 0.1125, still wider than a sleeve's
  // 0.087.
  d.OnBoth(Limb::UpperArm, Ball(0.125f * size, colour, kSmooth), {0.025f, 0.0f, 0}, vec3(0, 0, -12),
           vec3(1.0f, 0.72f, 1.08f));
}

void Bracers(BodyDraft& d, const vec4& colour) {
  d.OnBoth(Limb::LowerArm, Pill(kLowerArmRadius + kFit * 1.4f, 0.11f, colour), {0, -0.1f, 0});
}

void Gloves(BodyDraft& d, const vec4& colour) {
  d.OnBoth(Limb::LowerArm, Ball(kFistRadius + 0.01f, colour, kSmooth), {0, kFistY, 0});
  // The cuff's radius of 0.093 clears a sleeve's 0.08 and a bracer's 0.0848, so it closes over
  // either.
  d.OnBoth(Limb::LowerArm, mesh::Cylinder(kLowerArmRadius + 0.025f, 0.06f, colour, 8), {0, -0.12f, 0});
}

}  // namespace content::models
