#pragma once
// The kit's sliced sprites, rendered from the SVG sources under assets/images/ui at build time
// and read through the scene's Resources. Each keeps its corners at their pixel size and
// stretches its middle. Without Resources, or when a file is missing, a piece falls back to a
// plain quad (and says so once), so a screen still lays out and takes touches.
#include "engine/render/Texture.h"

namespace engine {

class Scene;

enum class KitPiece : uint8_t {
  Card,        // rounded, white inside an ink outline: cards, button faces and lips, fields
  Pill,        // fully rounded ends: slider and switch tracks, gauge fills, tabs
  GaugeFrame,  // an ink outline with a clear middle, drawn over a gauge's fill
  Knob,        // a round knob with an outline
  Check,       // an ink tick
  Caret,       // the text cursor
  Badge,       // a round dot with a light ring
  Count
};

Sprite KitSprite(const Scene& scene, KitPiece piece);

}  // namespace engine
