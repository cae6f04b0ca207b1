#pragma once
// Clips the drawing and the touches of everything under its object to the object's widget
// rectangle: a scroll list's viewport. The renderer draws a clipped run with a scissor rectangle,
// so a clip must stay upright (a rotated one clips to its bounding box).
#include "engine/render/Renderable.h"

namespace engine {

class ClipRect : public Renderable {
 public:
  ClipRect() : Renderable(Kind::ClipRect) {}
};

}  // namespace engine
