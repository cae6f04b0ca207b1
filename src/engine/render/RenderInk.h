#pragma once
// The colours the renderer draws in of its own accord: the ink of mesh outlines and of text
// outlines that name no colour, and the shade of the soft shadows under models. Content sets the
// scene's own as a scene service (Scene::SetService<RenderInk>); without one they are a neutral
// near-black.
#include <glm/glm.hpp>

#include "engine/text/TextBlock.h"

namespace engine {

// Read through Scene::ServiceOrDefault<RenderInk>().
struct RenderInk {
  glm::vec4 lines = kNeutralInk;
  glm::vec3 shadow = glm::vec3(kNeutralInk);
};

}  // namespace engine
