#pragma once
// A component the render list reads. While it is enabled on an active object it sits on its
// object's drawing list, so that gathering a frame reads only these, in component order, and
// tells them apart by kind rather than by trying each type in turn.
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class Renderable : public Component {
 public:
  enum class Kind : uint8_t {
    // Drawn
    Mesh,
    Shadow,
    Sprite,
    Quads,
    Image,
    Label,
    WorldLabel,
    // Shaping what is drawn under them
    Canvas,
    AlphaGroup,
    ClipRect,
  };

  Kind RenderKind() const { return kind_; }

 protected:
  explicit Renderable(Kind kind) : kind_(kind) {}
  void OnJoin() final;
  void OnLeave() final;

 private:
  Kind kind_;
};

}  // namespace engine
