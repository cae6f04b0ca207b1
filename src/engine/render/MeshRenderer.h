#pragma once
// Draws a mesh at its object's world matrix, its vertex colours multiplied by a tint, lit by the
// scene's soft two-tone light and ringed by an ink outline. Under a canvas it draws at its place
// in the widgets' hierarchy order; elsewhere with the world.
#include <glm/glm.hpp>

#include "engine/render/Renderable.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/Mesh.h"

namespace engine {

// The world draws its opaque meshes queue by queue. Blob shadows go down between Scenery and
// Actors, so they lie over the ground and under whoever casts them.
enum class RenderQueue : uint8_t { Backdrop, Scenery, Actors };

class MeshRenderer : public Renderable {
 public:
  static constexpr float kDefaultOutline = 3.0f;  // canvas units (pixels on the reference screen)

  MeshRenderer() : Renderable(Kind::Mesh) {}
  explicit MeshRenderer(MeshPtr mesh, glm::vec4 tint = glm::vec4(1.0f))
      : Renderable(Kind::Mesh), mesh(std::move(mesh)), tint(tint) {}

  MeshPtr mesh;
  glm::vec4 tint{1.0f};
  float outline = kDefaultOutline;  // 0: none
  bool lit = true;                  // false: vertex colours as they are (sky, backdrops)
  RenderQueue queue = RenderQueue::Actors;
};

// A soft dark ellipse on the ground under its object. groundHeight is in the parent's space, so
// a character that jumps leaves its shadow behind, which shrinks as it rises. Below its ground it
// casts none.
class BlobShadow : public Renderable {
 public:
  BlobShadow() : Renderable(Kind::Shadow) {}

  float radius = 0.42f;
  float groundHeight = 0.0f;
  float alpha = 0.36f;
};

// A textured quad in the world (clouds, effects), facing the camera, `size` world units across,
// centred on its object. Drawn after the opaque meshes, back to front.
class SpriteRenderer : public Renderable {
 public:
  SpriteRenderer() : Renderable(Kind::Sprite) {}

  Sprite sprite;
  glm::vec4 color{1.0f};
  glm::vec2 size{1.0f};
};

}  // namespace engine
