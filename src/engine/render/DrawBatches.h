#pragma once
// A frame's draw calls, worked out from a RenderList without touching GL: the renderer uploads
// the streams built here and issues one GL draw a step, and the figures (draw calls, triangles)
// come from the same steps, so a headless run can count them.
//
// Meshes: every mesh item of a stretch that shares its state (the world's backdrop and scenery,
// the world's actors, one canvas run of models) is put into world space on the CPU into one
// vertex buffer, its outlined items' triangles drawn once as the inverted hull, then everything
// filled, so a whole crowd of characters is two draws. A stretch whose items are the same as the
// previous frame's keeps its buffer: static scenery is built once.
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

// A mesh vertex in world space, coloured with its item's tint.
struct BatchVertex {
  glm::vec3 position;
  glm::vec3 normal;  // unit length
  glm::vec4 color;
  float lit;
  float outline;  // the hull's growth in world units
};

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
  uint64_t version = 0;  // goes up whenever the batch is rebuilt

  size_t FillIndices() const { return indices.size() - outlineIndices; }

 private:
  friend class DrawBatches;
  std::vector<MeshItem> source_;  // what it was built from, to see an unchanged stretch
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
  static bool SameItems(const std::vector<MeshItem>& a, const MeshItem* b, size_t count);
  static void Fill(MeshBatch& batch, const MeshItem* items, size_t count);

  std::vector<DrawStep> steps_;
  std::vector<MeshBatch> batches_;
  size_t batchesUsed_ = 0;
  std::vector<FlatVertex> flat_;
  std::vector<MeshItem> joined_;  // world meshes of several queues that draw as one stretch
  bool flatOpen_ = false;         // the last step is a flat one that may take more quads
};

}  // namespace engine
