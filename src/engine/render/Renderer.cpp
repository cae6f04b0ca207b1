/*
 * Turns a gathered list into GL calls. Draw clears the buffer, has the batches built, syncs the
 * glyph pages and uploads the flat quads, then walks the steps in order, setting scissor and depth
 * for each before a mesh or flat draw. Steps name their data by index into the batches, so
 * building must come before any upload or draw. Mesh buffers persist between frames and are resent
 * on a version change, while the flat stream and the item tables go up anew. Capture reads back
 * whatever the framebuffer holds when it is called.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/render/Shaders.h"
#include "engine/render/mesh/MeshLight.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr size_t kFirstIndexQuads = 4096;

// V is the vertex struct, whose size is the stride, and offset is in bytes. GL records the pointer
// in the bound vertex array together with the buffer then bound to GL_ARRAY_BUFFER, so both must
// be bound before the call.
template <class V>
void Attribute(GLuint index, GLint size, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(offset));
}

// Two triangles a quad, corners in the order the flat stream writes them.
std::vector<uint32_t> QuadIndices(size_t quads) {
  std::vector<uint32_t> idx;
  idx.reserve(quads * 6);
  for (uint32_t q = 0; q < quads; ++q) {
    const uint32_t v = q * 4;
    // Quad 1 starts at vertex 4 and gives 4, 5, 6 and 4, 6, 7.
    idx.insert(idx.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  return idx;
}

}  // namespace

// A mesh batch's buffers, sent again only when the batch was made again, and its item table,
// sent every frame into the next of a few textures in turn, so that a frame never writes the one
// the GPU may still be reading for the frame before.
struct Renderer::GpuBatch {
  static constexpr size_t kTables = 3;
  struct Table {
    gl::TextureName texture;
    size_t rows = 0;  // its height
  };
  gl::VertexArray vao;
  gl::Buffer vertices, indices;
  // The batch version last uploaded, compared with the batch's own to decide whether to send
  // again.
  uint64_t version = 0;
  std::array<Table, kTables> tables;
  // Steps 0, 1, 2 and back to 0, one table for each draw of the batch.
  size_t nextTable = 0;
};

Renderer::Renderer()
    : meshProgram_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
      flatProgram_("flat", shaders::kFlatVertex, shaders::kFlatFragment) {
  static_assert(kFlatTextures == 8, "the flat fragment shader declares eight textures");
  flatVao_ = gl::MakeVertexArray();
  flatVertices_ = gl::MakeBuffer();
  flatIndices_ = gl::MakeBuffer();
  glBindVertexArray(flatVao_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, flatVertices_.Get());
  // The locations and component counts must match the layout declarations in kFlatVertex.
  Attribute<FlatVertex>(0, 3, offsetof(FlatVertex, position));
  Attribute<FlatVertex>(1, 2, offsetof(FlatVertex, uv));
  Attribute<FlatVertex>(2, 4, offsetof(FlatVertex, color));
  Attribute<FlatVertex>(3, 1, offsetof(FlatVertex, slot));
  Attribute<FlatVertex>(4, 1, offsetof(FlatVertex, glyph));
  Attribute<FlatVertex>(5, 1, offsetof(FlatVertex, widenEm));
  // The element buffer binding is part of the vertex array's state, so it is made while flatVao_
  // is bound and comes back with it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, flatIndices_.Get());
  glBindVertexArray(0);
}

// Defined here because destroying the unique_ptrs needs GpuBatch complete, and the header only
// declares it.
Renderer::~Renderer() = default;

void Renderer::DrawScene(Scene& scene, const Viewport& viewport, const glm::ivec2& bufferSize) {
  CollectRenderList(scene, viewport.Aspect(), list_);
  Draw(list_, viewport, bufferSize);
}

// The frame's flat stream in one upload, the index buffer grown to cover it.
void Renderer::UploadFlat() {
  const std::vector<FlatVertex>& flat = batches_.FlatVertices();
  if (flat.empty()) return;
  const size_t quads = flat.size() / 4;
  glBindVertexArray(flatVao_.Get());
  // The indices follow the same pattern whatever the quads hold, so they are rewritten only when a
  // frame has more quads than before. Capacity doubles from 4096: a first frame of 5000 quads
  // makes room for 8192.
  if (quads > flatIndexQuads_) {
    size_t grown = std::max(flatIndexQuads_, kFirstIndexQuads);
    while (grown < quads) grown *= 2;
    const std::vector<uint32_t> idx = QuadIndices(grown);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
    flatIndexQuads_ = grown;
  }
  glBindBuffer(GL_ARRAY_BUFFER, flatVertices_.Get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(flat.size() * sizeof(FlatVertex)), flat.data(), GL_STREAM_DRAW);
  glBindVertexArray(0);
}

void Renderer::Draw(const RenderList& list, const Viewport& viewport, const glm::ivec2& bufferSize) {
  // Reset first, so a list without a camera reports zero draws.
  stats_ = {};

  // Bars beside a letterboxed picture stay black.
  glViewport(0, 0, bufferSize.x, bufferSize.y);
  // glClear ignores the viewport but obeys the scissor, so the test must be off for the black to
  // reach the whole buffer. It goes back on below to keep the scene's clear colour inside the
  // viewport.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
  // A depth clear does nothing while depth writes are masked off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  batches_.Build(list);
  if (!list.hasCamera) return;
  if (list.atlas) glyphPages_.Sync(*list.atlas);
  ink_ = list.ink;
  UploadFlat();

  glFrontFace(GL_CW);  // see Mesh.h: outward triangles read clockwise in our left-handed space
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // premultiplied alpha throughout

  // Tracks the scissor GL currently has, so consecutive steps with the same clip make no further
  // glScissor call. A step without a clip goes back to the whole viewport.
  const Scissor whole{viewport.x, viewport.y, viewport.width, viewport.height};
  Scissor scissor = whole;
  for (const DrawStep& step : batches_.Steps()) {
    if (const Scissor want = step.clip ? ScissorFor(*step.clip, viewport) : whole; want != scissor) {
      scissor = want;
      glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    }
    ApplyDepth(step.depth);
    const glm::mat4& viewProjection = step.canvasView ? list.canvasViewProjection : list.worldViewProjection;
    if (step.kind == DrawStep::Kind::Meshes)
      DrawMeshStep(step, viewProjection);
    else
      DrawFlatStep(step, list.atlas, viewProjection);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  stats_ = Count(batches_);
}

void Renderer::ApplyDepth(DepthUse depth) {
  switch (depth) {
    case DepthUse::Off:
      // With the test disabled GL writes no depth either, so the mask can stay as it was.
      glDisable(GL_DEPTH_TEST);
      break;
    case DepthUse::Test:
      glEnable(GL_DEPTH_TEST);
      glDepthMask(GL_FALSE);
      break;
    case DepthUse::TestWrite:
      glEnable(GL_DEPTH_TEST);
      glDepthMask(GL_TRUE);
      break;
    case DepthUse::FreshWrite:
      // The mask must be on before the clear, or the old depth would survive. The scissor limits
      // this clear too, so a clipped step resets only its own rectangle.
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      glEnable(GL_DEPTH_TEST);
      break;
  }
}

// With a viewport at x 100 and 800 wide, a clip from -0.5 to 0.5 gives edges 300 and 700, so x 300
// and width 400. Nested clips that don't overlap arrive with min above max; raising the upper edge
// to the lower one makes them zero-sized, as glScissor rejects a negative width or height.
Scissor ScissorFor(const ClipBox& clip, const Viewport& viewport) {
  const glm::vec2 origin(viewport.x, viewport.y), size(viewport.width, viewport.height);
  // Device -1..1 onto the viewport. Edges round to the nearest pixel boundary, as the quads' own
  // edges do when they are rasterised by pixel centres.
  const glm::vec2 lo = glm::round(origin + (glm::clamp(clip.min, -1.0f, 1.0f) + 1.0f) * 0.5f * size);
  const glm::vec2 hi = glm::round(origin + (glm::clamp(clip.max, -1.0f, 1.0f) + 1.0f) * 0.5f * size);
  const glm::ivec2 a(lo), b(glm::max(lo, hi));
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

void Renderer::DrawMeshStep(const DrawStep& step, const glm::mat4& viewProjection) {
  const MeshBatch& batch = batches_.Batches()[step.batch];
  if (batch.indices.empty()) return;
  while (gpuBatches_.size() <= step.batch) gpuBatches_.push_back(std::make_unique<GpuBatch>());
  GpuBatch& gpu = *gpuBatches_[step.batch];
  // GL objects are made the first time a batch index is drawn, then reused by whichever batch
  // holds that index in later frames.
  if (!gpu.vao) {
    gpu.vao = gl::MakeVertexArray();
    gpu.vertices = gl::MakeBuffer();
    gpu.indices = gl::MakeBuffer();
    glBindVertexArray(gpu.vao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Get());
    Attribute<BatchVertex>(0, 3, offsetof(BatchVertex, position));
    Attribute<BatchVertex>(1, 3, offsetof(BatchVertex, normal));
    Attribute<BatchVertex>(2, 4, offsetof(BatchVertex, color));
    Attribute<BatchVertex>(3, 1, offsetof(BatchVertex, item));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Get());
    glActiveTexture(GL_TEXTURE0);
    for (GpuBatch::Table& table : gpu.tables) {
      table.texture = gl::MakeTexture();
      glBindTexture(GL_TEXTURE_2D, table.texture.Get());
      // Read texel by texel: never filtered.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
  }
  glBindVertexArray(gpu.vao.Get());
  // The vertex buffer has to be bound again because GL_ARRAY_BUFFER is not vertex array state; the
  // index upload relies on the binding gpu.vao brought with it.
  if (gpu.version != batch.version) {
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(BatchVertex)),
                 batch.vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(uint32_t)),
                 batch.indices.data(), GL_DYNAMIC_DRAW);
    gpu.version = batch.version;
  }
  GpuBatch::Table& table = gpu.tables[gpu.nextTable];
  gpu.nextTable = (gpu.nextTable + 1) % GpuBatch::kTables;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, table.texture.Get());
  const auto rows = static_cast<GLsizei>(batch.ItemCount());
  // Each table remembers its own height and only grows. If a batch goes from 10 items to 40, each
  // of the three textures is reallocated when its turn comes; a smaller count overwrites just the
  // top rows.
  if (batch.ItemCount() > table.rows) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kItemTexels, rows, 0, GL_RGBA, GL_FLOAT, batch.items.data());
    table.rows = batch.ItemCount();
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kItemTexels, rows, GL_RGBA, GL_FLOAT, batch.items.data());
  }
  // Flat steps turn blending on and culling off, and the two kinds can alternate, so each step
  // sets both again.
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  meshProgram_.Use();
  meshProgram_.Set("uViewProjection", viewProjection);
  meshProgram_.Set("uLightDirection", light::kDirection);
  meshProgram_.Set("uLitTone", light::kLitTone);
  meshProgram_.Set("uShadeTone", light::kShadeTone);
  meshProgram_.Set("uInk", ink_);
  meshProgram_.Set("uItems", 0);
  if (batch.outlineIndices > 0) {
    // The inverted hull: the grown meshes' back faces show as a rim around the real ones.
    glCullFace(GL_FRONT);
    meshProgram_.Set("uOutlinePass", 1.0f);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.outlineIndices), GL_UNSIGNED_INT, nullptr);
  }
  glCullFace(GL_BACK);
  meshProgram_.Set("uOutlinePass", 0.0f);
  // The index buffer holds the outline's indices first and the fill's after them. With 36 outline
  // indices the fill starts at byte 144; with none it starts at 0.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.FillIndices()), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(batch.outlineIndices * sizeof(uint32_t)));
}

void Renderer::DrawFlatStep(const DrawStep& step, const GlyphAtlas* atlas, const glm::mat4& viewProjection) {
  if (step.quadCount == 0) return;
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // a mirrored widget still shows
  flatProgram_.Use();
  flatProgram_.Set("uViewProjection", viewProjection);
  // Sampler i reads texture unit i, which is the unit the loop below binds the step's texture i
  // to, and the slot number each vertex carries picks among them.
  static constexpr GLint kUnits[kFlatTextures] = {0, 1, 2, 3, 4, 5, 6, 7};
  glUniform1iv(flatProgram_.Uniform("uTextures"), kFlatTextures, kUnits);
  // The fragment shader uses these only to shade glyph quads, so a step without glyphs can leave
  // them at their old values. Page 0's width stands for every page, with 1 as a fallback while
  // there are no pages.
  if (step.glyphs && atlas) {
    flatProgram_.Set("uPageSize", static_cast<float>(atlas->PageCount() > 0 ? atlas->Page(0).width : 1));
    flatProgram_.Set("uTexelsPerEm", atlas->Settings().pixelsPerEm);
    flatProgram_.Set("uOnEdge", atlas->OnEdge());
    flatProgram_.Set("uEmPerSample", atlas->EmPerSample());
  }
  for (int i = 0; i < step.textureCount; ++i) {
    const FlatTexture& t = step.textures[static_cast<size_t>(i)];
    // An entry without a texture names a glyph page instead.
    if (t.texture)
      t.texture->Bind(i);
    else
      glyphPages_.Bind(t.page, i);
  }
  glBindVertexArray(flatVao_.Get());
  // Six indices a quad, from the shared index buffer: 3 quads from quad 10 draw 18 indices
  // starting at index 60, byte 240.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(step.quadCount * 6), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(step.firstQuad * 6 * sizeof(uint32_t)));
}

Pixels Renderer::Capture(const Viewport& viewport) const {
  Pixels p{viewport.width, viewport.height, std::vector<uint8_t>(static_cast<size_t>(viewport.width) * viewport.height * 4)};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
  // GL rows start at the bottom; ours start at the top.
  const size_t row = static_cast<size_t>(viewport.width) * 4;
  std::vector<uint8_t> swap(row);
  // Swaps rows from the outside in, stopping halfway so that no pair is swapped back. At height 5,
  // rows 0 and 4 and rows 1 and 3 change places and row 2 stays.
  for (int y = 0; y < viewport.height / 2; ++y) {
    uint8_t* a = p.rgba.data() + static_cast<size_t>(y) * row;
    uint8_t* b = p.rgba.data() + static_cast<size_t>(viewport.height - 1 - y) * row;
    std::copy(a, a + row, swap.data());
    std::copy(b, b + row, a);
    std::copy(swap.data(), swap.data() + row, b);
  }
  for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;  // the screen is opaque
  return p;
}

}  // namespace engine
