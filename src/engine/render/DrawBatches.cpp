/*
 * Turns a frame's render list into draw steps, in drawing order, and the buffers they read. Meshes
 * go into batches, one step each, with geometry kept apart from the per-item table, so a frame in
 * which things only move rewrites the table alone. Quads and glyphs share one vertex list, flat_,
 * and join the open flat step while its state matches and it has a texture slot for them. A mesh
 * step closes the open flat step, since later quads must not be drawn before that mesh.
 */
#include "engine/render/DrawBatches.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

void DrawBatches::Build(const RenderList& list) {
  steps_.clear();
  flat_.clear();
  // Batches are kept and handed out again in the same order, so the third mesh stretch is compared
  // with last frame's third; a stretch added before it shifts the later ones, which then refill
  // unless their meshes happen to match.
  batchesUsed_ = 0;
  flatOpen_ = false;
  if (!list.hasCamera) return ForgetUnused();

  // The backdrop and the scenery draw with the same state one after the other: one stretch.
  const auto queue = [&](RenderQueue q) -> const std::vector<MeshItem>& { return list.worldMeshes[static_cast<size_t>(q)]; };
  joined_.clear();
  joined_.insert(joined_.end(), queue(RenderQueue::Backdrop).begin(), queue(RenderQueue::Backdrop).end());
  joined_.insert(joined_.end(), queue(RenderQueue::Scenery).begin(), queue(RenderQueue::Scenery).end());
  AddMeshes(joined_.data(), joined_.size(), DepthUse::TestWrite, false, std::nullopt);
  // Shadows lie over the ground whatever its depth, under whoever casts them.
  AddQuads(list.shadows.data(), list.shadows.size(), DepthUse::Off, false, std::nullopt);
  const std::vector<MeshItem>& actors = queue(RenderQueue::Actors);
  AddMeshes(actors.data(), actors.size(), DepthUse::TestWrite, false, std::nullopt);
  AddQuads(list.worldSprites.data(), list.worldSprites.size(), DepthUse::Test, false, std::nullopt);
  // Tested against the scenery, never written: text does not hide other text.
  AddGlyphs(list.worldGlyphs.data(), list.worldGlyphs.size(), list.atlas, DepthUse::Test, false, std::nullopt);

  for (const CanvasPass& pass : list.canvases)
    for (const CanvasPass::Run& run : pass.runs) switch (run.kind) {
        case CanvasPass::Kind::Meshes:
          // A fresh depth buffer for each run: a model never meets the world or another run.
          AddMeshes(pass.meshes.data() + run.first, run.count, DepthUse::FreshWrite, true, run.clip);
          break;
        case CanvasPass::Kind::Quads:
          AddQuads(pass.quads.data() + run.first, run.count, DepthUse::Off, true, run.clip);
          break;
        case CanvasPass::Kind::Glyphs:
          AddGlyphs(pass.glyphs.data() + run.first, run.count, list.atlas, DepthUse::Off, true, run.clip);
          break;
      }
  ForgetUnused();
}

// A stretch this frame did without lets go of its meshes, so a gone model's mesh is freed.
void DrawBatches::ForgetUnused() {
  for (size_t i = batchesUsed_; i < batches_.size(); ++i) batches_[i].source_.clear();
}

int DrawBatches::DrawCalls() const {
  int calls = 0;
  for (const DrawStep& s : steps_) {
    if (s.kind == DrawStep::Kind::Flat) {
      calls += s.quadCount > 0 ? 1 : 0;
      continue;
    }
    const MeshBatch& b = batches_[s.batch];
    // One call for all the outlines and one for all the fills, however many items the batch holds.
    calls += (b.outlineIndices > 0 ? 1 : 0) + (b.FillIndices() > 0 ? 1 : 0);
  }
  return calls;
}

// An outlined mesh counts twice, because its indices are in the batch once for the outline and
// once for the fill.
size_t DrawBatches::Triangles() const {
  size_t triangles = 0;
  for (const DrawStep& s : steps_)
    triangles += s.kind == DrawStep::Kind::Flat ? s.quadCount * 2 : batches_[s.batch].indices.size() / 3;
  return triangles;
}

