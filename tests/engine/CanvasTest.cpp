#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Widget.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

void ExpectVec(glm::vec2 actual, glm::vec2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class CanvasTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene.SetService<Screen>(&screen);
    Object& cam = scene.CreateObject("Camera");
    cam.SetLocalPosition({3, -1, -30});
    camera = &cam.Add<Camera>();
    canvas = &scene.CreateObject("Canvas").Add<Canvas>();
  }

  Widget& AddWidget(Object& parent, const Widget::Place& place) { return parent.CreateChild("W").Add<Widget>(place); }

  Screen screen;
  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace

TEST(CanvasFit, MatchesTheReferenceByWidthHeightOrBetween) {
  struct Case {
    glm::ivec2 screen;
    float match;
    glm::vec2 size;
  };
  const Case cases[] = {
      {{1334, 750}, 1.0f, {1334, 750}},  {{2668, 1500}, 0.5f, {1334, 750}},  // 16:9 at any scale
      {{1024, 768}, 1.0f, {1000, 750}},  {{1024, 768}, 0.0f, {1334, 1000.5f}},
      {{2400, 1080}, 1.0f, {1666.7f, 750}},  // wider than the reference: more canvas to the sides
      {{1000, 1000}, 0.5f, {1000.3f, 1000.3f}},  // the geometric mean of the two scales
  };
  for (const Case& c : cases) {
    Screen s;
    s.size = c.screen;
    const CanvasFit fit = CanvasFit::For(Canvas::kReferenceSize, c.match, s);
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    ExpectVec(fit.size, c.size, 0.5f);
    EXPECT_NEAR(fit.screenPerUnit * fit.size.x, static_cast<float>(c.screen.x), 0.01f);
  }
}

TEST_F(CanvasTest, FillsTheViewAtTheCameraRestPositionWithoutShake) {
  camera->SetShake({0.4f, 0.3f, 0});
  canvas->Layout();
  // Half-height 5 over 750 units: 75 canvas units a world unit, centred on the camera.
  EXPECT_NEAR(1.0f / canvas->WorldPerUnit(), 75.0f, 1e-3f);
  const glm::vec3 centre = canvas->GetObject().Position();
  EXPECT_NEAR(centre.x, 3.0f, 1e-5f);
  EXPECT_NEAR(centre.y, -1.0f, 1e-5f);
  ExpectVec(canvas->WorldToCanvas({3 + 8.89f, -1, 0}), {666.75f, 0});
  const glm::vec3 world = canvas->CanvasToWorld({-667, 375});
  ExpectVec(canvas->WorldToCanvas(world), {-667, 375});
  // Screen pixels (top left origin) to canvas units (centre origin, y up) and back.
  ExpectVec(canvas->ScreenToCanvas({0, 0}), {-667, 375});
  ExpectVec(canvas->ScreenToCanvas({1334, 750}), {667, -375});
  ExpectVec(canvas->CanvasToScreen({100, 50}), {767, 325});
}

TEST_F(CanvasTest, AnchorsPlaceCornerWidgetsAndKeepThemClearOfTheNotch) {
  screen.size = {2400, 1080};
  screen.safeInsets = {96, 0, 48, 0};  // a notch on the left, a rounded corner on the right
  Widget::Place corner = Widget::At({0, 1}, {20, -10}, {100, 60});
  corner.safeArea = true;
  Widget& safe = AddWidget(canvas->GetObject(), corner);
  corner.safeArea = false;
  Widget& plain = AddWidget(canvas->GetObject(), corner);
  Widget::Place right = Widget::At({1, 0}, {-20, 10}, {100, 60});
  right.safeArea = true;
  Widget& rightSafe = AddWidget(canvas->GetObject(), right);
  Widget& fill = AddWidget(canvas->GetObject(), Widget::Fill());
  canvas->Layout();

  const glm::vec2 size = canvas->Fit().size;  // 1666.7 x 750
  const float inset = 96.0f * 750.0f / 1080.0f;
  ExpectVec(glm::vec2(plain.GetObject().LocalPosition()), {-size.x / 2 + 20, size.y / 2 - 10});
  ExpectVec(glm::vec2(safe.GetObject().LocalPosition()), {-size.x / 2 + inset + 20, size.y / 2 - 10});
  ExpectVec(glm::vec2(rightSafe.GetObject().LocalPosition()), {size.x / 2 - 48.0f * 750.0f / 1080.0f - 20, -size.y / 2 + 10});
  ExpectVec(fill.Size(), size);
  ExpectVec(plain.LocalRect().min, {0, -60});  // pivot at the top left corner
}

TEST_F(CanvasTest, ChildrenLayOutInTheirParentAndMovedWidgetsStayPut) {
  Widget& panel = AddWidget(canvas->GetObject(), Widget::At({0.5f, 0.5f}, {100, 0}, {400, 200}));
  Widget::Place bar = Widget::Fill();
  bar.anchorMax = {0.25f, 1.0f};  // a gauge filled to a quarter
  Widget& fill = AddWidget(panel.GetObject(), bar);
  canvas->Layout();
  ExpectVec(fill.Size(), {100, 200});
  ExpectVec(glm::vec2(fill.GetObject().LocalPosition()), {-150, 0});  // around the panel's centre pivot

  // A tween moved the panel: the next layout leaves it, until its place is changed.
  panel.GetObject().SetLocalPosition({0, 300, 0});
  canvas->Layout();
  EXPECT_FLOAT_EQ(panel.GetObject().LocalPosition().y, 300.0f);
  panel.SetOffset({50, 0});
  canvas->Layout();
  ExpectVec(glm::vec2(panel.GetObject().LocalPosition()), {50, 0});
}
