#include "engine/render/Renderer.h"

#include <cstddef>

#include "engine/render/Shaders.h"
#include "engine/render/mesh/MeshLight.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr size_t kMaxBatchQuads = 2048;
constexpr uint64_t kPruneEveryFrames = 120;

struct QuadVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

struct GlyphVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
  float widenEm;
};

template <class V>
void Attribute(GLuint index, GLint size, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(offset));
}

// Makes a vertex array with a streamed vertex buffer room for a full batch, both left bound so
// that the caller names the attributes.
template <class V>
void OpenStream(gl::VertexArray& vao, gl::Buffer& vertices) {
  vao = gl::MakeVertexArray();
  vertices = gl::MakeBuffer();
  glBindVertexArray(vao.Get());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxBatchQuads * 4 * sizeof(V)), nullptr, GL_DYNAMIC_DRAW);
}

// Two triangles a quad, corners in the order the batches write them.
std::vector<uint16_t> QuadIndices() {
  std::vector<uint16_t> idx;
  idx.reserve(kMaxBatchQuads * 6);
  for (uint16_t q = 0; q < kMaxBatchQuads; ++q) {
    const auto v = static_cast<uint16_t>(q * 4);
    idx.insert(idx.end(), {v, static_cast<uint16_t>(v + 1), static_cast<uint16_t>(v + 2), v,
                           static_cast<uint16_t>(v + 2), static_cast<uint16_t>(v + 3)});
  }
  return idx;
}

}  // namespace

struct Renderer::GpuMesh {
  std::weak_ptr<const Mesh> source;  // the address alone could be reused by a later mesh
  gl::VertexArray vao;
  gl::Buffer vertices, indices;
  GLsizei indexCount = 0;
};

struct Renderer::QuadBatch {
  gl::VertexArray vao;
  gl::Buffer vertices, indices;
  std::vector<QuadVertex> staging;
};

// Glyphs share the quads' index buffer: both batches hold at most kMaxBatchQuads quads.
struct Renderer::GlyphBatch {
  gl::VertexArray vao;
  gl::Buffer vertices;
  std::vector<GlyphVertex> staging;
};

Renderer::Renderer()
    : meshProgram_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
      quadProgram_("quad", shaders::kQuadVertex, shaders::kQuadFragment),
      glyphProgram_("glyph", shaders::kGlyphVertex, shaders::kGlyphFragment),
      quads_(std::make_unique<QuadBatch>()),
      glyphs_(std::make_unique<GlyphBatch>()) {
  // Both batches stream up to kMaxBatchQuads quads a draw; the glyphs share the quads' indices.
  QuadBatch& b = *quads_;
  OpenStream<QuadVertex>(b.vao, b.vertices);
  Attribute<QuadVertex>(0, 3, offsetof(QuadVertex, position));
  Attribute<QuadVertex>(1, 2, offsetof(QuadVertex, uv));
  Attribute<QuadVertex>(2, 4, offsetof(QuadVertex, color));
  b.indices = gl::MakeBuffer();
  const std::vector<uint16_t> idx = QuadIndices();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices.Get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint16_t)), idx.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  b.staging.reserve(kMaxBatchQuads * 4);

  GlyphBatch& g = *glyphs_;
  OpenStream<GlyphVertex>(g.vao, g.vertices);
  Attribute<GlyphVertex>(0, 3, offsetof(GlyphVertex, position));
  Attribute<GlyphVertex>(1, 2, offsetof(GlyphVertex, uv));
  Attribute<GlyphVertex>(2, 4, offsetof(GlyphVertex, color));
  Attribute<GlyphVertex>(3, 1, offsetof(GlyphVertex, widenEm));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices.Get());
  glBindVertexArray(0);
  g.staging.reserve(kMaxBatchQuads * 4);
}

Renderer::~Renderer() = default;

const Renderer::GpuMesh& Renderer::Upload(const MeshPtr& mesh) {
  auto& slot = meshes_[mesh.get()];
  if (slot && slot->source.lock() == mesh) return *slot;
  slot = std::make_unique<GpuMesh>();
  slot->source = mesh;
  slot->vao = gl::MakeVertexArray();
  slot->vertices = gl::MakeBuffer();
  slot->indices = gl::MakeBuffer();
  glBindVertexArray(slot->vao.Get());
  glBindBuffer(GL_ARRAY_BUFFER, slot->vertices.Get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)), mesh->vertices.data(), GL_STATIC_DRAW);
  Attribute<Vertex>(0, 3, offsetof(Vertex, position));
  Attribute<Vertex>(1, 3, offsetof(Vertex, normal));
  Attribute<Vertex>(2, 4, offsetof(Vertex, color));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->indices.Get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)), mesh->indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  slot->indexCount = static_cast<GLsizei>(mesh->indices.size());
  return *slot;
}

