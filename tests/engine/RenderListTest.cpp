#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/render/mesh/MeshKit.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/ClipRect.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Widget.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RenderListTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene.SetService<Screen>(&screen);
    Object& cam = scene.CreateObject("Camera");
    cam.SetLocalPosition({0, 0, -30});
    camera = &cam.Add<Camera>();
    canvasObject = &scene.CreateObject("Canvas");
    canvasObject->Add<Canvas>();
  }

  Image& AddImage(Object& parent, const char* name, glm::vec4 color = glm::vec4(1)) {
    Object& o = parent.CreateChild(name);
    o.Add<Widget>(Widget::At({0.5f, 0.5f}, {0, 0}, {100, 50}));
    return o.Add<Image>(Sprite{}, color);
  }
  MeshRenderer& AddModel(Object& parent, const char* name) {
    return parent.CreateChild(name).Add<MeshRenderer>(box);
  }
  RenderList Collect() {
    RenderList list;
    CollectRenderList(scene, screen.Aspect(), list);
    return list;
  }

  Screen screen;
  Camera* camera = nullptr;
  Object* canvasObject = nullptr;
  MeshPtr box = MeshBuilder().Add(mesh::Box({1, 1, 1}, glm::vec4(1))).Build();
};

std::string RunKinds(const CanvasPass& pass) {
  std::string kinds;
  for (const auto& run : pass.runs) {
    const char* kind = run.kind == CanvasPass::Kind::Meshes ? "M" : run.kind == CanvasPass::Kind::Glyphs ? "G" : "Q";
    kinds += kind + std::to_string(run.count) + " ";
  }
  return kinds;
}

}  // namespace

TEST_F(RenderListTest, CanvasItemsKeepHierarchyOrderWithModelsBetweenQuads) {
  Image& card = AddImage(*canvasObject, "Card");
  Object& preview = card.GetObject().CreateChild("Preview");
  preview.SetLocalScale(160.0f);
  AddModel(preview, "Body");
  AddModel(preview, "Hat");
  AddImage(*canvasObject, "Badge");
  Object& hidden = canvasObject->CreateChild("Hidden");
  AddImage(hidden, "Ghost");
  hidden.SetActive(false);
  AddModel(scene.Root(), "WorldBox");

  const RenderList list = Collect();
  ASSERT_EQ(list.canvases.size(), 1u);
  EXPECT_EQ(RunKinds(list.canvases[0]), "Q1 M2 Q1 ");
  EXPECT_EQ(list.worldMeshes[static_cast<size_t>(RenderQueue::Actors)].size(), 1u);
  // Outlines are as wide in canvas units on a 160-times preview as in the world.
  const float canvasOutline = list.canvases[0].meshes[0].outlineWorld;
  const float worldOutline = list.worldMeshes[static_cast<size_t>(RenderQueue::Actors)][0].outlineWorld;
  EXPECT_NEAR(canvasOutline, worldOutline, 1e-6f);
}

// What an object draws is listed as it is switched on and off: a component switched on again
// draws at its place among its object's components, not after the others.
// A shadow shrinks as its object rises off the ground, and an object sunk well below it casts none.
TEST_F(RenderListTest, AShadowShrinksAsItsObjectRisesAndIsGoneBelowTheGround) {
  Object& o = scene.CreateObject("Jumper");
  o.Add<BlobShadow>().groundHeight = -2.0f;
  std::vector<float> widths;
  for (float y : {-2.0f, -1.0f, -5.0f}) {
    o.SetLocalPosition({0, y, 0});
    const RenderList list = Collect();
    widths.push_back(list.shadows.empty() ? 0.0f : list.shadows[0].corners[2].x - list.shadows[0].corners[0].x);
  }
  EXPECT_GT(widths[0], widths[1]) << "smaller once risen";
  EXPECT_GT(widths[1], 0.0f);
  EXPECT_EQ(widths[2], 0.0f) << "none below the ground";
}

TEST_F(RenderListTest, SwitchingDrawnComponentsKeepsTheirOrderOnTheObject) {
  Image& card = AddImage(*canvasObject, "Card");
  MeshRenderer& model = card.GetObject().Add<MeshRenderer>(box);
  EXPECT_EQ(RunKinds(Collect().canvases[0]), "Q1 M1 ");
  card.SetEnabled(false);
  EXPECT_EQ(RunKinds(Collect().canvases[0]), "M1 ");
  card.SetEnabled(true);
  EXPECT_EQ(RunKinds(Collect().canvases[0]), "Q1 M1 ");
  card.GetObject().SetActive(false);
  card.GetObject().SetActive(true);
  EXPECT_EQ(RunKinds(Collect().canvases[0]), "Q1 M1 ");
  card.GetObject().RemoveComponent(model);
  scene.RunFrame();
  EXPECT_EQ(RunKinds(Collect().canvases[0]), "Q1 ");
}

