/*
 * Checks how the layer controller opens, closes and looks up its screens, when the home button
 * asks for a review, and which page the web view shows. Every slot of the layer table gets a
 * screen that writes its opens and closes to one log, so the order across screens can be read from
 * it. The review request and the web view are set on the controller separately, outside that
 * table.
 */
#include "game/app/layers/CLayerController.h"

#include <string>
#include <vector>

#include "engine/tween/TweenSystem.h"
#include "game/app/layers/WebPages.h"
#include "game/support/PlayerDataTest.h"

using namespace game;
using LAYER_ID = CLayerController::LAYER_ID;

namespace {

// A screen that notes its opens and closes in a shared log.
class NotingLayer : public CLayerBase {
 public:
  NotingLayer(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Open() override {
    // Noted before the base call, so that whatever the base call sets off is logged after it.
    log_.push_back(name_ + ".open");
    CLayerBase::Open();
  }
  void Close() override {
    log_.push_back(name_ + ".close");
    CLayerBase::Close();
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class LayersTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    // Each slot's index is its layer id, and the layer's name serves both as object name and as
    // log prefix. All screens start inactive, so none counts as open before a test opens it.
    for (int i = 0; i < CLayerController::kLayerCount; ++i) {
      const auto id = static_cast<LAYER_ID>(i);
      engine::Object& o = scene.CreateObject(std::string(CLayerController::LayerName(id)));
      controller.m_layers[static_cast<size_t>(i)] = &o.Add<NotingLayer>(log, std::string(CLayerController::LayerName(id)));
      o.SetActive(false);
    }
    engine::Object& review = scene.CreateObject("Review");
    controller.m_requestReviewLayer = &review.Add<CReviewRequest>();
    engine::Object& web = scene.CreateObject("WebView");
    controller.m_webViewManager = &web.Add<WebViewManager>();
    web.SetActive(false);
  }

  engine::TweenSystem tweens{scene};
  CLayerController& controller = scene.CreateObject("Layers").Add<CLayerController>();
};

TEST_F(LayersTest, OpeningWithCloseOtherClosesEveryOpenLayerTheTargetFirstInIdOrder) {
  controller.Open(LAYER_ID::GACHA, false);
  controller.Open(LAYER_ID::SEND_MSG, false);
  // Drops the two opens of the setup. GACHA is open itself, so the next call must close it too
  // before opening it anew.
  log.clear();
  controller.Open(LAYER_ID::GACHA, true);
  EXPECT_EQ(log, (std::vector<std::string>{"GACHA.close", "SEND_MSG.close", "GACHA.open"}));
  EXPECT_TRUE(controller.IsOpen(LAYER_ID::GACHA));
  EXPECT_FALSE(controller.IsActiveLayer(LAYER_ID::SEND_MSG));

  controller.OnClick_OpenOnly(static_cast<int>(LAYER_ID::INPUT_NAME));
  EXPECT_TRUE(controller.IsOpen(LAYER_ID::GACHA)) << "opening without closeOther leaves the others open";
  controller.CloseAll();
  EXPECT_FALSE(controller.IsOpen(LAYER_ID::GACHA));
  EXPECT_FALSE(controller.IsOpen(LAYER_ID::INPUT_NAME));
}

TEST_F(LayersTest, AMissingLayerIsNeitherOpenNorTyped) {
  // An emptied slot stands for a screen that the scene lacks: opening it gives null, even when
  // asked to close the others.
  controller.m_layers[static_cast<size_t>(LAYER_ID::RANKING)].Reset();
  EXPECT_EQ(controller.Open(LAYER_ID::RANKING, true), nullptr);
  EXPECT_FALSE(controller.IsActiveLayer(LAYER_ID::RANKING));
  EXPECT_EQ(controller.GetLayer<NotingLayer>(LAYER_ID::RANKING), nullptr);
  EXPECT_NE(controller.GetLayer<NotingLayer>(LAYER_ID::GOLD), nullptr);
  // A button wired with a number off the table opens nothing and reads nothing past the layers.
  const auto offTable = static_cast<LAYER_ID>(CLayerController::kLayerCount + 3);
  EXPECT_EQ(controller.GetLayer(offTable), nullptr);
  controller.OnClick_OpenOnly(static_cast<int>(offTable));
  EXPECT_FALSE(controller.IsOpen(offTable));
}

TEST_F(LayersTest, HomeAsksForAReviewAfterEveryFourthGameUntilAnswered) {
  for (int played : {1, 2, 3, 4, 5, 8, 12}) {
    // The shown count only adds up over the loop, so each round compares with the count just
    // before it.
    const int before = controller.m_requestReviewLayer->ShownCount();
    SaveLoad::Save(SAVE_KEY::NUM_PLAY_GAME, played);
    controller.OnClick_home();
    const bool asked = controller.m_requestReviewLayer->ShownCount() > before;
    EXPECT_EQ(asked, played % 4 == 0) << played << " games played";
    EXPECT_TRUE(controller.IsOpen(LAYER_ID::OPENING));
  }
  SaveLoad::Save(SAVE_KEY::REQUEST_REVIEW, true);
  const int before = controller.m_requestReviewLayer->ShownCount();
  // 16 is again a multiple of four, so only the saved answer can hold the question back.
  SaveLoad::Save(SAVE_KEY::NUM_PLAY_GAME, 16);
  controller.OnClick_home();
  EXPECT_EQ(controller.m_requestReviewLayer->ShownCount(), before) << "answered once: never again";
}

TEST_F(LayersTest, WebViewPagesAndTheSiteRootForAnyOtherIndex) {
  // Index 3 has a page of its own, added to the site's address; 7 has none and falls back to the
  // bare address.
  controller.OpenWebView(3);
  EXPECT_TRUE(controller.IsOpenWebView());
  EXPECT_EQ(controller.m_webViewManager->Url(), std::string(kGameSite) + "page/oshirase/oshirase.html");
  controller.OpenWebView(7);
  EXPECT_EQ(controller.m_webViewManager->Url(), kGameSite);
  controller.CloseWebView();
  EXPECT_FALSE(controller.IsOpenWebView());
}

}  // namespace
