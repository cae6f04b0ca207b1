#pragma once
// The soft white pictures effects are drawn with, from the built images (Images/fx/...), read
// through the scene's file system once and kept. White inside, so a particle's colour tints them.
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace content::fx {

enum class FxPicture : uint8_t { SoftDot, Spark, Star, Ring, Confetti, Count };

// The picture; a plain square (the white texture) when the scene has no files or the image is
// missing or broken, which is logged once.
engine::Sprite Picture(engine::Scene& scene, FxPicture picture);

}  // namespace content::fx
