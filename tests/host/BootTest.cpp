// The boot display: its wait, its gauge, and the main scene it hands over to.
#include <gtest/gtest.h>

#include "content/scenes/SceneCatalog.h"
#include "engine/ui/Panel.h"
#include "game/app/CLauncherScript.h"
#include "game/app/LoadingScene.h"
#include "game/app/layers/CLayerController.h"
#include "MainSceneRun.h"

namespace {

using game::LoadingScene;
using game::StagedLoad;

// A load that is done at once still waits its tenth of a second, and the gauge is full before
// the game takes over; without a display, a gauge or a touch catcher it runs all the same.
TEST(BootTest, ALoadDoneAtOnceWaitsATenthAndFillsTheGaugeBeforeTakingOver) {
  for (bool withParts : {true, false}) {
    SCOPED_TRACE(withParts ? "with its parts" : "bare");
    engine::Scene scene{1};
    engine::Panel screen = engine::Panel::Screen(scene, "Boot");
    auto& boot = screen.GetObject().Add<LoadingScene>();
    engine::Gauge* gauge = nullptr;
    if (withParts) {
      gauge = &screen.Gauge("Gauge", {}).widget;
      boot.gage = *gauge;
      boot.eventSyste = screen.Blocker("Catcher")->GetObject();
      boot.loadingSetPref = screen.Group("Display", {}).GetObject();
      boot.m_loadingText = screen.Text("Label", "", {}).widget.GetObject();
    }
    int activations = 0;
    float gaugeAtActivation = -1.0f;
    std::string asked;
    boot.m_startLoad = [&](const std::string& name) {
      asked = name;
      return StagedLoad({}, [&] {
        ++activations;
        gaugeAtActivation = gauge ? gauge->Value() : 1.0f;
      });
    };
    scene.RunFrames(5);  // 0.083 s
    EXPECT_EQ(activations, 0);
    if (withParts) EXPECT_TRUE(boot.eventSyste->ActiveSelf()) << "no touch gets through during the load";
    scene.RunFrames(3);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(asked, LoadingScene::kMainScene);
    EXPECT_FLOAT_EQ(gaugeAtActivation, 1.0f);
    if (withParts) EXPECT_FALSE(boot.eventSyste->ActiveSelf());
  }
}

// The gauge climbs a step a frame and stops short of full until the scene is let in.
TEST(BootTest, TheGaugeFollowsTheStepsUpToNineTenths) {
  engine::Scene scene{1};
  engine::Panel screen = engine::Panel::Screen(scene, "Boot");
  auto& boot = screen.GetObject().Add<LoadingScene>();
  engine::Gauge& gauge = screen.Gauge("Gauge", {}).widget;
  boot.gage = gauge;
  bool active = false;
  boot.m_startLoad = [&](const std::string&) {
    return StagedLoad({[] {}, [] {}, [] {}}, [&] { active = true; });
  };
  // The values the gauge shows, frame by frame, until the scene is let in.
  std::vector<float> seen;
  for (int i = 0; i < 30 && !active; ++i) {
    scene.RunFrame();
    if (!active && (seen.empty() || seen.back() != gauge.Value())) seen.push_back(gauge.Value());
  }
  EXPECT_TRUE(active);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 0.0f, 1e-5f);
  EXPECT_NEAR(seen[1], 0.3f, 1e-5f);
  EXPECT_NEAR(seen[2], 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(gauge.Value(), 1.0f);
}

// The boot scene ends on the title of the main scene, and its own display is gone.
TEST(BootTest, TheBootSceneHandsOverToTheTitle) {
  testsupport::MainSceneRun run(testsupport::SavedState{}, {1334, 750}, "boot");
  engine::Scene& scene = run.scene;
  EXPECT_NE(scene.Find("BootCanvas"), nullptr) << "still loading after its first frames";
  scene.RunFrames(20);
  EXPECT_EQ(scene.Find("BootCanvas"), nullptr);
  EXPECT_EQ(scene.Find("BootCamera"), nullptr);
  game::CLayerController* layers = game::CLayerController::instance();
  ASSERT_NE(layers, nullptr);
  EXPECT_TRUE(layers->IsOpen(game::CLayerController::LAYER_ID::OPENING));
}

}  // namespace