TEST_F(RenderListTest, ModelsFarInFrontOfTheCanvasAreNotClipped) {
  camera->SetShake({0.5f, 0.25f, 0});
  canvasObject->Get<Canvas>()->Layout();
  const RenderList list = Collect();
  for (float localZ : {-1400.0f, 0.0f, 600.0f}) {
    const glm::vec3 world = canvasObject->TransformPoint({667, -375, localZ});
    const glm::vec4 clip = list.canvasViewProjection * glm::vec4(world, 1.0f);
    SCOPED_TRACE(localZ);
    EXPECT_LT(std::abs(clip.z / clip.w), 1.0f);
    // The canvas is drawn from the rest position: its corner lands on the screen's corner.
    EXPECT_NEAR(clip.x / clip.w, 1.0f, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w, -1.0f, 1e-4f);
  }
  // The world moves with the shake.
  const glm::vec4 origin = list.worldViewProjection * glm::vec4(0, 0, 0, 1);
  EXPECT_LT(origin.x, -0.01f);
}

// A clip covers its subtree only, nested clips narrow it, and the runs on either side stay whole.
TEST_F(RenderListTest, RunsUnderAClipCarryItsScreenRectangle) {
  AddImage(*canvasObject, "Before");
  Object& clip = AddImage(*canvasObject, "Clip").GetObject();
  clip.Get<Widget>()->SetPlace(Widget::At({0.5f, 0.5f}, {100, 50}, {200, 100}));
  clip.Add<ClipRect>();
  Object& inner = AddImage(clip, "Inner").GetObject();
  inner.Get<Widget>()->SetPlace(Widget::At({0.5f, 0.5f}, {100, 0}, {100, 300}));
  inner.Add<ClipRect>();
  AddModel(inner, "Model");
  AddImage(*canvasObject, "After");

  const RenderList list = Collect();
  const CanvasPass& pass = list.canvases.at(0);
  ASSERT_EQ(RunKinds(pass), "Q1 Q1 Q1 M1 Q1 ");
  EXPECT_FALSE(pass.runs[0].clip);
  EXPECT_FALSE(pass.runs[4].clip);
  // 1334 x 750 units across the screen: the clip spans 0..200 by 0..100 units right of and above centre.
  ASSERT_TRUE(pass.runs[1].clip);
  const ClipBox outer = *pass.runs[1].clip;
  EXPECT_NEAR(outer.min.x, 0.0f, 1e-4f);
  EXPECT_NEAR(outer.max.x, 200.0f / 667.0f, 1e-4f);
  EXPECT_NEAR(outer.min.y, 0.0f, 1e-4f);
  EXPECT_NEAR(outer.max.y, 100.0f / 375.0f, 1e-4f);
  // The inner one (150..250 by -150..150 units round the outer's centre) keeps to the outer.
  for (size_t run : {2u, 3u}) {
    ASSERT_TRUE(pass.runs[run].clip);
    const ClipBox inside = *pass.runs[run].clip;
    EXPECT_NEAR(inside.min.x, 150.0f / 667.0f, 1e-4f);
    EXPECT_NEAR(inside.max.x, outer.max.x, 1e-4f);
    EXPECT_NEAR(inside.min.y, outer.min.y, 1e-4f);
    EXPECT_NEAR(inside.max.y, outer.max.y, 1e-4f);
  }
}

TEST(Scissor, ClipsLandInsideTheLetterboxedViewport) {
  struct Case {
    ClipBox clip;
    Viewport viewport;
    Scissor want;
  };
  const Case cases[] = {
      {{{-1, -1}, {1, 1}}, {0, 0, 800, 450}, {0, 0, 800, 450}},
      // Bars at the sides: the picture starts 100 pixels in.
      {{{-1, 0}, {0, 1}}, {100, 0, 800, 450}, {100, 225, 400, 225}},
      // Past the screen's edge: kept to the viewport, never into the bars.
      {{{0.5f, -3}, {4, -0.5f}}, {0, 60, 800, 400}, {600, 60, 200, 100}},
      // Narrowed to nothing by a clip around it: an empty scissor, not a flipped one.
      {{{0.5f, 0.5f}, {0.2f, 0.2f}}, {0, 0, 800, 400}, {600, 300, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScissorFor(c.clip, c.viewport), c.want);
}

TEST_F(RenderListTest, GroupAlphaMultipliesAndInvisibleImagesAreSkipped) {
  Object& popup = canvasObject->CreateChild("Popup");
  popup.Add<AlphaGroup>().alpha = 0.5f;
  AddImage(popup, "Half", glm::vec4(1, 0, 0, 1));
  AddImage(popup, "Clear", glm::vec4(1, 1, 1, 0));
  const RenderList list = Collect();
  ASSERT_EQ(list.canvases[0].quads.size(), 1u);
  const glm::vec4 c = list.canvases[0].quads[0].color;  // premultiplied
  EXPECT_FLOAT_EQ(c.a, 0.5f);
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.g, 0.0f);
}

TEST_F(RenderListTest, ModelsScaledToNothingAreLeftOut) {
  Object& world = scene.CreateObject("World");
  AddModel(world, "Shown");
  AddModel(world, "Flat").GetObject().SetLocalScale({1, 1, 0});  // still covers pixels face on
  AddModel(world, "Nothing").GetObject().SetLocalScale(0.0f);
  Object& shrunk = world.CreateChild("Shrunk");
  shrunk.SetLocalScale(0.0f);
  AddModel(shrunk, "Inside");
  const RenderList list = Collect();
  EXPECT_EQ(list.worldMeshes[static_cast<size_t>(RenderQueue::Actors)].size(), 2u);
}

TEST_F(RenderListTest, SlicedImagesKeepTheirBorders) {
  auto texture = std::make_shared<Texture>(Pixels{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)});
  Sprite sprite = Sprite::Whole(texture);
  sprite.border = glm::vec4(16);
  Image image(sprite);
  image.fill = Image::Fill::Sliced;
  std::vector<QuadItem> quads;
  AppendImageQuads(image, {{0, 0}, {300, 100}}, glm::mat4(1), 1.0f, quads);
  ASSERT_EQ(quads.size(), 9u);
  // Bottom left corner piece: 16 x 16 units, reading the texture's bottom left 16 pixels.
  EXPECT_FLOAT_EQ(quads[0].corners[2].x, 16.0f);
  EXPECT_FLOAT_EQ(quads[0].corners[2].y, 16.0f);
  EXPECT_FLOAT_EQ(quads[0].uv[0].y, 1.0f);
  EXPECT_FLOAT_EQ(quads[0].uv[1].y, 0.75f);
  // Too small for its borders: they shrink evenly instead of folding over.
  quads.clear();
  AppendImageQuads(image, {{0, 0}, {16, 100}}, glm::mat4(1), 1.0f, quads);
  for (const QuadItem& q : quads) EXPECT_LE(q.corners[0].x, q.corners[2].x);
  EXPECT_FLOAT_EQ(quads[0].corners[2].x, 8.0f);
}

