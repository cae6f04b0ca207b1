#pragma once
// The frame every avatar part and weapon model is made in, and the body model that carries them.
//
// A body model is a tree the dresser can find its way in: the root (named after the body) holds
// the Skeleton, an Animator and a PoseFollower; under the root sit a "Base" marker and the bones,
// and three props hang on the bones: "Dummy Prop Head" at the centre of the skull, "Dummy Prop
// Left" and "Dummy Prop Right" in the fists. Heads, accessories and caps hang on the head prop,
// the bow on the left fist, the shield on the right one.
//
// Prop frames, as a part is made for them (y up, the face towards +z):
// - head prop: the origin is the skull's centre; the skull is kSkullSize, so its crown is at
//   y = +0.30, its brow about +0.12, its chin -0.30, its face at z = +0.30, its ears at x = ±0.33;
// - fists: the origin is the middle of the fist; the forearm runs up +y from it.
// The dresser hangs a part with a fixed local rotation of its kind (accessories (-90, 0, 0),
// shields (180, 180, -25), the rest as the template's root has it); PartRoot builds a root that
// undoes such a rotation, so the part itself is made upright in the prop's frame.
#include <array>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/render/character/DefaultBody.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Object.h"

namespace content::models {

inline constexpr glm::vec3 kSkullSize{0.66f, 0.6f, 0.6f};
inline constexpr glm::vec3 kHeadPropOffset{0.0f, 0.36f, 0.01f};  // in the Head bone
inline constexpr glm::vec3 kFistPropOffset{0.0f, -0.19f, 0.0f};  // in each lower arm
inline constexpr float kBodyHeight = 1.7f;

// One Animator state for each pose the skeleton knows, looping on the pose's own cycle.
const std::shared_ptr<const engine::AnimatorController>& PoseStates();

// What a body wears: one mesh for each bone (empty for none) and the face on the head, drawn
// without an outline. Built once and shared by every copy of the body.
struct BodyParts {
  std::array<engine::MeshPtr, engine::kBoneCount> bones;
  engine::MeshPtr face;
};

// The plain body's parts in `look`.
BodyParts DefaultBodyParts(const engine::BodyLook& look);

// A detached body model named `name`, wearing `parts` (or dressed in `look`), playing Idle. The
// parts on its bones can be swapped afterwards (each bone object has one MeshRenderer).
std::unique_ptr<engine::Object> MakeBodyModel(std::string name, const BodyParts& parts);
std::unique_ptr<engine::Object> MakeBodyModel(std::string name, const engine::BodyLook& look);

// A detached part model: a root named `name` (no mesh of its own), and under it one child
// carrying `mesh`, turned so that hanging the root with `hangEuler` leaves the mesh upright.
std::unique_ptr<engine::Object> PartRoot(std::string name, engine::MeshPtr mesh,
                                         const glm::vec3& hangEuler = glm::vec3(0.0f));

// The rotations the dresser hangs parts with (Euler degrees, z, x, y order).
inline constexpr glm::vec3 kAccessoryHang{-90.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kShieldHang{180.0f, 180.0f, -25.0f};

}  // namespace content::models
