// The game's own way into a match, taken as a player takes it: the title's Battle, the ten-player
// start and the avatar screen's start battle tapped from an input script, through the waiting room
// into play against the bots of a room inside the process. The match reached that way is kitted,
// dressed and displayed as the match scene's.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Palette.h"
#include "content/scenes/SceneCatalog.h"
#include "engine/core/Fault.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/WorldLabel.h"
#include "game/app/CGameManager.h"
#include "game/app/layers/CLayerController.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaCtrlBtn.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CPlayerNameObjController.h"
#include "game/data/SaveLoad.h"
#include "game/net/CNetConnectManager.h"
#include "game/screens/CInGameUILayer.h"
#include "game/screens/CResultLayer.h"
#include "game/screens/ViewInGameUILayer.h"
#include "host/common/FrameLoop.h"
#include "host/common/HostPaths.h"
#include "host/common/InputScript.h"
#include "host/common/LocalDevice.h"
#include "host/common/NetSession.h"
#include "host/common/RoomLinks.h"
#include "host/common/SceneServices.h"
#include "MainSceneRun.h"

namespace {

using game::CGameManager;
using Id = game::CLayerController::LAYER_ID;
using State = CGameManager::STATE_GAME;

constexpr int kToPlay = 60 * 40;  // the run-in ends some 13 s after the room is joined
constexpr int kToResult = 60 * 150;  // 90 s of play, the end show, then the result
constexpr int kTapFrames = 20;
constexpr glm::vec2 kLeftHalf{300.0f, 500.0f};  // screen pixels: over the walkway, clear of every button

// Taps on the title's Battle, the ten-player start and the avatar screen's start battle, as the
// headless game takes them from a file.
constexpr const char* kToTheMatch =
    "at 1.0 tap Battle\n"
    "at 2.0 tap ModeMenu/TenPlayers\n"
    "at 3.0 tap StartWarButton\n";

// One device's game as the headless host runs it: its own save, the room service inside the
// process on the game's clock, the scene's frames fed from a script.
struct Game : testsupport::DeviceUnderTest {
  Game(const char* sceneName, const char* script) : DeviceUnderTest(kSeed) {
    Prepare();
    rooms = std::make_unique<host::RoomLinks>(scene, host::RoomLinksRequest{});
    net = std::make_unique<host::NetSession>(scene);
    game::SaveLoad::SaveFirstFlag(game::FIRST_FLAG_KEY::BOW_TUTORIAL_DONE, true);  // no lesson on the way
    const host::ParsedScript parsed = host::ParseInputScript(script);
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    input = std::make_unique<host::InputScriptPlayer>(parsed.events);
    loop = std::make_unique<host::FrameLoop>(host::FrameLoopSetup{.scene = &scene, .script = input.get()});
    EXPECT_TRUE(content::BuildScene(sceneName, scene));
  }
  ~Game() {
    net.reset();
    rooms.reset();
  }

  // Frames until `done` holds, at most `frames` of them; true when it held.
  bool RunUntil(const std::function<bool()>& done, int frames = kToPlay) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      clock.Advance(engine::kFrameSeconds);
      loop->Run(1);
      if (Layers() && Layers()->IsOpen(Id::PLAYER_WAITING)) waitingShown = true;
    }
    return done();
  }

  // A finger's tap on the centre of a widget of the main canvas.
  void Tap(const engine::Object& widget) {
    const glm::vec2 at = ScreenPointOf(widget);
    scene.GetInput().TouchDown(1, at);
    RunUntil([] { return false; }, 1);
    scene.GetInput().TouchUp(1, at);
    RunUntil([] { return false; }, kTapFrames);
  }

  static game::CLayerController* Layers() { return game::CLayerController::instance(); }
  static bool InGame() { return CGameManager::instance && CGameManager::instance->m_gameState == State::IN_GAME; }

  static constexpr uint64_t kSeed = 7;
  std::unique_ptr<host::RoomLinks> rooms;
  std::unique_ptr<host::NetSession> net;
  std::unique_ptr<host::InputScriptPlayer> input;
  std::unique_ptr<host::FrameLoop> loop;
  bool waitingShown = false;
};

// What every character of a match carries, whichever scene holds it: a body from its record, a
// shadow, colliders, and a plate with its owner's name in its team's colour.
void ExpectKittedAndDressed(const game::CCharaController& chara) {
  SCOPED_TRACE(chara.m_ownerName);
  const engine::Object& o = chara.GetObject();
  EXPECT_NE(o.FindDeep("Base"), nullptr) << "dressed";
  EXPECT_NE(o.Get<engine::BlobShadow>(), nullptr);
  EXPECT_TRUE(chara.m_colliderParentUp && chara.m_colliderParentCenter && chara.m_colliderParentDown);
  const game::CPlayerNameObjController* plate = chara.m_playerNameController.TryGet();
  const engine::WorldLabel* label = plate ? plate->m_text.TryGet() : nullptr;
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(chara.m_ownerName.empty());
  EXPECT_EQ(label->Text(), chara.m_ownerName);
  EXPECT_EQ(label->Style().colour, chara.m_status->m_team == 1 ? content::palette::kBlue : content::palette::kRed);
}

