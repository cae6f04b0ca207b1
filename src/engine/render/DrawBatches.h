#pragma once
// A frame's draw calls, worked out from a RenderList without touching GL: the renderer uploads
// the streams built here and issues one GL draw a step, and the figures (draw calls, triangles)
// come from the same steps, so a headless run can count them.
//
// Meshes: the mesh items of a stretch that shares its state (the world's backdrop and scenery, the
// world's actors, one canvas run of models) share one vertex buffer, each vertex naming its item;
// the items' placements, tints and outlines go in a small table the vertex shader reads. The
// outlined items' triangles are drawn once as the inverted hull, then everything is filled, so a
// whole crowd of characters is two draws. The buffer is made again only when the stretch's meshes
// change; a frame where characters move rewrites the table alone.
//
// Flat quads (shadows, sprites, images, glyphs) share one vertex stream for the frame and one
// program that reads up to kFlatTextures textures, a slot per quad: consecutive quads and glyphs
// drawn under the same state go down together, whatever their textures, in their order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderList.h"

namespace engine {

class Texture;

inline constexpr int kFlatTextures = 8;  // GLES 3.0 guarantees 16 fragment texture units

// A mesh's own vertex, with the row of its item in the stretch's table.
struct BatchVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec4 color;
  float item;
};

// One item's row of the table, as texels of four floats: its world matrix's columns, its normal
// matrix's (the inverse transpose of the world's turn and scale), its tint, then its outline
// width in world units and 1 when lit.
inline constexpr int kItemTexels = 9;
// Rows a stretch's table holds at most: GLES 3.0 guarantees textures 2048 texels high.
inline constexpr size_t kMaxBatchItems = 2048;

struct FlatVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
  float slot;     // which of the draw's textures
  float glyph;    // 1: a distance-field glyph, 0: a plain textured quad
  float widenEm;  // a glyph's outline copy grows by this much
};

// A texture a flat draw reads: an image's, or a glyph atlas page.
struct FlatTexture {
  Texture* texture = nullptr;
  int page = -1;
  bool operator==(const FlatTexture&) const = default;
};

// Depth as a step uses it.
enum class DepthUse : uint8_t {
  Off,
  Test,        // tested, never written (world sprites and text)
  TestWrite,   // the world's meshes
  FreshWrite,  // a canvas model run: the depth buffer is cleared first
};

struct MeshBatch {
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;  // the outlined items' triangles first, then every item's
  size_t outlineIndices = 0;
  uint64_t version = 0;  // goes up whenever the vertices and indices are made again
  std::vector<glm::vec4> items;  // kItemTexels a row, written every frame

  size_t FillIndices() const { return indices.size() - outlineIndices; }
  size_t ItemCount() const { return items.size() / kItemTexels; }

 private:
  friend class DrawBatches;
  std::vector<MeshItem> source_;  // what the buffers were made from: its meshes and outlined items
};

struct DrawStep {
  enum class Kind : uint8_t { Meshes, Flat };
  Kind kind = Kind::Flat;
  DepthUse depth = DepthUse::Off;
  bool canvasView = false;  // the canvas's view-projection, else the world's
  std::optional<ClipBox> clip;
  size_t batch = 0;                       // Meshes: which of Batches()
  size_t firstQuad = 0, quadCount = 0;    // Flat: a range of FlatVertices() four at a time
  std::array<FlatTexture, kFlatTextures> textures{};
  int textureCount = 0;
  bool glyphs = false;  // the atlas's glyph settings are needed
};

class DrawBatches {
 public:
  // Works out the steps of `list`; keeps every buffer's storage for the next frame.
  void Build(const RenderList& list);

  const std::vector<DrawStep>& Steps() const { return steps_; }
  const std::vector<MeshBatch>& Batches() const { return batches_; }
  const std::vector<FlatVertex>& FlatVertices() const { return flat_; }

  // GL draws the steps make, and their triangles.
  int DrawCalls() const;
  size_t Triangles() const;

 private:
  void AddMeshes(const MeshItem* items, size_t count, DepthUse depth, bool canvasView, const std::optional<ClipBox>& clip);
  void AddQuads(const QuadItem* quads, size_t count, DepthUse depth, bool canvasView, const std::optional<ClipBox>& clip);
  void AddGlyphs(const GlyphItem* glyphs, size_t count, const GlyphAtlas* atlas, DepthUse depth, bool canvasView,
                 const std::optional<ClipBox>& clip);
  // The flat step that a quad under this state and texture joins: the open one, when it can.
  // Returns the texture's slot in it.
  int FlatSlot(const FlatTexture& texture, DepthUse depth, bool canvasView, const std::optional<ClipBox>& clip,
               bool glyph);
  void PushFlat(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uv, const glm::vec4& color,
                int slot, float glyph, float widenEm);
  MeshBatch& NextBatch();
  void ForgetUnused();
  static bool SameGeometry(const std::vector<MeshItem>& a, const MeshItem* b, size_t count);
  static void FillGeometry(MeshBatch& batch, const MeshItem* items, size_t count);
  static void FillItems(MeshBatch& batch, const MeshItem* items, size_t count);

  std::vector<DrawStep> steps_;
  std::vector<MeshBatch> batches_;
  size_t batchesUsed_ = 0;
  std::vector<FlatVertex> flat_;
  std::vector<MeshItem> joined_;  // world meshes of several queues that draw as one stretch
  bool flatOpen_ = false;         // the last step is a flat one that may take more quads
};

}  // namespace engine
