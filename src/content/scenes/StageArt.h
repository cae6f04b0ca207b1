#pragma once
// Flat pictures drawn in code for the stage: a rounded card
// with an ink rim (for nine-slicing), a soft disc, a ring, and an arrow hint. All white inside,
// so an image's colour tints them.
#include "engine/render/Texture.h"

namespace content::art {

inline constexpr float kCardBorder = 24.0f;  // texture pixels kept by the nine-slice

engine::Sprite Card();
engine::Sprite Disc();
engine::Sprite Ring();
engine::Sprite ArrowHint();
engine::Sprite House();

}  // namespace content::art