MeshBatch& DrawBatches::NextBatch() {
  if (batchesUsed_ == batches_.size()) batches_.emplace_back();
  return batches_[batchesUsed_++];
}

// The buffers hold meshes and which items are outlined; placements and tints are in the table.
bool DrawBatches::SameGeometry(const std::vector<MeshItem>& a, const MeshItem* b, size_t count) {
  if (a.size() != count) return false;
  // Meshes are compared as handles, not by content, and outlines only as present or not: a width
  // going from 0.1 to 0.2 keeps the buffers, from 0 to 0.1 rebuilds them.
  for (size_t i = 0; i < count; ++i)
    if (a[i].mesh != b[i].mesh || (a[i].outlineWorld > 0) != (b[i].outlineWorld > 0)) return false;
  return true;
}

void DrawBatches::AddMeshes(const MeshItem* items, size_t count, DepthUse depth, bool canvasView,
                            const std::optional<ClipBox>& clip) {
  // A long stretch is cut where its table would outgrow a texture.
  for (size_t first = 0; first < count; first += kMaxBatchItems) {
    const size_t n = std::min(kMaxBatchItems, count - first);
    flatOpen_ = false;
    const size_t index = batchesUsed_;
    MeshBatch& batch = NextBatch();
    if (!SameGeometry(batch.source_, items + first, n)) {
      FillGeometry(batch, items + first, n);
      batch.source_.assign(items + first, items + first + n);
      // Changes only with the geometry; the item table is refilled below on each Build without
      // touching it.
      ++batch.version;
    }
    FillItems(batch, items + first, n);
    DrawStep step;
    step.kind = DrawStep::Kind::Meshes;
    step.depth = depth;
    step.canvasView = canvasView;
    step.clip = clip;
    step.batch = index;
    steps_.push_back(step);
  }
}

void DrawBatches::FillGeometry(MeshBatch& batch, const MeshItem* items, size_t count) {
  batch.vertices.clear();
  batch.indices.clear();
  size_t outlineTotal = 0;
  for (size_t i = 0; i < count; ++i)
    if (items[i].mesh && items[i].outlineWorld > 0) outlineTotal += items[i].mesh->indices.size();
  // Outline indices take the front and fills are appended behind them: two meshes of 36 indices,
  // one of them outlined, give outlineIndices 36, fills at 36 to 107 and 108 in all.
  batch.indices.resize(outlineTotal);
  batch.outlineIndices = outlineTotal;
  size_t outlineAt = 0;
  for (size_t i = 0; i < count; ++i) {
    const MeshItem& item = items[i];
    if (!item.mesh) continue;
    const auto base = static_cast<uint32_t>(batch.vertices.size());
    // The row is the item's place in the stretch, counting items without a mesh, which is why
    // FillItems writes entries for those as well.
    const auto row = static_cast<float>(i);
    for (const Vertex& v : item.mesh->vertices) batch.vertices.push_back(BatchVertex{v.position, v.normal, v.color, row});
    const std::vector<uint32_t>& own = item.mesh->indices;
    if (item.outlineWorld > 0)
      for (uint32_t k : own) batch.indices[outlineAt++] = base + k;
    for (uint32_t k : own) batch.indices.push_back(base + k);
  }
}

// Writes nine vec4 an item in a fixed order: four columns of the world matrix, three of the normal
// matrix, the tint, then outline width and lit flag. Item 2 thus starts at entry 18.
void DrawBatches::FillItems(MeshBatch& batch, const MeshItem* items, size_t count) {
  batch.items.clear();
  for (size_t i = 0; i < count; ++i) {
    const MeshItem& item = items[i];
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.world)));
    for (int c = 0; c < 4; ++c) batch.items.push_back(item.world[c]);
    for (int c = 0; c < 3; ++c) batch.items.emplace_back(normalMatrix[c], 0.0f);
    batch.items.push_back(item.tint);
    batch.items.emplace_back(item.outlineWorld, item.lit ? 1.0f : 0.0f, 0.0f, 0.0f);
  }
}