void Renderer::PruneMeshes() {
  for (auto it = meshes_.begin(); it != meshes_.end();) it = it->second->source.expired() ? meshes_.erase(it) : std::next(it);
}

void Renderer::DrawScene(Scene& scene, const Viewport& viewport, const glm::ivec2& bufferSize) {
  CollectRenderList(scene, viewport.Aspect(), list_);
  Draw(list_, viewport, bufferSize);
}

void Renderer::Draw(const RenderList& list, const Viewport& viewport, const glm::ivec2& bufferSize) {
  stats_ = {};
  if (++frame_ % kPruneEveryFrames == 0) PruneMeshes();

  // Bars beside a letterboxed picture stay black.
  glViewport(0, 0, bufferSize.x, bufferSize.y);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!list.hasCamera) return;
  if (list.atlas) glyphPages_.Sync(*list.atlas);
  ink_ = list.ink;

  glFrontFace(GL_CW);  // see Mesh.h: outward triangles read clockwise in our left-handed space
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // premultiplied alpha throughout

  const auto queue = [&](RenderQueue q) -> const std::vector<MeshItem>& { return list.worldMeshes[static_cast<size_t>(q)]; };
  DrawMeshes(queue(RenderQueue::Backdrop).data(), queue(RenderQueue::Backdrop).size(), list.worldViewProjection);
  DrawMeshes(queue(RenderQueue::Scenery).data(), queue(RenderQueue::Scenery).size(), list.worldViewProjection);
  glDisable(GL_DEPTH_TEST);
  DrawQuads(list.shadows.data(), list.shadows.size(), list.worldViewProjection);
  glEnable(GL_DEPTH_TEST);
  DrawMeshes(queue(RenderQueue::Actors).data(), queue(RenderQueue::Actors).size(), list.worldViewProjection);
  glDepthMask(GL_FALSE);
  DrawQuads(list.worldSprites.data(), list.worldSprites.size(), list.worldViewProjection);
  // Tested against the scenery, never written: text does not hide other text.
  DrawGlyphs(list.worldGlyphs.data(), list.worldGlyphs.size(), list.atlas, list.worldViewProjection);

  const Scissor whole{viewport.x, viewport.y, viewport.width, viewport.height};
  Scissor scissor = whole;
  for (const CanvasPass& pass : list.canvases)
    for (const CanvasPass::Run& run : pass.runs) {
      if (const Scissor want = run.clip ? ScissorFor(*run.clip, viewport) : whole; want != scissor) {
        scissor = want;
        glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
      }
      switch (run.kind) {
        case CanvasPass::Kind::Meshes:
          // A fresh depth buffer for each run: a model never meets the world or another run.
          glDepthMask(GL_TRUE);
          glClear(GL_DEPTH_BUFFER_BIT);
          glEnable(GL_DEPTH_TEST);
          DrawMeshes(pass.meshes.data() + run.first, run.count, list.canvasViewProjection);
          break;
        case CanvasPass::Kind::Quads:
          glDisable(GL_DEPTH_TEST);
          DrawQuads(pass.quads.data() + run.first, run.count, list.canvasViewProjection);
          break;
        case CanvasPass::Kind::Glyphs:
          glDisable(GL_DEPTH_TEST);
          DrawGlyphs(pass.glyphs.data() + run.first, run.count, list.atlas, list.canvasViewProjection);
          break;
      }
    }
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

Scissor ScissorFor(const ClipBox& clip, const Viewport& viewport) {
  const glm::vec2 origin(viewport.x, viewport.y), size(viewport.width, viewport.height);
  // Device -1..1 onto the viewport. Edges round to the nearest pixel boundary, as the quads' own
  // edges do when they are rasterised by pixel centres.
  const glm::vec2 lo = glm::round(origin + (glm::clamp(clip.min, -1.0f, 1.0f) + 1.0f) * 0.5f * size);
  const glm::vec2 hi = glm::round(origin + (glm::clamp(clip.max, -1.0f, 1.0f) + 1.0f) * 0.5f * size);
  const glm::ivec2 a(lo), b(glm::max(lo, hi));
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

void Renderer::DrawMeshes(const MeshItem* items, size_t count, const glm::mat4& viewProjection) {
  if (count == 0) return;
  glDisable(GL_BLEND);
  meshProgram_.Use();
  meshProgram_.Set("uViewProjection", viewProjection);
  meshProgram_.Set("uLightDirection", light::kDirection);
  meshProgram_.Set("uLitTone", light::kLitTone);
  meshProgram_.Set("uShadeTone", light::kShadeTone);
  meshProgram_.Set("uInk", ink_);
  for (size_t i = 0; i < count; ++i) DrawMesh(items[i], Upload(items[i].mesh));
  glBindVertexArray(0);
}

void Renderer::DrawMesh(const MeshItem& item, const GpuMesh& gpu) {
  glBindVertexArray(gpu.vao.Get());
  meshProgram_.Set("uModel", item.world);
  meshProgram_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.world))));
  meshProgram_.Set("uTint", item.tint);
  meshProgram_.Set("uLit", item.lit ? 1.0f : 0.0f);
  const size_t triangles = static_cast<size_t>(gpu.indexCount / 3);
  if (item.outlineWorld > 0) {
    // The inverted hull: the grown mesh's back faces show as a rim around the real one.
    glCullFace(GL_FRONT);
    meshProgram_.Set("uOutline", item.outlineWorld);
    meshProgram_.Set("uInkMode", 1.0f);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += triangles;
  }
  glCullFace(GL_BACK);
  meshProgram_.Set("uOutline", 0.0f);
  meshProgram_.Set("uInkMode", 0.0f);
  glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
  stats_.triangles += triangles;
}