// What of the arena a match's shrink moves: the field's ends (pillars and markers), the centre
// pillars and the centre edges. The markers are kept in their canvas's space, which goes with the
// camera.
struct Arena {
  float pillarStartX, pillarEndX, markerLWorldX, markerRWorldX, markerLX;
  std::array<glm::vec3, 2> centrePillars;
  float centreL, centreR;
};

Arena ArenaNow() {
  const CGameManager& root = *CGameManager::instance;
  const auto* view = game::CLayerController::instance()->GetLayer(Id::INGAME)->GetObject().Get<game::ViewInGameUILayer>();
  Arena a{root.m_pillerStart->Position().x,
          root.m_pillerEnd->Position().x,
          root.m_endPosBlick_playAreaL->Position().x,
          root.m_endPosBlick_playAreaR->Position().x,
          root.m_endPosBlick_playAreaL->LocalPosition().x,
          {},
          CGameManager::s_centerEndPosL,
          CGameManager::s_centerEndPosR};
  for (size_t i = 0; i < a.centrePillars.size(); ++i) a.centrePillars[i] = view->m_fallPillerArr[i]->LocalPosition();
  return a;
}

// The arena at rest as `before` had it: the left marker at the same play-area size, the right one
// with it, the end pillars at the field's two ends, the centre ones parked, the edges at rest.
void ExpectArenaAtRest(const Arena& now, const Arena& before) {
  constexpr float kNear = 1e-3f;
  EXPECT_NEAR(now.markerLX, before.markerLX, kNear) << "play-area size";
  EXPECT_NEAR(now.markerRWorldX, now.markerLWorldX, kNear);
  EXPECT_NEAR(now.pillarStartX, now.markerLWorldX, kNear) << "left end";
  EXPECT_NEAR(now.pillarEndX, -now.markerLWorldX, kNear) << "right end";
  for (size_t i = 0; i < now.centrePillars.size(); ++i) {
    EXPECT_NEAR(now.centrePillars[i].x, before.centrePillars[i].x, kNear) << "centre pillar " << i;
    EXPECT_NEAR(now.centrePillars[i].y, before.centrePillars[i].y, kNear) << "centre pillar " << i;
  }
  EXPECT_EQ(now.centreL, CGameManager::CENTER_END_POS);
  EXPECT_EQ(now.centreR, CGameManager::CENTER_END_POS);
}

class MainMatchTest : public ::testing::Test {
 protected:
  void TearDown() override { game::CNetConnectManager::s_selectGameMode = game::CNetConnectManager::TEN_PLAYER; }
};

TEST_F(MainMatchTest, TheTitlesWayInReachesTheMatchSceneMatch) {
  struct Case {
    const char* scene;
    const char* script;
  };
  const Case cases[] = {{"main", kToTheMatch}, {"match", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const int faultsBefore = engine::FaultCount();
    Game g(c.scene, c.script);
    ASSERT_TRUE(g.RunUntil(&Game::InGame)) << "play starts; stopped at state " << static_cast<int>(CGameManager::instance->m_gameState);
    EXPECT_TRUE(g.waitingShown);

    const CGameManager& root = *CGameManager::instance;
    auto* display = Game::Layers()->GetLayer<game::CInGameUILayer>(Id::INGAME);
    ASSERT_NE(display, nullptr) << "the in-match display is the controller's";
    EXPECT_EQ(root.m_inGameUILayer.TryGet(), display);
    EXPECT_TRUE(display->IsOpen());
    EXPECT_FALSE(Game::Layers()->IsOpen(Id::PLAYER_WAITING));
    EXPECT_EQ(root.m_charaObjList.size(), static_cast<size_t>(CGameManager::MASTER_DATA_MAX_PLAYER_NUM));
    for (const auto& ref : root.m_charaObjList) {
      const game::CCharaController* chara = ref.TryGet();
      ASSERT_NE(chara, nullptr);
      ExpectKittedAndDressed(*chara);
    }
    auto* result = Game::Layers()->GetLayer<game::CResultLayer>(Id::RESULT);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->ShowsRetry());

    // Fingers reach the match through the screens over it: a hold on the left half runs, the
    // display's home button asks whether to leave.
    auto* buttons = root.GetObject().Get<game::CCharaCtrlBtn>();
    ASSERT_NE(buttons, nullptr);
    g.scene.GetInput().TouchDown(2, kLeftHalf);
    g.RunUntil([] { return false; }, 1);
    EXPECT_EQ(buttons->m_btnInfo, game::CCharaCtrlBtn::kLeftBit);
    g.scene.GetInput().TouchUp(2, kLeftHalf);
    g.RunUntil([] { return false; }, 1);
    EXPECT_EQ(buttons->m_btnInfo, 0);
    engine::Object* home = display->GetObject().Find("Home");
    ASSERT_NE(home, nullptr);
    g.Tap(*home);
    EXPECT_TRUE(root.m_leavePopup);
    EXPECT_EQ(engine::FaultCount(), faultsBefore);
  }
}

