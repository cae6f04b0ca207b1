// The special grants' costumes: each one of a kind, made by hand from the kit's garments and a
// few shapes of its own (wings, stars, a frog's eyes).
#include <cmath>
#include <initializer_list>

#include "content/models/BodyStyles.h"
#include "content/models/ColourWords.h"

namespace content::models {
namespace {

namespace mesh = engine::mesh;

// Heights on the chest bone: the waist at 0, the shoulders at 0.41; the back at z = -0.16.
constexpr float kBeltY = 0.02f;
constexpr float kChestFront = 0.17f;
constexpr float kChestBack = -0.17f;

vec4 C(std::string_view word) { return NamedColour(word); }

// A pair of wings on the back, spread up and out.
void Wings(BodyDraft& d, const vec4& colour, float size) {
  for (float side : {-1.0f, 1.0f})
    d.On(Bone::Chest).Add(mesh::Sphere(0.2f * size, colour, 1), vec3(side * 0.2f * size, 0.4f, kChestBack - 0.06f),
                          vec3(0, side * 15.0f, side * 45.0f), vec3(1.3f, 0.6f, 0.18f));
}

// Little four-pointed stars scattered over a robe.
void Stars(engine::MeshBuilder& on, const vec4& colour, std::initializer_list<vec3> at) {
  for (const vec3& p : at) on.Add(mesh::Cone(0.045f, 0.03f, colour, 4), p, vec3(p.z > 0 ? 90.0f : -90.0f, 0, 0));
}

// Bare-metal plates and a red tabard over mail, all gilded.
void GildedKnight(BodyDraft& d) {
  const vec4 gold = C("Gold"), steel = C("Silver");
  Torso(d, gold);
  FrontPanel(d, Shade(gold, 1.12f), {0.3f, 0.26f}, 0.25f);
  Collar(d, steel, 0.08f);
  Sleeves(d, steel, true);
  Pauldrons(d, gold, 1.2f);
  Gloves(d, gold);
  Band(d, Shade(gold, 0.7f), kBeltY, 0.07f, steel);
  Trousers(d, steel);
  Tassets(d, gold, 0.18f);
  HipPanel(d, C("Red"), 0.14f, 0.3f, 8.0f);
  TallBoots(d, gold, steel);
}

// A long red robe with an ermine mantle and cuffs, and a royal cloak.
void RoyalRobe(BodyDraft& d) {
  const vec4 red = C("Red"), ermine = C("White");
  Torso(d, red);
  Sleeves(d, red, true);
  Bracers(d, ermine);
  Skirt(d, red, 0.38f, 0.36f, 10);
  Cape(d, C("Maroon"), 0.7f, C("Gold"));
  Capelet(d, ermine);
  for (float x : {-0.2f, -0.07f, 0.07f, 0.2f})
    d.On(Bone::Chest).Add(mesh::Box({0.025f, 0.05f, 0.02f}, C("Black")), vec3(x, 0.34f, kChestFront + 0.04f));
  Band(d, C("Gold"), kBeltY, 0.05f);
  Buttons(d, C("Gold"), {0.22f, 0.14f, 0.06f});
  Shoes(d, C("Gold"));
}

// A deep blue robe to the feet, scattered with gold stars, with wide sleeves.
void StarryWizard(BodyDraft& d) {
  const vec4 robe = Shade(C("Blue"), 0.62f), star = C("Yellow");
  Torso(d, robe);
  Sleeves(d, robe, true);
  d.OnBoth(Limb::LowerArm, mesh::Frustum(0.13f, 0.08f, 0.12f, robe, 8), {0.01f, -0.09f, 0});
  Skirt(d, robe, 0.41f, 0.34f);
  Collar(d, C("Purple"), 0.1f);
  Band(d, C("Gold"), kBeltY, 0.05f, star);
  Stars(d.On(Bone::Chest), star, {{-0.1f, 0.3f, kChestFront}, {0.12f, 0.18f, kChestFront}, {-0.05f, 0.1f, kChestBack - 0.01f}});
  Stars(d.On(Bone::Hips), star, {{0.1f, -0.08f, 0.2f}, {-0.14f, -0.2f, 0.24f}, {0.05f, -0.24f, -0.26f}, {-0.12f, -0.05f, -0.19f}});
  Shoes(d, C("Purple"));
}

// Motley in two colours split down the middle, a collar of bell-tipped points, curled shoes.
void Jester(BodyDraft& d) {
  const vec4 red = C("Red"), yellow = C("Yellow"), bell = C("Gold");
  Torso(d, red);
  d.On(Bone::Chest).Add(mesh::RoundedBox({0.235f, 0.43f, 0.34f}, 0.1f, yellow, 1), vec3(0.12f, 0.2f, 0));
  for (Bone b : {Bone::UpperArmL, Bone::UpperLegR}) d.On(b).Add(mesh::Capsule(0.093f, 0.26f, yellow, 1), vec3(0, -0.09f, 0));
  for (Bone b : {Bone::UpperArmR, Bone::UpperLegL}) d.On(b).Add(mesh::Capsule(0.093f, 0.26f, red, 1), vec3(0, -0.09f, 0));
  for (Bone b : {Bone::LowerLegL, Bone::LowerArmR}) d.On(b).Add(mesh::Capsule(0.088f, 0.17f, yellow, 1), vec3(0, -0.07f, 0));
  for (Bone b : {Bone::LowerLegR, Bone::LowerArmL}) d.On(b).Add(mesh::Capsule(0.088f, 0.17f, red, 1), vec3(0, -0.07f, 0));
  d.On(Bone::Hips).Add(mesh::RoundedBox({0.44f, 0.2f, 0.31f}, 0.08f, red, 1), vec3(0, -0.01f, 0));
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(30.0f + 60.0f * static_cast<float>(i));
    const vec3 out{std::sin(a), 0, std::cos(a)};
    d.On(Bone::Chest).Add(mesh::Cone(0.07f, 0.16f, i % 2 ? red : C("Purple"), 4), out * 0.2f + vec3(0, 0.4f, 0),
                          vec3(110.0f, glm::degrees(a), 0));
    d.On(Bone::Chest).Add(mesh::Sphere(0.035f, bell, 1), out * 0.33f + vec3(0, 0.38f, 0));
  }
  Shoes(d, C("Purple"));
  d.OnBoth(Limb::LowerLeg, mesh::Cone(0.055f, 0.16f, C("Purple"), 6), {0, -0.15f, 0.2f}, vec3(80, 0, 0));
  d.OnBoth(Limb::LowerLeg, mesh::Sphere(0.03f, bell, 1), {0, -0.11f, 0.28f});
}

// A dark wrap bound with a sash, wrapped shins and forearms, a short sword across the back.
void ShadowWrap(BodyDraft& d) {
  const vec4 wrap = Shade(C("Black"), 0.85f), bind = C("Grey"), sash = C("Maroon");
  Torso(d, wrap);
  Sleeves(d, wrap, true);
  Scarf(d, wrap);
  Band(d, sash, kBeltY, 0.08f);
  Trousers(d, wrap, true);
  Bracers(d, bind);
  Socks(d, bind);
  Shoes(d, wrap);
  d.On(Bone::Chest).Add(mesh::Box({0.05f, 0.5f, 0.04f}, C("Dark")), vec3(0, 0.22f, kChestBack - 0.03f), vec3(0, 0, 35));
  d.On(Bone::Chest).Add(mesh::Box({0.13f, 0.03f, 0.05f}, C("Gold")), vec3(0.1f, 0.33f, kChestBack - 0.03f), vec3(0, 0, 35));
}

// A double-breasted white jacket, a red neckerchief, a long apron and dark trousers.
void ChefWhites(BodyDraft& d) {
  const vec4 white = C("White");
  Torso(d, white);
  Sleeves(d, white, true);
  Collar(d, white, 0.06f);
  Scarf(d, C("Red"));
  Buttons(d, C("Grey"), {0.26f, 0.16f, 0.06f}, -0.08f);
  Buttons(d, C("Grey"), {0.26f, 0.16f, 0.06f}, 0.08f);
  Band(d, white, kBeltY, 0.05f);
  HipPanel(d, white, 0.4f, 0.3f, 6.0f);
  Trousers(d, Shade(C("Grey"), 0.55f));
  Shoes(d, C("Black"));
}

// A long red coat with gold trim over a white shirt, a wide belt with a great buckle, tall boots.
void PirateCoat(BodyDraft& d) {
  const vec4 coat = C("Red"), gold = C("Gold");
  Torso(d, coat);
  FrontPanel(d, C("White"), {0.16f, 0.4f}, 0.2f);
  Sleeves(d, coat, true);
  Bracers(d, gold);
  Pauldrons(d, gold, 0.7f);
  CoatTails(d, coat, 0.38f);
  Band(d, C("Black"), kBeltY + 0.01f, 0.08f, gold);
  Trousers(d, Shade(C("Dark"), 1.2f));
  TallBoots(d, C("Black"), C("Brown"));
}

// A green frog suit: a pale belly, spots on the back, a hood with eyes thrown back, flippers.
void FrogSuit(BodyDraft& d) {
  const vec4 green = C("Green"), belly = C("Lime"), spot = Shade(green, 0.6f);
  Torso(d, green);
  FrontPanel(d, belly, {0.32f, 0.34f}, 0.18f);
  Sleeves(d, green, true);
  Trousers(d, green, true);
  Gloves(d, belly);
  HoodDown(d, green);
  for (float side : {-1.0f, 1.0f}) {
    d.On(Bone::Chest).Add(mesh::Sphere(0.075f, C("White"), 1), vec3(side * 0.12f, 0.48f, -0.1f));
    d.On(Bone::Chest).Add(mesh::Sphere(0.035f, C("Black"), 1), vec3(side * 0.12f, 0.51f, -0.15f));
    d.On(Bone::Chest).Add(mesh::Sphere(0.045f, spot, 1), vec3(side * 0.1f, 0.12f + side * 0.06f, kChestBack));
  }
  d.OnBoth(Limb::LowerLeg, mesh::RoundedBox({0.22f, 0.06f, 0.32f}, 0.025f, belly, 1), {0.01f, -0.19f, 0.06f});
}

// A puffy white suit with a backpack, a chest panel of lights, a neck ring and grey boots.
void SpaceSuit(BodyDraft& d) {
  const vec4 white = C("White"), grey = C("Grey");
  Torso(d, white);
  Sleeves(d, white, true);
  Trousers(d, white, true);
  Gloves(d, grey);
  TallBoots(d, grey, C("Silver"));
  d.On(Bone::Chest).Add(mesh::Torus(0.16f, 0.04f, C("Silver"), 10, 4), vec3(0, 0.42f, 0));
  d.On(Bone::Chest).Add(mesh::RoundedBox({0.36f, 0.4f, 0.14f}, 0.04f, C("Silver"), 1), vec3(0, 0.22f, kChestBack - 0.06f));
  FrontPanel(d, grey, {0.2f, 0.12f}, 0.24f);
  Buttons(d, C("Red"), {0.25f}, -0.05f);
  Buttons(d, C("Blue"), {0.25f}, 0.0f);
  Buttons(d, C("Yellow"), {0.25f}, 0.05f);
  Band(d, C("Orange"), kBeltY, 0.06f);
}

// A round striped bee with gauzy wings and a sting.
void BeeCostume(BodyDraft& d) {
  const vec4 yellow = C("Yellow"), black = C("Black");
  Torso(d, yellow);
  for (float y : {0.08f, 0.22f}) Band(d, black, y, 0.06f);
  Skirt(d, yellow, 0.16f, 0.3f);
  d.On(Bone::Hips).Add(mesh::Frustum(0.305f, 0.3f, 0.05f, black, 8), vec3(0, -0.05f, 0), vec3(0, 22.5f, 0), vec3(1, 1, 0.8f));
  d.On(Bone::Hips).Add(mesh::Cone(0.05f, 0.14f, black, 6), vec3(0, -0.06f, -0.28f), vec3(-100, 0, 0));
  Sleeves(d, black, true);
  Trousers(d, black);
  Shoes(d, black);
  Wings(d, Shade(C("Cyan"), 1.3f), 1.0f);
}

// A black suit with white bones: ribs, a spine, arm and leg bones.
void SkeletonSuit(BodyDraft& d) {
  const vec4 black = C("Black"), bone = C("White");
  Torso(d, black);
  Sleeves(d, black, true);
  Trousers(d, black);
  Shoes(d, black);
  Gloves(d, bone);
  for (float y : {0.14f, 0.22f, 0.3f}) FrontPanel(d, bone, {0.3f, 0.035f}, y);
  FrontPanel(d, bone, {0.04f, 0.3f}, 0.2f);
  d.On(Bone::Chest).Add(mesh::Box({0.04f, 0.36f, 0.02f}, bone), vec3(0, 0.2f, kChestBack - 0.005f));
  const float fronts[] = {0.095f, 0.09f, 0.1f, 0.092f};
  const Limb limbs[] = {Limb::UpperArm, Limb::LowerArm, Limb::UpperLeg, Limb::LowerLeg};
  for (int i = 0; i < 4; ++i)
    d.OnBoth(limbs[i], mesh::Box({0.035f, 0.16f, 0.02f}, bone), {0, -0.09f, fronts[i]});
  HipPanel(d, bone, 0.2f, 0.04f);
}

// A penguin: a black back and tail, a white belly, a red bow tie and wide orange feet.
void PenguinSuit(BodyDraft& d) {
  const vec4 black = C("Black"), orange = C("Orange");
  Torso(d, black);
  FrontPanel(d, C("White"), {0.34f, 0.38f}, 0.19f);
  HipPanel(d, C("White"), 0.32f, 0.12f);
  Sleeves(d, black, true);
  d.OnBoth(Limb::LowerArm, mesh::RoundedBox({0.05f, 0.22f, 0.14f}, 0.02f, black, 1), {0.05f, -0.1f, 0}, vec3(0, 0, 8));
  d.On(Bone::Hips).Add(mesh::Wedge({0.2f, 0.08f, 0.18f}, black), vec3(0, -0.06f, -0.2f), vec3(30, 0, 0));
  d.On(Bone::Chest).Add(mesh::Cone(0.05f, 0.08f, C("Red"), 4), vec3(-0.04f, 0.38f, kChestFront + 0.01f), vec3(0, 0, 90));
  d.On(Bone::Chest).Add(mesh::Cone(0.05f, 0.08f, C("Red"), 4), vec3(0.04f, 0.38f, kChestFront + 0.01f), vec3(0, 0, -90));
  Trousers(d, black);
  d.OnBoth(Limb::LowerLeg, mesh::RoundedBox({0.22f, 0.06f, 0.3f}, 0.025f, orange, 1), {0.01f, -0.19f, 0.06f});
}

// A white uniform with gold epaulettes, a blue sash, red trousers and tall boots.
void PrinceUniform(BodyDraft& d) {
  const vec4 white = C("White"), gold = C("Gold");
  Torso(d, white);
  Sleeves(d, white, true);
  Bracers(d, gold);
  Collar(d, gold, 0.07f);
  Pauldrons(d, gold, 0.85f);
  Sash(d, C("Blue"), 0.1f, -38.0f);
  Buttons(d, gold, {0.3f, 0.21f, 0.12f}, 0.05f);
  Band(d, gold, kBeltY, 0.05f);
  Cape(d, C("Blue"), 0.32f, gold);
  Trousers(d, C("Red"));
  TallBoots(d, C("Black"), gold);
}

// A red suit trimmed with white fur, a black belt and black boots.
void WinterGiver(BodyDraft& d) {
  const vec4 red = C("Red"), fur = C("White");
  Torso(d, red);
  FrontPanel(d, fur, {0.09f, 0.4f}, 0.2f);
  Sleeves(d, red, true);
  Bracers(d, fur);
  Skirt(d, red, 0.15f, 0.29f);
  d.On(Bone::Hips).Add(mesh::Frustum(0.31f, 0.3f, 0.06f, fur, 8), vec3(0, -0.1f, 0), vec3(0, 22.5f, 0), vec3(1, 1, 0.8f));
  d.On(Bone::Chest).Add(mesh::Torus(0.14f, 0.05f, fur, 8, 4), vec3(0, 0.42f, 0));
  Band(d, C("Black"), kBeltY + 0.01f, 0.08f, C("Gold"));
  Trousers(d, red);
  TallBoots(d, C("Black"), fur);
}

// A long white robe with a gold girdle, great white wings and golden sandals.
void AngelRobe(BodyDraft& d) {
  const vec4 white = C("White"), gold = C("Gold");
  Torso(d, white);
  Sleeves(d, white, true);
  Bracers(d, gold);
  Skirt(d, white, 0.38f, 0.32f, 10);
  Band(d, gold, kBeltY, 0.045f);
  Collar(d, gold, 0.04f);
  Wings(d, white, 1.4f);
  Sandals(d, gold);
}

constexpr SpecialCostume kCostumes[kSpecialCostumes] = {
    {false, "White", &GildedKnight}, {true, "Brown", &RoyalRobe},      {false, "White", &StarryWizard},
    {false, "Brown", &Jester},       {false, "Black", &ShadowWrap},    {false, "White", &ChefWhites},
    {false, "Brown", &PirateCoat},   {false, "White", &FrogSuit},      {false, "Black", &SpaceSuit},
    {true, "White", &BeeCostume},    {false, "White", &SkeletonSuit},  {false, "Brown", &PenguinSuit},
    {false, "Black", &PrinceUniform}, {false, "White", &WinterGiver},  {true, "Brown", &AngelRobe},
};

}  // namespace

const SpecialCostume* FindSpecial(int index) {
  return index >= 1 && index <= kSpecialCostumes ? &kCostumes[index - 1] : nullptr;
}

}  // namespace content::models
