#pragma once
// The tailor's kit for avatar bodies: a draft that starts as the bare body (its head, face and
// skin on every bone) and gathers clothes bone by bone, and the garments outfits are cut from.
//
// Every garment is made in its bone's frame and sits just over the plain body's limbs and torso,
// so the joints stay where the skeleton has them and a dressed body moves like the plain one.
// Arm and leg pieces go on both sides at once, mirrored: their x points away from the body.
#include <array>
#include <initializer_list>
#include <string_view>

#include <glm/glm.hpp>

#include "content/models/Rig.h"
#include "engine/render/mesh/MeshKit.h"

namespace content::models {

using engine::Bone;
using engine::Mesh;
using glm::vec3;
using glm::vec4;

// The three colours of an outfit: the main cloth is dyed by the name's colour word, the other
// two stay fixed for the style so the dye reads against them.
struct Cloth {
  vec4 main;
  vec4 trim;  // belts, hems, buckles
  vec4 dark;  // boots, leggings
};

enum class Limb { UpperArm, LowerArm, UpperLeg, LowerLeg };

class BodyDraft {
 public:
  // The bare body: `bare` gives the skull and face (no hair), `skin` every limb. No feet: each
  // outfit brings its own footwear.
  BodyDraft(const BodyParts& bare, const vec4& skin, bool female);

  engine::MeshBuilder& On(Bone bone) { return bones_[static_cast<size_t>(bone)]; }
  // `part` on both limbs of a pair, its x mirrored to point outward on each side.
  void OnBoth(Limb limb, const Mesh& part, const vec3& offset, const vec3& euler = vec3(0.0f),
              const vec3& scale = vec3(1.0f));

  // The limb's skin is hidden under cloth: it is left out (the fists stay).
  void Cover(Limb limb) { covered_[static_cast<size_t>(limb)] = true; }

  const vec4& Skin() const { return skin_; }
  bool Female() const { return female_; }

  BodyParts Build() const;

 private:
  void AddSkin(engine::MeshBuilder& out, Bone bone) const;

  std::array<engine::MeshBuilder, engine::kBoneCount> bones_;  // the clothes
  std::array<bool, 4> covered_{};
  engine::MeshPtr head_;
  engine::MeshPtr face_;
  vec4 skin_;
  bool female_;
};

// --- Torso (on the chest bone, whose top is the shoulders at y = 0.41) ---

// The shirt, coat or bodice itself; a female torso narrows at the waist.
void Torso(BodyDraft& d, const vec4& colour);
// The torso's half width at a height of the chest bone, for pieces that wrap it.
float TorsoHalfWidth(const BodyDraft& d, float y);
// A band around the torso (a belt, a quilting seam); a buckle when `buckle` has alpha.
void Band(BodyDraft& d, const vec4& colour, float y, float height, const vec4& buckle = vec4(0.0f));
// A strap from one shoulder to the other hip, front and back (a sash, a quiver's strap).
void Sash(BodyDraft& d, const vec4& colour, float width, float tilt = 38.0f);
// A cloak hanging from the shoulders down the back; `length` from the shoulders.
void Cape(BodyDraft& d, const vec4& colour, float length, const vec4& clasp);
// A round shoulder cape covering both shoulders.
void Capelet(BodyDraft& d, const vec4& colour);
// A hood lying down on the shoulders and back.
void HoodDown(BodyDraft& d, const vec4& colour);
// A standing collar around the neck.
void Collar(BodyDraft& d, const vec4& colour, float height);
// A scarf knotted at the throat, its ends falling on the chest.
void Scarf(BodyDraft& d, const vec4& colour);
// A row of round buttons down the front.
void Buttons(BodyDraft& d, const vec4& colour, std::initializer_list<float> ys, float x = 0.0f);
// A flat panel on the front of the chest (a bib, lacing, a belly patch).
void FrontPanel(BodyDraft& d, const vec4& colour, const glm::vec2& size, float y);

// --- Hips and legs ---

// Shorts: the seat and the top of each thigh.
void Shorts(BodyDraft& d, const vec4& colour);
// Trousers or leggings to the ankle; `puffed` balloons the thighs (bloomers, breeches).
void Trousers(BodyDraft& d, const vec4& colour, bool puffed = false);
// A skirt flaring from the waist: `length` down the legs, `flare` its hem's radius.
void Skirt(BodyDraft& d, const vec4& colour, float length, float flare, int sides = 8);
// Tails hanging behind the legs from the waist (a long coat's back).
void CoatTails(BodyDraft& d, const vec4& colour, float length);
// Square plates or flaps around the hips (tassets, a battle skirt).
void Tassets(BodyDraft& d, const vec4& colour, float length);
// A panel on the front of the hips (an apron, a loincloth), hanging `length` from the waist and
// leaning out by `lean` degrees to clear a skirt.
void HipPanel(BodyDraft& d, const vec4& colour, float width, float length, float lean = 0.0f);

// --- Feet ---

void Shoes(BodyDraft& d, const vec4& colour);
// Boots with a shaft up the shin; `cuff` is the turned-down top.
void TallBoots(BodyDraft& d, const vec4& colour, const vec4& cuff);
void Sandals(BodyDraft& d, const vec4& sole);
// Knee socks or leg wraps over the bare shin.
void Socks(BodyDraft& d, const vec4& colour);

// --- Arms ---

// Sleeves over the upper arm; long ones run down to the wrist.
void Sleeves(BodyDraft& d, const vec4& colour, bool long_);
void PuffSleeves(BodyDraft& d, const vec4& colour);
// Rounded shoulder plates.
void Pauldrons(BodyDraft& d, const vec4& colour, float size = 1.0f);
// Bracers or cuffs around the forearm near the wrist.
void Bracers(BodyDraft& d, const vec4& colour);
// Gloves over the fists.
void Gloves(BodyDraft& d, const vec4& colour);

}  // namespace content::models
