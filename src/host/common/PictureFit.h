#pragma once
// The picture keeps the shape the screen had at start: a surface of another shape shows it scaled
// to fit, centred, with bars on the other sides. Shared by the hosts that draw.
#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace host {

engine::Viewport FitPicture(glm::ivec2 picture, glm::ivec2 drawable);

// A point of the drawable surface (pixels from the top left) in picture pixels.
glm::vec2 DrawableToPicture(glm::vec2 point, glm::ivec2 picture, glm::ivec2 drawable, const engine::Viewport& viewport);
// The other way: a point of the picture on the drawable surface.
glm::vec2 PictureToDrawable(glm::vec2 point, glm::ivec2 picture, glm::ivec2 drawable, const engine::Viewport& viewport);

}  // namespace host
