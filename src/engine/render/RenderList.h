#pragma once
// One frame's drawing, gathered from the scene without touching GL: what the renderer draws, in
// the order it draws it. Tests read it to check order and placement headlessly.
//
// The world: opaque meshes by queue (Backdrop, Scenery), blob shadows, Actors, then world sprites
// back to front; all through the camera with its shake. Then each canvas, by its order, through
// the camera's rest view: widgets in hierarchy order, where a run of 3D models under the canvas
// is drawn at its place with a fresh depth buffer, so models never clip against the canvas plane
// or each other's runs, whatever their local z. Labels' glyphs go down in hierarchy order too, a
// run of consecutive labels at a time. World text follows the world sprites, back to front.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/TextBlock.h"

namespace engine {

class Scene;
class Canvas;
class GlyphAtlas;
class TextBlock;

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

// One glyph of laid-out text, shaded from its atlas page by distance (see GlyphAtlas.h): the
// renderer draws a run's outlines first, then its fills.
struct GlyphItem {
  int page = 0;
  std::array<glm::vec3, 4> corners{};  // as QuadItem's
  std::array<glm::vec2, 4> uv{};
  glm::vec4 color{1.0f};         // the fill, premultiplied
  glm::vec4 outlineColor{0.0f};  // premultiplied
  float outlineEm = 0;           // 0 draws no outline
};

// Where a ClipRect's widget rectangle lands on screen, through the canvas view-projection, in
// normalised device coordinates (-1..1, y up): the renderer maps it onto its viewport as a scissor.
struct ClipBox {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  bool operator==(const ClipBox&) const = default;
  // The part of this box inside `other`: nested clips narrow each other.
  ClipBox Within(const ClipBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

struct CanvasPass {
  // Items in hierarchy order, as runs of one kind and one clip.
  enum class Kind : uint8_t { Quads, Meshes, Glyphs };
  struct Run {
    Kind kind = Kind::Quads;
    size_t first = 0, count = 0;
    std::optional<ClipBox> clip;  // none draws over the whole viewport
  };
  const Canvas* canvas = nullptr;
  int order = 0;
  std::vector<QuadItem> quads;
  std::vector<MeshItem> meshes;
  std::vector<GlyphItem> glyphs;
  std::vector<Run> runs;
  // The clip of the subtree being gathered: items claimed now join runs with this clip.
  std::optional<ClipBox> clip;

  void AddQuad(const QuadItem& q);
  void AddMesh(MeshItem m);
  // Items appended straight to the kind's vector, from index `first` on, join the runs.
  void Claim(Kind kind, size_t first);
};

struct RenderList {
  glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
  glm::mat4 worldViewProjection{1.0f};
  glm::mat4 canvasViewProjection{1.0f};
  std::array<std::vector<MeshItem>, 3> worldMeshes;  // by RenderQueue
  std::vector<QuadItem> shadows;
  std::vector<QuadItem> worldSprites;
  std::vector<GlyphItem> worldGlyphs;
  std::vector<CanvasPass> canvases;
  GlyphAtlas* atlas = nullptr;  // the scene's text service's, when it has one
  glm::vec4 ink = kNeutralInk;  // mesh outlines (the scene's RenderInk)
  bool hasCamera = false;

  // Empties the list, keeping the passes' storage for the next frame: a steady frame allocates
  // nothing once the vectors have grown.
  void Clear();
  CanvasPass& AddCanvas(const Canvas& canvas, int order);
  // World sprites blend, so the farthest go down first; quads at one depth (a trail's) keep
  // their order. Sorts through buffers kept for the next frame.
  void SortWorldSprites();

 private:
  std::vector<CanvasPass> spare_;
  std::vector<std::pair<float, uint32_t>> sortKeys_;  // depth, then place in the list
  std::vector<QuadItem> sortScratch_;
};

// Gathers the active scene into `out` for a screen of the given aspect (width / height).
// Lays every canvas out first.
void CollectRenderList(Scene& scene, float aspect, RenderList& out);

// The quads of one image over `rect` (object units) under `world`: one for a simple image,
// up to nine for a sliced one. Exposed for tests.
void AppendImageQuads(const class Image& image, const struct CanvasRect& rect, const glm::mat4& world, float alpha,
                      std::vector<QuadItem>& out);
// The glyphs of a laid-out block under `world` (block units to world), faded by alpha; `ink`
// outlines a style that names no outline colour.
void AppendGlyphs(TextBlock& block, const glm::mat4& world, float alpha, const glm::vec4& ink,
                  std::vector<GlyphItem>& out);

}  // namespace engine
