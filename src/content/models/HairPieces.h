#pragma once
// The pieces hair styles add to their shell, built from the shape kit in the head prop's frame
// (see HairShell.h): tails, braids, buns, curls and spikes.
#include <glm/glm.hpp>

#include "engine/render/mesh/MeshKit.h"

namespace content::models {

// The colours of one head of hair: the hair, its ends (the same but for a two-tone) and the
// ties that hold tails and buns.
struct HairTones {
  glm::vec4 hair;
  glm::vec4 ends;
  glm::vec4 tie;
};

// Tails, braids and locks: soft round tubes drawn out to a point at each end.
inline constexpr engine::mesh::TubeShape kLock{8, 1.0f, {0.0f, 0.0f, 1.0f}, engine::mesh::TubeEnds::Pointed};

// A tail tied at `root` that leaves the head along `direction` and sags as it goes, thinning
// to its end.
void Tail(engine::MeshBuilder& b, const glm::vec3& root, const glm::vec3& direction, float length, float width,
          const HairTones& tones);
// A braid: a string of even plaits hanging from `root`, tied off with a tuft.
void Braid(engine::MeshBuilder& b, const glm::vec3& root, const glm::vec3& direction, float length, float width,
           const HairTones& tones);
// A round bun with a tie where it meets the head, which is towards -`out`.
void Bun(engine::MeshBuilder& b, const glm::vec3& centre, const glm::vec3& out, float radius, const HairTones& tones);
// A cone of hair standing from `base` along `direction`.
void Spike(engine::MeshBuilder& b, const glm::vec3& base, const glm::vec3& direction, float length, float radius,
           const glm::vec4& colour);
// A lock that hangs in a corkscrew from `root`, thinning down.
void Ringlet(engine::MeshBuilder& b, const glm::vec3& root, float length, float width, const HairTones& tones);
// One round curl on the head at an azimuth and elevation (HairShell.h), standing `lift` out.
void Curl(engine::MeshBuilder& b, float azimuth, float elevation, float lift, float radius, const glm::vec4& colour);

}  // namespace content::models
