#pragma once
// Text drawn on the CPU straight from the atlas: the reference for the renderer's shader, and how
// tools and tests look at laid-out text without a GPU.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextBlock.h"

namespace engine {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // row-major, top row first, straight alpha

  RgbaImage(int w, int h, glm::vec4 fill);
  void FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour);  // pixel coordinates, y down
};

struct RasterPlacement {
  glm::vec2 origin{0};        // the block's origin, in image pixels (y down)
  float pixelsPerUnit = 1;    // layout units to image pixels
  glm::vec4 ink = kNeutralInk;  // outlines of a style that names no colour
};

// Composites the quads over the image: every outline first, then every fill, as the shader does.
void DrawText(RgbaImage& image, const GlyphAtlas& atlas, TextBlock& block, const RasterPlacement& where);

}  // namespace engine