void Renderer::DrawQuads(const QuadItem* quads, size_t count, const glm::mat4& viewProjection) {
  if (count == 0) return;
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // a mirrored widget still shows
  quadProgram_.Use();
  quadProgram_.Set("uViewProjection", viewProjection);
  quadProgram_.Set("uTexture", 0);
  QuadBatch& b = *quads_;
  glBindVertexArray(b.vao.Get());
  glBindBuffer(GL_ARRAY_BUFFER, b.vertices.Get());
  auto flush = [&](Texture* texture) {
    if (b.staging.empty()) return;
    texture->Bind(0);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(b.staging.size() * sizeof(QuadVertex)), b.staging.data());
    const auto quadCount = b.staging.size() / 4;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += quadCount * 2;
    b.staging.clear();
  };
  // Consecutive quads of one texture go down in one draw; a change of texture flushes.
  Texture* current = nullptr;
  for (size_t i = 0; i < count; ++i) {
    const QuadItem& q = quads[i];
    if (q.texture != current || b.staging.size() >= kMaxBatchQuads * 4) {
      flush(current);
      current = q.texture;
    }
    for (int c = 0; c < 4; ++c) b.staging.push_back(QuadVertex{q.corners[c], q.uv[c], q.color});
  }
  flush(current);
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

// A run of glyphs, a page at a time: every outline of the stretch, then every fill, in one draw, so
// that no outline covers a neighbour's fill. Labels in a row share the draw.
void Renderer::DrawGlyphs(const GlyphItem* glyphs, size_t count, const GlyphAtlas* atlas, const glm::mat4& viewProjection) {
  if (count == 0 || !atlas) return;
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glyphProgram_.Use();
  glyphProgram_.Set("uViewProjection", viewProjection);
  glyphProgram_.Set("uPage", 0);
  glyphProgram_.Set("uPageSize", static_cast<float>(atlas->PageCount() > 0 ? atlas->Page(0).width : 1));
  glyphProgram_.Set("uTexelsPerEm", atlas->Settings().pixelsPerEm);
  glyphProgram_.Set("uOnEdge", atlas->OnEdge());
  glyphProgram_.Set("uEmPerSample", atlas->EmPerSample());
  GlyphBatch& b = *glyphs_;
  glBindVertexArray(b.vao.Get());
  glBindBuffer(GL_ARRAY_BUFFER, b.vertices.Get());
  auto emit = [&](const GlyphItem& g, const glm::vec4& color, float widenEm) {
    for (int c = 0; c < 4; ++c) b.staging.push_back(GlyphVertex{g.corners[c], g.uv[c], color, widenEm});
  };
  constexpr size_t kMaxGlyphsADraw = kMaxBatchQuads / 2;  // each may need its outline too
  for (size_t first = 0; first < count;) {
    const int page = glyphs[first].page;
    size_t end = first + 1;
    while (end < count && end - first < kMaxGlyphsADraw && glyphs[end].page == page) ++end;
    for (size_t i = first; i < end; ++i)
      if (glyphs[i].outlineEm > 0) emit(glyphs[i], glyphs[i].outlineColor, glyphs[i].outlineEm);
    for (size_t i = first; i < end; ++i) emit(glyphs[i], glyphs[i].color, 0.0f);
    if (glyphPages_.Bind(page, 0)) {
      glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(b.staging.size() * sizeof(GlyphVertex)), b.staging.data());
      const size_t quadCount = b.staging.size() / 4;
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
      ++stats_.drawCalls;
      stats_.triangles += quadCount * 2;
    }
    b.staging.clear();
    first = end;
  }
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

Pixels Renderer::Capture(const Viewport& viewport) const {
  Pixels p{viewport.width, viewport.height, std::vector<uint8_t>(static_cast<size_t>(viewport.width) * viewport.height * 4)};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
  // GL rows start at the bottom; ours start at the top.
  const size_t row = static_cast<size_t>(viewport.width) * 4;
  std::vector<uint8_t> swap(row);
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
