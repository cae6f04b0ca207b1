/*
 * Fits a picture of fixed shape into a surface and converts points between the two. The viewport
 * that FitPicture returns is what the two conversions expect; they undo each other because both
 * take the placement from PlacedPicture. Both sides of the picture must be above zero, since they
 * are divisors.
 */
#include "host/common/PictureFit.h"

#include <algorithm>

namespace host {

engine::Viewport FitPicture(glm::ivec2 picture, glm::ivec2 drawable) {
  // The smaller ratio is the one at which both sides fit: 1000x500 on 800x600 has ratios 0.8 and
  // 1.2, so it becomes 800x400 with bars of 100 above and below.
  const float scale = std::min(static_cast<float>(drawable.x) / static_cast<float>(picture.x),
                               static_cast<float>(drawable.y) / static_cast<float>(picture.y));
  // Adding a half rounds to the nearest pixel, and a surface of no size still gets a viewport of
  // one pixel.
  const int w = std::max(1, static_cast<int>(static_cast<float>(picture.x) * scale + 0.5f));
  const int h = std::max(1, static_cast<int>(static_cast<float>(picture.y) * scale + 0.5f));
  return {(drawable.x - w) / 2, (drawable.y - h) / 2, w, h};
}

namespace {

// The picture's corner on the surface and its size there. The viewport counts from the bottom,
// points from the top.
struct Placed {
  glm::vec2 topLeft, size;
};
Placed PlacedPicture(glm::ivec2 drawable, const engine::Viewport& viewport) {
  // Turns the bottom-based y into a top-based one: on a surface 600 high, a viewport at y 50 and
  // 400 high has its top at 150. Sizes are at least 1 because DrawableToPicture divides by them.
  return {{static_cast<float>(viewport.x), static_cast<float>(drawable.y - (viewport.y + viewport.height))},
          {static_cast<float>(std::max(1, viewport.width)), static_cast<float>(std::max(1, viewport.height))}};
}

}  // namespace

glm::vec2 DrawableToPicture(glm::vec2 point, glm::ivec2 picture, glm::ivec2 drawable, const engine::Viewport& viewport) {
  const Placed placed = PlacedPicture(drawable, viewport);
  // Nothing is clamped: a point on a bar gives coordinates below zero or beyond the picture's
  // size.
  return (point - placed.topLeft) * glm::vec2(picture) / placed.size;
}

glm::vec2 PictureToDrawable(glm::vec2 point, glm::ivec2 picture, glm::ivec2 drawable, const engine::Viewport& viewport) {
  const Placed placed = PlacedPicture(drawable, viewport);
  return placed.topLeft + point * placed.size / glm::vec2(picture);
}

}  // namespace host
