// The stamp buttons as laid out on 4:3, 16:9 and 21:9: every one a finger wide and on the screen,
// none over another, over the super button in either of its places or over the result's buttons.
#include <gtest/gtest.h>

#include <vector>

#include "MainSceneRun.h"
#include "engine/render/ui/Widget.h"
#include "engine/ui/Button.h"
#include "game/app/layers/CLayerController.h"
#include "game/screens/CInGameUILayer.h"
#include "game/screens/CSendMessage.h"

namespace {

using Id = game::CLayerController::LAYER_ID;
using game::CSendMessage;

constexpr float kSmallestTap = 72.0f;  // canvas units

// Two opposite corners go through world space into the canvas's units, so widgets with different
// parents can be compared. The corners are sorted again because a transform that mirrors the
// widget would swap them. Two corners bound the widget only while it is not rotated.
engine::CanvasRect RectOf(const engine::Object& o, const engine::Canvas& canvas) {
  const engine::CanvasRect local = o.Get<engine::Widget>()->LocalRect();
  const glm::vec2 low = canvas.WorldToCanvas(o.TransformPoint(glm::vec3(local.min, 0.0f)));
  const glm::vec2 high = canvas.WorldToCanvas(o.TransformPoint(glm::vec3(local.max, 0.0f)));
  return {glm::min(low, high), glm::max(low, high)};
}

// The comparisons are strict, so rectangles that only share an edge do not meet: x spans 0..72 and
// 72..144 fail on 72 < 72.
bool Meet(const engine::CanvasRect& a, const engine::CanvasRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class QuickMessageLayoutTest : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(QuickMessageLayoutTest, StampsAreFingerWideOnTheScreenAndClearOfTheOtherButtons) {
  testsupport::MainSceneRun run({}, GetParam());
  auto* layers = game::CLayerController::instance();
  ASSERT_NE(layers, nullptr);
  auto* messages = layers->GetLayer<CSendMessage>(Id::SEND_MSG);
  auto* display = layers->GetLayer<game::CInGameUILayer>(Id::INGAME);
  ASSERT_TRUE(messages && display && display->m_view);
  engine::Canvas& canvas = *game::CGameManager::instance->m_mainCanvas;

  // What the stamps must keep clear of: the super button's places and the result's buttons.
  layers->GetLayer(Id::RESULT)->Open();
  display->Open();
  // Both places are switched on together, so one pass over the stamps checks them against either
  // setting.
  for (const auto& spot : display->m_view->m_superBtnArr) spot->SetActive(true);
  run.scene.RunFrames(2);
  std::vector<std::pair<std::string, engine::CanvasRect>> others;
  for (const auto& spot : display->m_view->m_superBtnArr) {
    // The super button is measured on the canvas that holds it, which need not be the main one.
    // Its rectangle is later compared with the stamps' as it is, so both canvases must use the
    // same units.
    const engine::Canvas* own = spot->GetInChildren<engine::Button>(true)->GetCanvas();
    ASSERT_NE(own, nullptr);
    const_cast<engine::Canvas*>(own)->Layout();
    others.emplace_back(spot->Name(), RectOf(*spot, *own));
  }
  engine::Object& result = layers->GetLayer(Id::RESULT)->GetObject();
  // Nothing is drawn in this run, so the layout is asked for before positions are read.
  canvas.Layout();
  for (const char* name : {"Buttons/Home", "Buttons/Retry"}) others.emplace_back(name, RectOf(run.Find(result, name), canvas));

  const engine::CanvasRect full = canvas.FullRect();
  for (CSendMessage::Buttons group : {CSendMessage::Buttons::START, CSendMessage::Buttons::WIN, CSendMessage::Buttons::LOSE}) {
    messages->ChangeButtons(group);
    // Opened with false, the stamps lie over the result and the match display instead of replacing
    // them.
    layers->Open(Id::SEND_MSG, false);
    run.scene.RunFrames(30);  // the fan settles
    canvas.Layout();
    std::vector<engine::Button*> buttons;
    messages->GetObject().GetAllInChildren(buttons);
    std::vector<engine::CanvasRect> placed;
    for (const engine::Button* b : buttons) {
      const engine::Object& o = b->GetObject();
      SCOPED_TRACE(o.Name());
      const engine::CanvasRect r = RectOf(o, canvas);
      EXPECT_GE(r.Size().x, kSmallestTap - 0.5f);
      EXPECT_GE(r.Size().y, kSmallestTap - 0.5f);
      EXPECT_GE(r.min.x, full.min.x);
      EXPECT_LE(r.max.x, full.max.x);
      EXPECT_GE(r.min.y, full.min.y);
      EXPECT_LE(r.max.y, full.max.y);
      for (const auto& [name, other] : others) EXPECT_FALSE(Meet(r, other)) << "over " << name;
      // Each stamp is held against those placed before it, so every pair is compared once: five
      // buttons give 0+1+2+3+4 = 10 comparisons.
      for (const engine::CanvasRect& before : placed) EXPECT_FALSE(Meet(r, before)) << "over another stamp";
      placed.push_back(r);
    }
    // Without this count, an empty button list would pass every check above.
    EXPECT_EQ(placed.size(), 5u) << "four stamps and the centre button";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, QuickMessageLayoutTest,
                         ::testing::Values(glm::ivec2{1024, 768}, glm::ivec2{1334, 750}, glm::ivec2{1600, 686}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& shape) {
                           // Test names may hold only letters, digits and underscores, hence names
                           // such as 1024x768.
                           return std::to_string(shape.param.x) + "x" + std::to_string(shape.param.y);
                         });

}  // namespace