// Returns the texture slot a quad must carry and leaves the step it belongs to at steps_.back(),
// so PushFlat must follow before another step is added. Textures A, B, A in one state get slots 0,
// 1, 0 in one step; a change of depth, view or clip, or a new texture when all kFlatTextures slots
// are taken, opens another.
int DrawBatches::FlatSlot(const FlatTexture& texture, DepthUse depth, bool canvasView,
                          const std::optional<ClipBox>& clip, bool glyph) {
  if (flatOpen_) {
    DrawStep& open = steps_.back();
    if (open.depth == depth && open.canvasView == canvasView && open.clip == clip) {
      for (int i = 0; i < open.textureCount; ++i)
        if (open.textures[static_cast<size_t>(i)] == texture) {
          open.glyphs = open.glyphs || glyph;
          return i;
        }
      if (open.textureCount < kFlatTextures) {
        open.textures[static_cast<size_t>(open.textureCount)] = texture;
        open.glyphs = open.glyphs || glyph;
        return open.textureCount++;
      }
    }
  }
  DrawStep step;
  step.kind = DrawStep::Kind::Flat;
  step.depth = depth;
  step.canvasView = canvasView;
  step.clip = clip;
  // Four vertices make a quad: with 40 already in flat_, the step starts at quad 10.
  step.firstQuad = flat_.size() / 4;
  step.textures[0] = texture;
  step.textureCount = 1;
  step.glyphs = glyph;
  steps_.push_back(step);
  flatOpen_ = true;
  return 0;
}

void DrawBatches::PushFlat(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uv,
                           const glm::vec4& color, int slot, float glyph, float widenEm) {
  for (size_t c = 0; c < 4; ++c)
    flat_.push_back(FlatVertex{corners[c], uv[c], color, static_cast<float>(slot), glyph, widenEm});
  ++steps_.back().quadCount;
}

void DrawBatches::AddQuads(const QuadItem* quads, size_t count, DepthUse depth, bool canvasView,
                           const std::optional<ClipBox>& clip) {
  for (size_t i = 0; i < count; ++i) {
    const QuadItem& q = quads[i];
    if (!q.texture) continue;
    // Pictures carry page -1, while glyphs carry a null texture and a page of 0 or more, so the
    // two never match in FlatSlot.
    const int slot = FlatSlot({q.texture, -1}, depth, canvasView, clip, false);
    PushFlat(q.corners, q.uv, q.color, slot, 0.0f, 0.0f);
  }
}

// A page at a time: every outline of a stretch of one page, then every fill, so that no outline
// covers a neighbour's fill. A page the atlas does not have draws nothing.
void DrawBatches::AddGlyphs(const GlyphItem* glyphs, size_t count, const GlyphAtlas* atlas, DepthUse depth,
                            bool canvasView, const std::optional<ClipBox>& clip) {
  if (!atlas) return;
  for (size_t first = 0; first < count;) {
    // Only neighbours are grouped, so pages 0, 0, 1, 0 make three stretches and the order between
    // them holds.
    const int page = glyphs[first].page;
    size_t end = first + 1;
    while (end < count && glyphs[end].page == page) ++end;
    if (page >= 0 && page < atlas->PageCount()) {
      const FlatTexture texture{nullptr, page};
      // FlatSlot runs as an argument here, so a new step is already open when PushFlat counts the
      // quad.
      for (size_t i = first; i < end; ++i)
        if (glyphs[i].outlineEm > 0)
          PushFlat(glyphs[i].corners, glyphs[i].uv, glyphs[i].outlineColor,
                   FlatSlot(texture, depth, canvasView, clip, true), 1.0f, glyphs[i].outlineEm);
      for (size_t i = first; i < end; ++i)
        PushFlat(glyphs[i].corners, glyphs[i].uv, glyphs[i].color, FlatSlot(texture, depth, canvasView, clip, true),
                 1.0f, 0.0f);
    }
    first = end;
  }
}

}  // namespace engine