// The result's retry, tapped, leaves the room for the avatar screen, whose start finds the next
// match; nothing of the last one ends it.
TEST_F(MainMatchTest, TheResultsRetryGoesBackToTheAvatarScreenAndItsStartPlaysAgain) {
  const int faultsBefore = engine::FaultCount();
  Game g("main", kToTheMatch);
  auto* result = Game::Layers()->GetLayer<game::CResultLayer>(Id::RESULT);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(g.RunUntil([result] { return result->IsOpen(); }, kToResult)) << "the result opens";
  engine::Object* retry = result->GetObject().Find("Buttons/Retry");
  ASSERT_NE(retry, nullptr);
  ASSERT_TRUE(g.RunUntil([retry] { return retry->ActiveInHierarchy(); }, kToPlay)) << "the retry shows";
  g.Tap(*retry);
  EXPECT_TRUE(Game::Layers()->IsOpen(Id::AVATAR));
  EXPECT_FALSE(result->IsOpen());
  EXPECT_TRUE(CGameManager::instance->m_charaObjList.empty());

  // The start at once, as the avatar screen's start battle makes it: the next room is joined
  // while the last match's master would still re-send its end.
  g.waitingShown = false;
  CGameManager::instance->GetObject().Get<game::CNetConnectManager>()->OnClick_connect();
  ASSERT_TRUE(g.RunUntil(&Game::InGame)) << "the next match starts; stopped at state "
                                         << static_cast<int>(CGameManager::instance->m_gameState);
  EXPECT_TRUE(g.waitingShown);
  for (const auto& ref : CGameManager::instance->m_charaObjList) {
    ASSERT_TRUE(ref);
    ExpectKittedAndDressed(*ref);
  }
  EXPECT_EQ(engine::FaultCount(), faultsBefore);
}

// Home from the result leaves the field as a match finds it: the title's screens stand in front
// of the whole arena at the player's play-area size, not of the ends and pillars the shrink moved.
TEST_F(MainMatchTest, HomeFromTheResultPutsTheShrunkArenaBack) {
  constexpr int kStageFrames = 60 * 8;  // edge, drop, the wait and the end wall's slide
  const int faultsBefore = engine::FaultCount();
  Game g("main", kToTheMatch);
  ASSERT_TRUE(g.RunUntil(&Game::InGame));
  const Arena atStart = ArenaNow();
  // Both stages at once, as the arrow levels 2 and 3 start them, so that a match the bots end
  // early still shrinks.
  auto* display = Game::Layers()->GetLayer<game::CInGameUILayer>(Id::INGAME);
  ASSERT_NE(display, nullptr);
  for (int stage : {1, 2}) {
    display->StartRoutine(display->StartFallPillerCol(stage));
    g.RunUntil([] { return false; }, kStageFrames);
  }
  const Arena shrunk = ArenaNow();
  ASSERT_EQ(shrunk.centreL, game::CInGameUILayer::kShrinkEdge) << "both stages ran";
  ASSERT_EQ(shrunk.centreR, game::CInGameUILayer::kShrinkEdge);
  EXPECT_GT(shrunk.pillarStartX, atStart.pillarStartX) << "the left end came in";
  EXPECT_LT(shrunk.pillarEndX, atStart.pillarEndX) << "the right end came in";

  auto* result = Game::Layers()->GetLayer<game::CResultLayer>(Id::RESULT);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(g.RunUntil([result] { return result->IsOpen(); }, kToResult)) << "the result opens";
  engine::Object* home = result->GetObject().Find("Buttons/Home");
  ASSERT_NE(home, nullptr);
  g.Tap(*home);
  ASSERT_TRUE(Game::Layers()->IsOpen(Id::OPENING));
  ExpectArenaAtRest(ArenaNow(), atStart);
  EXPECT_EQ(engine::FaultCount(), faultsBefore);
}

}  // namespace
