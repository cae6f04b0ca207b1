#pragma once
// What the hats of the second set share: where a hat meets the head, the tables each file hands
// its hats in, and the few shapes hats need that the mesh kit leaves out (brims, bands, floppy
// tips, stripes). Every shape here stands on y = 0 and is round about the y axis unless
// it says otherwise.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/models/HeadFrame.h"
#include "engine/render/mesh/MeshKit.h"

namespace content::models::second_set {

// The head as a hat meets it, in the head prop's frame (HeadFrame.h: kBrowY, kCrownY).
inline constexpr float kHairTopY = 0.41f;  // the tallest hair; anything resting on top sits here
inline constexpr float kFitRadius = 0.40f; // half the width of a hat's opening, clear of hair
inline constexpr float kFitDepth = 0.95f;  // the head is a little shallower than it is wide

using Build = void (*)(engine::MeshBuilder&);
struct CapShape {
  std::string_view name;
  Build build;
};

// The hats of each file, by name.
std::span<const CapShape> BrimmedHats();
std::span<const CapShape> SoftHats();
std::span<const CapShape> HelmetsAndPeakedCaps();
std::span<const CapShape> CreatureHats();
std::span<const CapShape> ThingHats();

// `profile` with points added so that no stretch is longer than `step`: rings to paint stripes on.
std::vector<glm::vec2> Subdivided(const std::vector<glm::vec2>& profile, float step);
// The dome most hats are built on, high enough to clear the hair: add it with AddOnHead.
inline constexpr float kFitHeight = 0.40f;
// Adds a round part standing on the brow line (`lift` above it), squeezed to the head's depth.
void AddOnHead(engine::MeshBuilder& b, const engine::Mesh& part, float lift = 0.0f);
// A round brim `thickness` thick centred on y = 0; its edge drops by `droop` (negative: curls up).
engine::Mesh Brim(float radius, float thickness, float droop, const glm::vec4& colour, int sides = 18);
// A ring round a hat: a short tube of wall `thickness`, from y = 0 to `height`, narrower at the
// top by `taper` to hug a cone.
engine::Mesh Band(float radius, float height, float thickness, const glm::vec4& colour, float taper = 0.0f,
                  int sides = 16);


// `m` with everything above `fromY` bent round an arc of `radius`, its top falling `towards` (a
// horizontal direction): the floppy tip of a nightcap.
engine::Mesh Bent(engine::Mesh m, float fromY, float radius, const glm::vec3& towards);
// Where Bent takes the point `p`: to put a bobble on a bent tip.
glm::vec3 BentPoint(const glm::vec3& p, float fromY, float radius, const glm::vec3& towards);
// `m` with its sides lifted by `lift` times x squared: a brim turned up at the sides.
engine::Mesh Curled(engine::Mesh m, float lift);
// `m` with each triangle painted by where its middle lies: stripes, checks, sectors.
engine::Mesh Painted(const engine::Mesh& m, const std::function<glm::vec4(const glm::vec3&)>& colourAt);
// `m` with its points pushed in and out by a fixed pattern and faceted: foil, crumpled paper.
engine::Mesh Crumpled(const engine::Mesh& m, float amount);

// The angle of a point about the y axis, 0 in front (+z), in turns from 0 to 1.
float TurnOf(const glm::vec3& p);

}  // namespace content::models::second_set
