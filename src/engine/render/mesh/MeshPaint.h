#pragma once
// Paints lit, outlined meshes into an image on the CPU, seen from the front (looking along +z)
// with no perspective and fitted to the square: pictures made from models without a GL context,
// such as icons, the same in a window, a browser and a headless run.
//
//   Pixels icon = PaintMeshes(items, {.size = 96, .outlinePixels = 2, .ink = ink});
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/render/mesh/Mesh.h"

namespace engine {

struct PaintItem {
  MeshPtr mesh;
  glm::mat4 world{1.0f};
  glm::vec4 tint{1.0f};
};

struct PaintRequest {
  int size = 96;                // pixels across and down
  float margin = 0.06f;         // of the size, kept clear on every side of the fitted model
  int outlinePixels = 2;        // the ink ring around the silhouette; 0 for none
  glm::vec4 ink{0, 0, 0, 1};    // straight alpha
  int supersample = 2;          // painted this many times larger, then averaged down
};

// Transparent where nothing is drawn; straight (not premultiplied) alpha. An empty list, or
// meshes without area on the screen, give a transparent image.
Pixels PaintMeshes(const std::vector<PaintItem>& items, const PaintRequest& request);

}  // namespace engine
