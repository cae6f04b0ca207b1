#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawBatches.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshKit.h"
#include "engine/host/FolderFiles.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextService.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

const MeshPtr& Box() {
  static const MeshPtr box = MeshBuilder().Add(mesh::Box({1, 1, 1}, glm::vec4(1))).Build();
  return box;
}

MeshItem Item(glm::vec3 at, float outline, glm::vec4 tint = glm::vec4(1)) {
  return MeshItem{Box(), glm::translate(glm::mat4(1.0f), at), tint, outline, true};
}

RenderList WithCamera() {
  RenderList list;
  list.hasCamera = true;
  return list;
}

std::vector<MeshItem>& Queue(RenderList& list, RenderQueue q) { return list.worldMeshes[static_cast<size_t>(q)]; }

TexturePtr Plain() { return std::make_shared<Texture>(Pixels{1, 1, {255, 255, 255, 255}}); }

QuadItem Quad(Texture* texture) {
  QuadItem q;
  q.texture = texture;
  return q;
}

// Each step as a letter and its size: M for a mesh stretch (with its draw calls), F for flat
// quads (with their quads and textures).
std::string Shape(const DrawBatches& b) {
  std::string s;
  for (const DrawStep& step : b.Steps()) {
    if (step.kind == DrawStep::Kind::Meshes) {
      const MeshBatch& m = b.Batches()[step.batch];
      s += "M" + std::to_string((m.outlineIndices > 0) + (m.FillIndices() > 0)) + " ";
    } else {
      s += "F" + std::to_string(step.quadCount) + "/" + std::to_string(step.textureCount) + " ";
    }
  }
  return s;
}

}  // namespace

TEST(DrawBatches, CrowdOfMeshesIsOneHullDrawAndOneFillDrawOverAnItemTable) {
  RenderList list = WithCamera();
  const glm::vec4 red(1, 0, 0, 1);
  Queue(list, RenderQueue::Actors) = {Item({0, 0, 0}, 0.05f), Item({4, 0, 0}, 0.0f, red), Item({-4, 2, 0}, 0.07f)};
  DrawBatches b;
  b.Build(list);

  ASSERT_EQ(Shape(b), "M2 ");
  EXPECT_EQ(b.DrawCalls(), 2);
  const size_t boxTriangles = Box()->TriangleCount(), boxVertices = Box()->vertices.size();
  EXPECT_EQ(b.Triangles(), boxTriangles * 5);  // two hulls and three fills
  const MeshBatch& m = b.Batches()[0];
  ASSERT_EQ(m.vertices.size(), boxVertices * 3);
  // The hull pass covers the first and third items only.
  EXPECT_EQ(m.outlineIndices, Box()->indices.size() * 2);
  EXPECT_EQ(m.indices[Box()->indices.size()], 2 * boxVertices + Box()->indices[0]);
  // Vertices as the mesh has them, naming their item; the item's row holds its placement, its
  // normals' matrix, tint, outline and light.
  EXPECT_EQ(m.vertices[boxVertices].position, Box()->vertices[0].position);
  EXPECT_EQ(m.vertices[boxVertices].item, 1.0f);
  ASSERT_EQ(m.ItemCount(), 3u);
  const glm::vec4* second = &m.items[kItemTexels];
  EXPECT_EQ(second[3], glm::vec4(4, 0, 0, 1));
  EXPECT_EQ(second[4], glm::vec4(1, 0, 0, 0));
  EXPECT_EQ(second[7], red);
  EXPECT_EQ(second[8], glm::vec4(0, 1, 0, 0));
  EXPECT_FLOAT_EQ(m.items[2 * kItemTexels + 8].x, 0.07f);
}

TEST(DrawBatches, MovesRewriteTheTableAloneAndSteadyFramesAllocateNothing) {
  RenderList list = WithCamera();
  Queue(list, RenderQueue::Backdrop) = {Item({0, 0, 5}, 0.0f)};
  Queue(list, RenderQueue::Scenery) = {Item({1, 0, 4}, 0.05f)};
  Queue(list, RenderQueue::Actors) = {Item({0, 0, 0}, 0.05f)};
  list.shadows = {Quad(Texture::White().get())};
  DrawBatches b;
  b.Build(list);
  // Backdrop and scenery are one stretch, the shadows go between it and the actors.
  ASSERT_EQ(Shape(b), "M2 F1/1 M2 ");
  const uint64_t scenery = b.Batches()[0].version, actors = b.Batches()[1].version;

  MeshItem& actor = Queue(list, RenderQueue::Actors)[0];
  actor.world = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f, 0, 0));
  actor.tint = glm::vec4(0.5f);
  const uint64_t before = testsupport::AllocationCount();
  b.Build(list);
  EXPECT_EQ(testsupport::AllocationCount(), before);
  EXPECT_EQ(b.Batches()[0].version, scenery);
  EXPECT_EQ(b.Batches()[1].version, actors);
  EXPECT_EQ(b.Batches()[1].items[3], glm::vec4(0.5f, 0, 0, 1));
  EXPECT_EQ(b.Batches()[1].items[7], glm::vec4(0.5f));

  // Losing its outline takes the item out of the hull pass: the buffers are made again.
  actor.outlineWorld = 0;
  b.Build(list);
  EXPECT_NE(b.Batches()[1].version, actors);
  EXPECT_EQ(b.Batches()[1].outlineIndices, 0u);
  EXPECT_EQ(b.DrawCalls(), 2 + 1 + 1);

  // A stretch gone from the frame holds on to no mesh: only the fixture's own reference is left.
  list.worldMeshes = {};
  b.Build(list);
  EXPECT_EQ(Box().use_count(), 1);
}

