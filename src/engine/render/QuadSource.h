#pragma once
// A component that draws itself as camera-facing quads (particles, trails): the render list asks
// it for them with the world sprites, or in its canvas's pass when it sits under a canvas.
#include <vector>

#include "engine/render/RenderList.h"
#include "engine/render/Renderable.h"

namespace engine {

class QuadSource : public Renderable {
 public:
  // Appends this frame's quads, in world space, premultiplied.
  virtual void AppendQuads(std::vector<QuadItem>& out) const = 0;

 protected:
  QuadSource() : Renderable(Kind::Quads) {}
};

}  // namespace engine
