// Gathering text for drawing: labels among the canvas's widgets, and text in the world.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/host/FolderFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderInk.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/mesh/MeshKit.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/render/ui/Widget.h"
#include "engine/text/TextService.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TextDrawTest : public testsupport::EngineTest {
 protected:
  static void SetUpTestSuite() {
    FolderFiles files(ARROWFALL_ASSET_DIR, ".");
    text_ = TextService::Load(files);
  }
  static void TearDownTestSuite() { text_.reset(); }

  void SetUp() override {
    EngineTest::SetUp();
    scene.SetService<Screen>(&screen);
    scene.SetService<TextService>(text_.get());
    Object& cam = scene.CreateObject("Camera");
    cam.SetLocalPosition({0, 0, -30});
    cam.Add<Camera>();
    canvas = &scene.CreateObject("Canvas");
    canvas->Add<Canvas>();
  }

  Image& AddImage(Object& parent, const char* name) {
    Object& o = parent.CreateChild(name);
    o.Add<Widget>(Widget::At({0.5f, 0.5f}, {0, 0}, {200, 80}));
    return o.Add<Image>(Sprite{}, glm::vec4(1));
  }
  Label& AddLabel(Object& parent, const char* text, TextStyle style = {}) {
    Object& o = parent.CreateChild("Label");
    o.Add<Widget>(Widget::At({0.5f, 0.5f}, {0, 0}, {200, 80}));
    style.outlineWidth = 3;
    return o.Add<Label>(text, style);
  }
  RenderList Collect() {
    RenderList list;
    CollectRenderList(scene, screen.Aspect(), list);
    return list;
  }

  static std::string RunKinds(const CanvasPass& pass) {
    std::string kinds;
    for (const auto& run : pass.runs)
      kinds += std::string(run.kind == CanvasPass::Kind::Meshes ? "M" : run.kind == CanvasPass::Kind::Glyphs ? "G" : "Q") +
               std::to_string(run.count) + " ";
    return kinds;
  }

  Screen screen;
  Object* canvas = nullptr;
  MeshPtr box = MeshBuilder().Add(mesh::Box({1, 1, 1}, glm::vec4(1))).Build();

 private:
  static inline std::unique_ptr<TextService> text_;
};

// A label on a button draws over it; a model and a badge after it draw over the label. Labels
// in a row share one run, so they can share a draw.
TEST_F(TextDrawTest, LabelsKeepHierarchyOrderAmongImagesAndModels) {
  Image& button = AddImage(*canvas, "Button");
  AddLabel(button.GetObject(), "OK");
  AddLabel(button.GetObject(), "GO");
  button.GetObject().CreateChild("Model").Add<MeshRenderer>(box);
  AddImage(*canvas, "Badge");

  const RenderList list = Collect();
  ASSERT_EQ(list.canvases.size(), 1u);
  EXPECT_EQ(RunKinds(list.canvases[0]), "Q1 G4 M1 Q1 ");
  EXPECT_NE(list.atlas, nullptr);
  for (const GlyphItem& g : list.canvases[0].glyphs) EXPECT_GT(g.outlineEm, 0.0f);
}

TEST_F(TextDrawTest, AlphaGroupFadesFillAndOutline) {
  Object& popup = canvas->CreateChild("Popup");
  popup.Add<AlphaGroup>().alpha = 0.5f;
  TextStyle style;
  style.colour = {1, 0, 0, 1};
  AddLabel(popup, "A", style);
  const RenderList list = Collect();
  ASSERT_EQ(list.canvases[0].glyphs.size(), 1u);
  const GlyphItem& g = list.canvases[0].glyphs[0];  // premultiplied
  EXPECT_FLOAT_EQ(g.color.a, 0.5f);
  EXPECT_FLOAT_EQ(g.color.r, 0.5f);
  EXPECT_FLOAT_EQ(g.outlineColor.a, 0.5f);

  popup.Get<AlphaGroup>()->alpha = 0;
  EXPECT_TRUE(Collect().canvases[0].glyphs.empty());
}

