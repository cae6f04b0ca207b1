// The main scene's screens, driven by touches through the widget events as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "content/scenes/SceneCatalog.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Widget.h"
#include "game/app/CGameManager.h"
#include "game/app/layers/CLayerController.h"
#include "game/app/GameUtilityPopup.h"
#include "game/data/SaveLoad.h"
#include "host/common/HostPaths.h"
#include "host/common/LocalDevice.h"
#include "host/common/SceneServices.h"
#include "MainSceneRun.h"

namespace {

using Id = game::CLayerController::LAYER_ID;

constexpr int kSettleFrames = 10;

// The main scene on a screen of the given size, with a data folder of its own.
class MainScreensTest : public ::testing::Test, protected testsupport::DeviceUnderTest {
 protected:
  // By default a player who agreed to the privacy terms before: no consent popup over the title.
  void Start(glm::ivec2 size = {1334, 750}, bool agreed = true) {
    Prepare(size, agreed);
    ASSERT_TRUE(content::BuildScene("main", scene));
    scene.RunFrames(kSettleFrames);
    layers = game::CLayerController::instance();
    ASSERT_NE(layers, nullptr);
  }

  engine::Object& Layer(Id id) { return layers->GetLayer(id)->GetObject(); }
  engine::Canvas& MainCanvas() { return *game::CGameManager::instance->m_mainCanvas; }

  // A tap on the centre of a widget, in the screen's pixels.
  void Tap(engine::Object& widget) {
    TapAt(ScreenPointOf(widget));
  }
  void TapAt(glm::vec2 at) {
    scene.GetInput().TouchDown(0, at);
    scene.RunFrame();
    scene.GetInput().TouchUp(0, at);
    scene.RunFrame();
  }
  void Back() {
    scene.GetInput().PressKey(engine::Key::Back);
    scene.RunFrames(2);
    scene.GetInput().ReleaseKey(engine::Key::Back);
    scene.RunFrames(kSettleFrames * 3);  // past any popup's opening and closing
  }
  int OpenPopups() { return static_cast<int>(game::GameUtility::OpenPopups().size()); }
  engine::Object& Consent() { return *game::CGameManager::instance->m_privacyPolicy; }

