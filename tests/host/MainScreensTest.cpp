// The main scene's screens, driven by touches through the widget events as a player would.
#include <gtest/gtest.h>

#include "content/scenes/SceneCatalog.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Widget.h"
#include "game/app/CGameManager.h"
#include "game/app/layers/CLayerController.h"
#include "game/data/SaveLoad.h"
#include "host/common/HostPaths.h"
#include "host/common/LocalDevice.h"
#include "host/common/SceneServices.h"
#include "host/headless/ManualClock.h"
#include "support/TempDir.h"

namespace {

using Id = game::CLayerController::LAYER_ID;

constexpr int kSettleFrames = 10;

// The main scene on a screen of the given size, with a data folder of its own.
class MainScreensTest : public ::testing::Test {
 protected:
  void Start(glm::ivec2 size = {1334, 750}) {
    screen.size = size;
    scene.SetService<engine::Screen>(&screen);
    services = std::make_unique<host::SceneServices>(scene, platform);
    // A player who agreed to the privacy terms before: no consent popup over the title.
    game::SaveLoad::Bind(&services->Store());
    game::SaveLoad::Save(game::SAVE_KEY::IS_AGREE_PRIVACY, true);
    ASSERT_TRUE(content::BuildScene("main", scene));
    scene.RunFrames(kSettleFrames);
    layers = game::CLayerController::instance();
    ASSERT_NE(layers, nullptr);
  }
  void TearDown() override { services.reset(); }

  engine::Object& Layer(Id id) { return layers->GetLayer(id)->GetObject(); }
  engine::Canvas& MainCanvas() { return *game::CGameManager::instance->m_mainCanvas; }

  // A tap on the centre of a widget, in the screen's pixels.
  void Tap(engine::Object& widget) {
    engine::Canvas& canvas = MainCanvas();
    canvas.Layout();
    const glm::vec2 at = canvas.CanvasToScreen(canvas.WorldToCanvas(glm::vec3(widget.WorldMatrix()[3])));
    scene.GetInput().TouchDown(0, at);
    scene.RunFrame();
    scene.GetInput().TouchUp(0, at);
    scene.RunFrame();
  }

  testsupport::TempDir data;
  engine::FolderFiles files{host::BuildResourceRoots(), data.Path().string()};
  host::ManualClock clock{{2026, 12, 29, 8, 0, 0}};
  host::LocalDevice device{engine::Language::English};
  engine::Platform platform{&clock, &files, &device};
  engine::Screen screen;
  engine::Scene scene{1};
  std::unique_ptr<host::SceneServices> services;
  game::CLayerController* layers = nullptr;
};

TEST_F(MainScreensTest, EveryScreensBackButtonLeadsToTheTitle) {
  Start();
  for (int i = 0; i < game::CLayerController::kLayerCount; ++i) {
    const Id id = static_cast<Id>(i);
    if (id == Id::OPENING) continue;
    SCOPED_TRACE(std::string(game::CLayerController::LayerName(id)));
    layers->Open(id, true);
    scene.RunFrame();
    engine::Object* back = Layer(id).Find("BackButton");
    ASSERT_NE(back, nullptr);
    Tap(*back);
    EXPECT_FALSE(layers->IsOpen(id));
    EXPECT_TRUE(layers->IsOpen(Id::OPENING));
  }
}

TEST_F(MainScreensTest, TheTitlesButtonsOpenTheirScreens) {
  Start();
  const std::pair<const char*, Id> ways[] = {
      {"Battle", Id::AVATAR}, {"Avatar", Id::AVATAR},     {"Gacha", Id::GACHA},  {"Ranking", Id::RANKING},
      {"Help", Id::TUTORIAL}, {"Gold", Id::GOLD}, {"Settings", Id::SETTING},
  };
  for (const auto& [button, screen] : ways) {
    SCOPED_TRACE(button);
    layers->Open(Id::OPENING, true);
    scene.RunFrame();
    Tap(*Layer(Id::OPENING).Find(button));
    EXPECT_TRUE(layers->IsOpen(screen));
    EXPECT_FALSE(layers->IsOpen(Id::OPENING));
  }
}

// The label keeps its place near the bottom edge whatever the screen's shape: a 4:3 screen fits
// the layout by width and is taller in canvas units, so the label goes further down.
void ExpectVersionLabel(engine::Canvas& canvas, float y) {
  canvas.Layout();
  engine::Label& label = *game::CGameManager::instance->m_clientVerText;
  EXPECT_EQ(label.Text(), "ver.200");
  EXPECT_NEAR(label.GetObject().LocalPosition().y, y, 0.01f);
  EXPECT_LT(y, canvas.FullRect().min.y * 0.9f) << "near the bottom edge";
  EXPECT_GT(y, canvas.FullRect().min.y) << "on the screen";
}

TEST_F(MainScreensTest, TheVersionLabelSitsAtTheBottomOfAWideScreen) {
  Start({1334, 750});
  ExpectVersionLabel(MainCanvas(), -366.2f);
}

TEST_F(MainScreensTest, TheVersionLabelSitsAtTheBottomOfA4By3Screen) {
  Start({1024, 768});
  // The layout is 1334 x 750, a little wider than 16:9.
  ExpectVersionLabel(MainCanvas(), -366.2f / ((1024.0f / 768.0f) / (1334.0f / 750.0f)));
}

TEST_F(MainScreensTest, TheHiddenButtonsTakeTapsThoughNothingShows) {
  Start();
  engine::Object& title = Layer(Id::OPENING);
  engine::Object& secret = game::CGameManager::instance->m_secretText->GetObject();
  ASSERT_FALSE(secret.ActiveSelf());
  for (int id : game::CGameManager::command) Tap(*title.Find("SecretButton" + std::to_string(id)));
  EXPECT_TRUE(secret.ActiveSelf()) << "the whole sequence, tapped, shows the counts";
  EXPECT_TRUE(layers->IsOpen(Id::OPENING)) << "and nothing under the patches heard the taps";
}

}  // namespace
