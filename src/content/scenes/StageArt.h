#pragma once
// Flat pictures drawn in code for the stage: a rounded card
// with an ink rim (for nine-slicing), a soft disc, a ring, an arrow hint, a house and a heart. All white inside,
// so an image's colour tints them.
#include "engine/render/Texture.h"

namespace content::art {

inline constexpr float kCardBorder = 24.0f;  // texture pixels kept by the nine-slice

engine::Sprite Card();
engine::Sprite Disc();
engine::Sprite Ring();
engine::Sprite Hoop();  // a ring with a hole, ink-rimmed
engine::Sprite ArrowHint();
engine::Sprite House();
engine::Sprite Shield();  // a heater shield, ink-rimmed
engine::Sprite RisingGlow();  // white, fading out from the bottom edge up
engine::Sprite Heart();

}  // namespace content::art