  game::CLayerController* layers = nullptr;
};

TEST_F(MainScreensTest, EveryScreensBackButtonLeadsToTheTitle) {
  Start();
  for (int i = 0; i < game::CLayerController::kLayerCount; ++i) {
    const Id id = static_cast<Id>(i);
    // The in-match display leaves a match through its home button's question, not to the title;
    // the announcements and the quick messages only lie over the match and its result.
    if (id == Id::OPENING || id == Id::INGAME || id == Id::ANOUNCE || id == Id::SEND_MSG) continue;
    SCOPED_TRACE(std::string(game::CLayerController::LayerName(id)));
    layers->Open(id, true);
    scene.RunFrame();
    // The results lead back through their home button.
    engine::Object* back = Layer(id).Find(id == Id::RESULT ? "Buttons/Home" : "BackButton");
    ASSERT_NE(back, nullptr);
    Tap(*back);
    EXPECT_FALSE(layers->IsOpen(id));
    EXPECT_TRUE(layers->IsOpen(Id::OPENING));
  }
}

TEST_F(MainScreensTest, TheTitlesButtonsOpenTheirScreens) {
  Start();
  const std::pair<const char*, Id> ways[] = {
      {"Avatar", Id::AVATAR},     {"Gacha", Id::GACHA},  {"Ranking", Id::RANKING},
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
  const engine::CanvasRect rect = label.GetObject().Get<engine::Widget>()->LocalRect();
  EXPECT_LT(y + rect.min.y, canvas.FullRect().min.y * 0.9f) << "near the bottom edge";
  EXPECT_GE(y + rect.min.y, canvas.FullRect().min.y) << "the whole line on the screen";
}

// The version belongs to the title: it goes with the title, so it never stands over a match or
// another screen, and a dimmer over the title darkens it too.
TEST_F(MainScreensTest, TheVersionLabelShowsWithTheTitleOnly) {
  Start();
  const engine::Object& label = game::CGameManager::instance->m_clientVerText->GetObject();
  EXPECT_TRUE(label.ActiveInHierarchy());
  const engine::Object& dimmer = *game::CGameManager::instance->GetBlockBG(game::CGameManager::ID_BLOCK_BG::BLACK_1000);
  EXPECT_LT(Layer(Id::OPENING).SiblingIndex(), dimmer.SiblingIndex());
  for (Id other : {Id::SETTING, Id::PLAYER_WAITING, Id::RESULT}) {
    SCOPED_TRACE(game::CLayerController::LayerName(other));
    layers->Open(other, true);
    scene.RunFrames(kSettleFrames);
    EXPECT_FALSE(label.ActiveInHierarchy());
  }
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

// While the consent is asked nothing but the consent takes a tap: neither its card's blank area
// nor the title beside it.
TEST_F(MainScreensTest, TheConsentTakesEveryTapUntilItsOk) {
  Start({1334, 750}, false);
  ASSERT_TRUE(Consent().ActiveInHierarchy());
  engine::Object& title = Layer(Id::OPENING);
  // Ranking lies under the card's blank area beside its OK; Settings and Help beside the card.
  for (const char* button : {"Ranking", "Settings", "Help"}) Tap(*title.Find(button));
  for (Id id : {Id::RANKING, Id::SETTING, Id::TUTORIAL}) EXPECT_FALSE(layers->IsOpen(id)) << layers->LayerName(id);
  EXPECT_TRUE(layers->IsOpen(Id::OPENING));
  Back();
  EXPECT_EQ(OpenPopups(), 1) << "back over the consent, which has no cancel, does nothing";

  // The policy opens in the game's language, from its own file.
  engine::Object& link = *Consent().Find("Card")->Find("PrivacyLink");
  Tap(link);
  EXPECT_EQ(device.openedPages, std::vector<std::string>{"privacy.html?lang=en"});
  const std::optional<std::string> page = files.ReadResource("web/privacy.html");
  ASSERT_TRUE(page.has_value()) << "the page ships with the game";
  for (const char* words : {"lang=\"ja\"", "lang=\"en\"", "room server"}) EXPECT_NE(page->find(words), std::string::npos) << words;

  Tap(*Consent().Find("Card")->Find("OK"));
  scene.RunFrames(kSettleFrames * 3);
  const engine::Ref<engine::Object>& consent = game::CGameManager::instance->m_privacyPolicy;
  EXPECT_TRUE(!consent || !consent->ActiveInHierarchy()) << "the consent is gone";
  Tap(*title.Find("Settings"));
  EXPECT_TRUE(layers->IsOpen(Id::SETTING)) << "once agreed, the screens take their taps";
}

// A save that can't be written is told to the player once the consent is answered, never over it.
TEST_F(MainScreensTest, TheUnwritableSaveNoticeWaitsForTheConsentsOk) {
  std::filesystem::create_directories(data.Path() / "save.json");
  Start({1334, 750}, false);
  scene.RunFrames(kSettleFrames * 3);
  EXPECT_EQ(OpenPopups(), 1) << "only the consent while it is asked";
  Tap(*Consent().Find("Card")->Find("OK"));
  scene.RunFrames(kSettleFrames * 3);
  EXPECT_EQ(OpenPopups(), 1) << "then the notice that progress is not kept";
}

// Back on the title asks to quit once; back again is that popup's cancel, never a second popup.
TEST_F(MainScreensTest, BackAnswersAnOpenPopupInsteadOfStackingAnother) {
  Start();
  Back();
  EXPECT_EQ(OpenPopups(), 1);
  Back();
  EXPECT_EQ(OpenPopups(), 0) << "the second back cancelled the quit popup";
  EXPECT_FALSE(device.quitAsked);
  EXPECT_TRUE(layers->IsOpen(Id::OPENING));
  Back();
  EXPECT_EQ(OpenPopups(), 1) << "a third asks again";
}

// On the smallest phone we support, held sideways (844 x 390 CSS pixels), every tappable of the
// title, the screens and the consent is at least a fingertip across.
TEST_F(MainScreensTest, EveryTappableIsAFingertipOnASmallPhone) {
  constexpr float kFingertip = 44.0f;  // CSS pixels
  const glm::ivec2 phone{844, 390};
  Start(phone, false);
  auto check = [&](const std::string& where) {
    engine::Canvas& canvas = MainCanvas();
    canvas.Layout();
    std::vector<engine::Pointable*> tappables;
    canvas.GetObject().GetAllInChildren(tappables);
    for (engine::Pointable* p : tappables) {
      const engine::Widget* widget = p->GetObject().Get<engine::Widget>();
      if (!widget || !p->TakesPress() || p->GetObject().Name().rfind("BlockBG", 0) == 0) continue;
      const glm::vec2 size = widget->Size() * canvas.Fit().screenPerUnit;
      EXPECT_GE(std::min(size.x, size.y), kFingertip) << where << ": " << p->GetObject().Name();
    }
  };
  check("consent");
  Tap(*Consent().Find("Card")->Find("OK"));
  scene.RunFrames(kSettleFrames * 3);
  check("title");
  layers->Open(Id::GACHA, true);
  scene.RunFrame();
  check("a screen");
}

// Screens switch with a short fade in, not a hard cut.
TEST_F(MainScreensTest, AScreenFadesInAsItOpens) {
  Start();
  for (Id id : {Id::GACHA, Id::OPENING}) {
    SCOPED_TRACE(std::string(game::CLayerController::LayerName(id)));
    layers->Open(id, true);
    const engine::AlphaGroup* group = Layer(id).Get<engine::AlphaGroup>();
    ASSERT_NE(group, nullptr);
    scene.RunFrames(3);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f) << "part way in";
    scene.RunFrames(static_cast<int>(game::CLayerController::kScreenFadeSeconds * 60.0f));
    EXPECT_EQ(group->alpha, 1.0f);
  }
}

}  // namespace
