// The waiting room's layout on the screen shapes players have: each card it shows stays on the
// screen, clear of the others, and holds its own parts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/ui/Widget.h"
#include "game/app/layers/CLayerController.h"
#include "game/screens/CPlayerWaitingLayer.h"
#include "MainSceneRun.h"

namespace {

using Id = game::CLayerController::LAYER_ID;

constexpr int kSettleFrames = 60;
// The match scene's canvas keeps the screen's height, so a 4:3 screen makes it narrower than the
// main scene's.
constexpr const char* kMatch = "match";
constexpr float kSlack = 0.5f;  // canvas units lost to rounding

// The cards the layer lays out side by side; the debug tools stay hidden in play.
const std::vector<std::string> kCards = {"BackButton",      "Ribbon",      "CountCard",    "Scoreboard",
                                         "CreatorControls", "RuleButtons", "Question2vs2", "Banner2vs2"};

// A moment of the room, as its look scene shows it, on one screen shape.
struct Moment {
  const char* look;
  glm::ivec2 size;
};
void PrintTo(const Moment& m, std::ostream* os) { *os << m.look << " at " << m.size.x << "x" << m.size.y; }

class WaitingLookTest : public ::testing::TestWithParam<Moment>, protected testsupport::DeviceUnderTest {
 protected:
  engine::Object& Show(const char* look, glm::ivec2 size) {
    Prepare(size);
    EXPECT_TRUE(content::BuildScene(look, scene));
    scene.RunFrames(kSettleFrames);
    if (std::string(look) == kMatch) ShowCreatorsRoom();
    game::CGameManager::instance->m_mainCanvas->Layout();
    return game::CLayerController::instance()->GetLayer(Id::PLAYER_WAITING)->GetObject();
  }

  // The match's own waiting room, turned into a friend room as its creator sees it, rules open.
  void ShowCreatorsRoom() {
    game::CPlayerWaitingLayer* waiting = game::CPlayerWaitingLayer::Of();
    ASSERT_NE(waiting, nullptr);
    waiting->SetFrindBtlMsg("arrowclub", "here");
    waiting->SetFriendRoomMasterObj(true);
    waiting->SetFrindBtlStartBtn(true);
    waiting->ShowFriendBtlRankingText(false);
    waiting->OnClickOtameshiBtn();
    scene.RunFrames(2);
  }

  // A widget's rectangle in the canvas's units (the turning mark's unturned rectangle).
  static engine::CanvasRect RectOf(const engine::Object& o) {
    const engine::Canvas& canvas = *game::CGameManager::instance->m_mainCanvas;
    const engine::CanvasRect local = o.Get<engine::Widget>()->LocalRect();
    const glm::vec2 a = canvas.WorldToCanvas(glm::vec3(o.WorldMatrix() * glm::vec4(local.min, 0, 1)));
    const glm::vec2 b = canvas.WorldToCanvas(glm::vec3(o.WorldMatrix() * glm::vec4(local.max, 0, 1)));
    return {glm::min(a, b), glm::max(a, b)};
  }
  static bool Inside(const engine::CanvasRect& in, const engine::CanvasRect& r) {
    return r.min.x >= in.min.x - kSlack && r.min.y >= in.min.y - kSlack && r.max.x <= in.max.x + kSlack &&
           r.max.y <= in.max.y + kSlack;
  }
  static bool Apart(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    return a.max.x <= b.min.x + kSlack || b.max.x <= a.min.x + kSlack || a.max.y <= b.min.y + kSlack ||
           b.max.y <= a.min.y + kSlack;
  }
};

TEST_P(WaitingLookTest, EveryCardShownStaysOnScreenClearOfTheOthersAndHoldsItsParts) {
  engine::Object& layer = Show(GetParam().look, GetParam().size);
  const engine::CanvasRect screen = RectOf(layer);
  std::vector<std::pair<std::string, engine::CanvasRect>> shown;
  for (const std::string& name : kCards) {
    engine::Object* card = layer.Find(name);
    ASSERT_NE(card, nullptr) << name;
    if (!card->ActiveSelf()) continue;
    const engine::CanvasRect rect = RectOf(*card);
    EXPECT_TRUE(Inside(screen, rect)) << name << " leaves the screen";
    for (const auto& [other, otherRect] : shown) EXPECT_TRUE(Apart(rect, otherRect)) << name << " overlaps " << other;
    shown.emplace_back(name, rect);
    for (size_t i = 0; i < card->ChildCount(); ++i) {
      const engine::Object& part = card->Child(i);
      if (part.ActiveSelf() && part.Get<engine::Widget>())
        EXPECT_TRUE(Inside(rect, RectOf(part))) << part.Name() << " sticks out of " << name;
    }
  }
  EXPECT_GE(shown.size(), 4u) << "the room shows its heading, the way back, the count and one more";
}

INSTANTIATE_TEST_SUITE_P(Moments, WaitingLookTest,
                         ::testing::Values(Moment{"waiting:2vs2", {844, 390}}, Moment{"waiting:2vs2", {1024, 768}},
                                           Moment{"waiting:2vs2", {1600, 686}}, Moment{"waiting:rules", {844, 390}},
                                           Moment{"waiting:rules", {1334, 750}}, Moment{"waiting:rules", {1024, 768}},
                                           Moment{"waiting:rules", {1600, 686}}, Moment{kMatch, {1024, 768}},
                                           Moment{kMatch, {844, 390}}),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                           std::string name = std::string(info.param.look) + "_" + std::to_string(info.param.size.x) + "x" +
                                              std::to_string(info.param.size.y);
                           for (char& ch : name)
                             if (ch == ':') ch = '_';
                           return name;
                         });

}  // namespace