TEST(DrawBatches, FlatQuadsShareADrawUntilStateOrTexturesRunOut) {
  std::vector<TexturePtr> textures;
  for (int i = 0; i < kFlatTextures + 1; ++i) textures.push_back(Plain());
  const ClipBox clip{{-0.5f, -0.5f}, {0.5f, 0.5f}};
  struct Case {
    const char* what;
    std::vector<int> quadTextures;  // per quad, an index into textures
    std::vector<bool> clipped;      // per quad, inside the clip
    std::vector<bool> model;        // per quad, a model run before it
    std::string shape;
  };
  const std::vector<Case> cases = {
      {"textures repeat", {0, 1, 0, 2, 1}, {}, {}, "F5/3 "},
      {"one texture too many", {0, 1, 2, 3, 4, 5, 6, 7, 8, 0}, {}, {}, "F8/8 F2/2 "},
      {"a clip", {0, 0, 0}, {false, true, false}, {}, "F1/1 F1/1 F1/1 "},
      {"a model between", {0, 1}, {}, {false, true}, "F1/1 M2 F1/1 "},
  };
  for (const Case& c : cases) {
    RenderList list = WithCamera();
    CanvasPass& pass = list.canvases.emplace_back();
    for (size_t i = 0; i < c.quadTextures.size(); ++i) {
      if (!c.model.empty() && c.model[i]) {
        pass.clip.reset();
        pass.AddMesh(Item({0, 0, 0}, 0.05f));
      }
      pass.clip = !c.clipped.empty() && c.clipped[i] ? std::optional<ClipBox>(clip) : std::nullopt;
      pass.AddQuad(Quad(textures[static_cast<size_t>(c.quadTextures[i])].get()));
    }
    DrawBatches b;
    b.Build(list);
    EXPECT_EQ(Shape(b), c.shape) << c.what;
    for (const DrawStep& s : b.Steps())
      if (s.kind == DrawStep::Kind::Meshes) EXPECT_EQ(s.depth, DepthUse::FreshWrite) << c.what;
  }
}

TEST(DrawBatches, GlyphsJoinTheQuadsWithOutlinesBeforeFillsAndUnknownPagesSkipped) {
  FolderFiles files(ARROWFALL_ASSET_DIR, ".");
  const std::unique_ptr<TextService> text = TextService::Load(files);
  ASSERT_TRUE(text);
  GlyphAtlas& atlas = text->Atlas();
  atlas.Get(text->Fonts(), text->Fonts().Resolve(U'A'));  // opens the first page
  ASSERT_EQ(atlas.PageCount(), 1);
  RenderList list = WithCamera();
  list.atlas = &atlas;
  const TexturePtr image = Plain();
  CanvasPass& pass = list.canvases.emplace_back();
  pass.AddQuad(Quad(image.get()));
  auto glyph = [](int page, float outlineEm, float fill) {
    GlyphItem g;
    g.page = page;
    g.outlineEm = outlineEm;
    g.color = glm::vec4(fill);
    return g;
  };
  const size_t first = pass.glyphs.size();
  pass.glyphs = {glyph(0, 0.1f, 0.25f), glyph(0, 0.0f, 0.5f), glyph(atlas.PageCount(), 0.1f, 1.0f)};
  pass.Claim(CanvasPass::Kind::Glyphs, first);
  DrawBatches b;
  b.Build(list);

  ASSERT_EQ(Shape(b), "F4/2 ");  // the image, one outline and two fills; the unknown page draws nothing
  EXPECT_TRUE(b.Steps()[0].glyphs);
  const std::vector<FlatVertex>& v = b.FlatVertices();
  const auto quad = [&](size_t q) { return v[q * 4]; };
  EXPECT_EQ(quad(0).glyph, 0.0f);
  EXPECT_EQ(quad(1).glyph, 1.0f);
  EXPECT_FLOAT_EQ(quad(1).widenEm, 0.1f);
  EXPECT_EQ(quad(1).slot, 1.0f);
  EXPECT_EQ(quad(2).color, glm::vec4(0.25f));
  EXPECT_EQ(quad(3).color, glm::vec4(0.5f));
  EXPECT_EQ(quad(3).widenEm, 0.0f);
}
