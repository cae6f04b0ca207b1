#pragma once
// The stage's scenery. The backdrop (sky, clouds, mountains, castles, hills, trees) stands in the
// world and reaches past the sides of a 21:9 screen; the ground, the stream and the end pillars
// belong to the arena, whose local space the game scales to the screen.
#include <glm/glm.hpp>

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace content {

inline constexpr float kGroundHeight = -6.78f;   // arena local
inline constexpr float kArenaRaise = 2.6f;       // the arena's origin above the view's centre
inline constexpr float kArenaEnd = 8.89f;        // where play ends on either side, arena local
inline constexpr float kStreamHalfWidth = 0.75f;
// The pillars' centres: their inner faces mark the limit, and at 16:9 they show whole.
inline constexpr float kPillarAt = kArenaEnd - 0.45f;

// A stone pillar with a hanging banner, standing on its origin.
engine::MeshPtr PillarMesh(glm::vec4 banner);

void BuildBackdrop(engine::Scene& scene);
void BuildGround(engine::Object& arena);
// The arena with its ground, scaled to the screen.
engine::Object& BuildArena(engine::Scene& scene);

}  // namespace content
