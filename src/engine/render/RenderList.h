#pragma once
// One frame's drawing, gathered from the scene without touching GL: what the renderer draws, in
// the order it draws it. Tests read it to check order and placement headlessly.
//
// The world: opaque meshes by queue (Backdrop, Scenery), blob shadows, Actors, then world sprites
// back to front; all through the camera with its shake. Then each canvas, by its order, through
// the camera's rest view: widgets in hierarchy order, where a run of 3D models under the canvas
// is drawn at its place with a fresh depth buffer, so models never clip against the canvas plane
// or each other's runs, whatever their local z.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

class Scene;
class Canvas;

struct MeshItem {
  MeshPtr mesh;
  glm::mat4 world{1.0f};
  glm::vec4 tint{1.0f};
  float outlineWorld = 0;  // outline width in world units; 0 draws none
  bool lit = true;
};

struct QuadItem {
  Texture* texture = nullptr;
  std::array<glm::vec3, 4> corners{};  // world; bottom left, top left, top right, bottom right
  std::array<glm::vec2, 4> uv{};
  glm::vec4 color{1.0f};  // premultiplied
};

struct CanvasPass {
  // Items in hierarchy order, as runs of one kind.
  struct Run {
    bool meshes = false;
    size_t first = 0, count = 0;
  };
  const Canvas* canvas = nullptr;
  int order = 0;
  std::vector<QuadItem> quads;
  std::vector<MeshItem> meshes;
  std::vector<Run> runs;

  void AddQuad(const QuadItem& q);
  void ClaimQuads(size_t first);  // quads appended directly from `first` on join the runs
  void AddMesh(MeshItem m);
};

struct RenderList {
  glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
  glm::mat4 worldViewProjection{1.0f};
  glm::mat4 canvasViewProjection{1.0f};
  std::array<std::vector<MeshItem>, 3> worldMeshes;  // by RenderQueue
  std::vector<QuadItem> shadows;
  std::vector<QuadItem> worldSprites;
  std::vector<CanvasPass> canvases;
  bool hasCamera = false;

  // Empties the list, keeping the passes' storage for the next frame: a steady frame allocates
  // nothing once the vectors have grown.
  void Clear();
  CanvasPass& AddCanvas(const Canvas& canvas, int order);

 private:
  std::vector<CanvasPass> spare_;
};

// Gathers the active scene into `out` for a screen of the given aspect (width / height).
// Lays every canvas out first.
void CollectRenderList(Scene& scene, float aspect, RenderList& out);

// The quads of one image over `rect` (object units) under `world`: one for a simple image,
// up to nine for a sliced one. Exposed for tests.
void AppendImageQuads(const class Image& image, const struct CanvasRect& rect, const glm::mat4& world, float alpha,
                      std::vector<QuadItem>& out);

}  // namespace engine