TEST(Texture, PngRoundTripAndClearErrors) {
  Pixels p{3, 2, {}};
  for (int i = 0; i < 6; ++i) p.rgba.insert(p.rgba.end(), {static_cast<uint8_t>(i * 40), 7, 200, 255});
  const std::string path = testing::TempDir() + "roundtrip.png";
  ASSERT_TRUE(WritePng(path, p));
  std::string bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    std::fclose(f);
  }
  const auto back = DecodeImage(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->rgba, p.rgba);  // rows stay top to bottom

  std::string error;
  EXPECT_FALSE(DecodeImage("not a picture", &error).has_value());
  EXPECT_NE(error.find("image not decoded"), std::string::npos);
  EXPECT_FALSE(WritePng(path, Pixels{}, &error));
}

TEST_F(RenderListTest, ASteadyFrameCollectsWithoutAllocating) {
  for (int i = 0; i < 20; ++i) AddImage(*canvasObject, "Icon");
  AddModel(*canvasObject, "Preview");
  AddImage(*canvasObject, "Badge");
  for (int i = 0; i < 20; ++i) AddModel(scene.Root(), "Prop");
  // World sprites sort back to front; the two at one depth keep the order they were met in.
  for (const auto& [z, red] : {std::pair{2.0f, 0.1f}, {5.0f, 0.2f}, {1.0f, 0.3f}, {5.0f, 0.4f}}) {
    Object& o = scene.CreateObject("Spark");
    o.SetLocalPosition({0, 0, z});
    o.Add<SpriteRenderer>().color = glm::vec4(red, 0, 0, 1);
  }
  RenderList list;
  CollectRenderList(scene, screen.Aspect(), list);  // the vectors grow once
  const uint64_t before = testsupport::AllocationCount();
  CollectRenderList(scene, screen.Aspect(), list);
  EXPECT_EQ(testsupport::AllocationCount(), before);
  EXPECT_EQ(RunKinds(list.canvases[0]), "Q20 M1 Q1 ");
  std::vector<float> reds;
  for (const QuadItem& q : list.worldSprites) reds.push_back(q.color.r);
  EXPECT_EQ(reds, (std::vector<float>{0.2f, 0.4f, 0.1f, 0.3f}));
}

// A shadow shrinks and fades as its caster rises, is at its fullest on the ground and a little
// below it, and is gone for a caster sunk far below, never growing past its own size.
TEST_F(RenderListTest, ShadowsShrinkAsTheirCasterRisesAndNeverGrow) {
  struct Row {
    float height;
    size_t shadows;
    float alpha;  // premultiplied white times the shadow's alpha
  };
  const Row rows[] = {{0.0f, 1, 1.0f}, {1.25f, 1, 0.5f}, {10.0f, 1, 0.45f}, {-0.5f, 1, 1.0f}, {-999999.0f, 0, 0.0f}};
  for (const Row& r : rows) {
    Object& caster = scene.CreateObject("Caster");
    caster.SetLocalPosition({0, r.height, 0});
    caster.Add<BlobShadow>().alpha = 1.0f;
    const RenderList list = Collect();
    ASSERT_EQ(list.shadows.size(), r.shadows) << r.height;
    if (r.shadows) EXPECT_NEAR(list.shadows[0].color.a, r.alpha, 1e-4f) << r.height;
    scene.DestroyImmediate(caster);
  }
}
