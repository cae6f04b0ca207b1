#pragma once
// The drawable surface as the scene sees it, set by the host as a scene service. Its shape is
// taken once at start: a later resize scales the picture, it never lays the canvas out again.
#include <glm/glm.hpp>

namespace engine {

struct Screen {
  glm::ivec2 size{1334, 750};  // pixels
  // Pixels kept clear of a notch or rounded corner: left, top, right, bottom.
  glm::vec4 safeInsets{0.0f};

  float Aspect() const { return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f; }
};

}  // namespace engine