// The engine names no colour of the game's: lines and shadows take the scene's ink, and a style's
// own outline colour wins over it.
TEST_F(TextDrawTest, TheScenesInkDrawsOutlinesAndShadowsThatNameNoColour) {
  AddLabel(*canvas, "A");
  TextStyle own;
  own.outlineColour = glm::vec4(0, 1, 0, 1);
  AddLabel(*canvas, "B", own);
  scene.CreateObject("Caster").Add<BlobShadow>();

  const RenderList neutral = Collect();
  EXPECT_EQ(neutral.ink, kNeutralInk);
  ASSERT_EQ(neutral.canvases[0].glyphs.size(), 2u);
  EXPECT_EQ(neutral.canvases[0].glyphs[0].outlineColor, kNeutralInk);

  RenderInk ink{.lines = {0.2f, 0.4f, 0.6f, 1.0f}, .shadow = {0.5f, 0.0f, 0.0f}};
  scene.SetService<RenderInk>(&ink);
  const RenderList inked = Collect();
  EXPECT_EQ(inked.ink, ink.lines) << "mesh outlines";
  EXPECT_EQ(inked.canvases[0].glyphs[0].outlineColor, ink.lines);
  EXPECT_EQ(inked.canvases[0].glyphs[1].outlineColor, *own.outlineColour);
  ASSERT_EQ(inked.shadows.size(), 1u);
  EXPECT_NE(inked.shadows[0].texture, neutral.shadows[0].texture) << "the shadow's shade is in its texels";
  EXPECT_EQ(Collect().shadows[0].texture, inked.shadows[0].texture) << "one texture per shade";
}

// World text sits at its object, flat to the camera however the object turns, scaled with it;
// farther labels go down first.
TEST_F(TextDrawTest, WorldTextFacesTheCameraAtItsObject) {
  Object& parent = scene.CreateObject("Arena");
  parent.SetLocalScale(2.0f);
  Object& near = parent.CreateChild("Near");
  near.SetLocalPosition({1, 2, -1});
  near.SetLocalEuler({0, 90, 0});
  TextStyle style;
  style.size = 0.5f;
  WorldLabel& label = near.Add<WorldLabel>("8", style);
  Object& far = scene.CreateObject("Far");
  far.SetLocalPosition({0, 0, 5});
  far.Add<WorldLabel>("7", style);

  const RenderList list = Collect();
  ASSERT_EQ(list.worldGlyphs.size(), 2u);
  EXPECT_FLOAT_EQ(list.worldGlyphs[0].corners[0].z, 5.0f) << "the farther label first";
  const GlyphItem& g = list.worldGlyphs[1];
  const GlyphQuad& q = label.Block()->Quads()[0];
  for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(g.corners[c].z, -2.0f);
  // Block units to world: the object's place plus twice the layout.
  EXPECT_NEAR(g.corners[0].x, 2.0f + 2.0f * q.min.x, 1e-5f);
  EXPECT_NEAR(g.corners[2].y, 4.0f + 2.0f * q.max.y, 1e-5f);
}

TEST_F(TextDrawTest, WithoutFontsLabelsDrawNothing) {
  scene.SetService<TextService>(nullptr);
  AddLabel(*canvas, "blank");
  scene.CreateObject("Plate").Add<WorldLabel>("blank");
  const RenderList list = Collect();
  EXPECT_TRUE(list.canvases[0].glyphs.empty());
  EXPECT_TRUE(list.worldGlyphs.empty());
  EXPECT_EQ(list.atlas, nullptr);
}

// Counters change every frame: once the buffers have grown, gathering them allocates nothing.
TEST_F(TextDrawTest, ASteadyFrameOfChangingLabelsDoesNotAllocate) {
  std::vector<Label*> counters;
  for (int i = 0; i < 40; ++i) counters.push_back(&AddLabel(*canvas, "0"));
  RenderList list;
  auto frame = [&](long long n) {
    for (Label* l : counters) l->SetNumber(n);
    CollectRenderList(scene, screen.Aspect(), list);
  };
  frame(1234567890);  // every digit rendered, and as long as the numbers get
  const uint64_t before = testsupport::AllocationCount();
  frame(9876543210);
  EXPECT_EQ(testsupport::AllocationCount(), before);
  EXPECT_EQ(RunKinds(list.canvases[0]), "G400 ");
}

}  // namespace
