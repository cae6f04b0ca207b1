#include "content/scenes/MatchScene.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/AnnounceLayout.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/LobbyScene.h"
#include "content/scenes/MatchKit.h"
#include "content/scenes/QuickMessageLayout.h"
#include "content/scenes/ResultLayout.h"
#include "content/scenes/StageScene.h"
#include "content/scenes/StageWords.h"
#include "content/scenes/TitleScreen.h"
#include "content/scenes/WaitingLayout.h"
#include "engine/render/ui/Canvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Panel.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CContributionManager.h"
#include "game/battle/CYurei.h"
#include "game/battle/YureiManager.h"
#include "game/app/layers/CLayerController.h"
#include "game/app/ui/CCanvasMatchSwitch.h"
#include "game/battle/CCharaController.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/app/MatchHooks.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/FriendRoomName.h"
#include "game/net/NetAccess.h"
#include "game/screens/CResultLayer.h"
#include "game/screens/CSendMessage.h"
#include "rooms/replica/RoomSession.h"

namespace content {
namespace {

using engine::Object;
using game::CGameManager;

// The player's records a match moves, as the save holds them.
struct Records {
  int rate = 0, coin = 0, games = 0, losses = 0;
  bool abnormalEnd = false;

  static Records Now() {
    using game::SAVE_KEY;
    using game::SaveLoad;
    return {SaveLoad::Load<int>(SAVE_KEY::RATE), SaveLoad::Load<int>(SAVE_KEY::COIN), SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME),
            SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE), SaveLoad::LoadFirstFlag(game::FIRST_FLAG_KEY::ABNORMAL_END_FLG)};
  }
};

// How a match scene meets its room: a ten-player room at random, or a friend room by name.
struct MatchEntry {
  game::CNetConnectManager::GAME_MODE mode = game::CNetConnectManager::TEN_PLAYER;
  std::string room;  // the friend room's name
  int startWith = 0;  // the friend room's owner starts the match once this many players are in
};

constexpr int kFriendStartDefault = 2;  // the fewest the owner's start button shows for

// Enters the room once the root has started, then prints each state the match moves to, each
// hit as it takes effect, the winner the master sends, the opening of the result screen and the
// disconnection with what the match changed in the player's records. In a friend room it also
// prints the room each time its actors or characters change, and the owner presses its start
// button once enough players are in.
class MatchWatch : public engine::Component {
 public:
  explicit MatchWatch(MatchEntry entry) : entry_(std::move(entry)) {}

  // A retry searches again at once: this scene has no avatar screen to start the search from.
  void SearchAgain() { StartRoutine(SearchAgainNextFrame()); }

 protected:
  void OnStart() override {
    CGameManager* root = CGameManager::instance;
    auto* connect = root ? root->GetObject().Get<game::CNetConnectManager>() : nullptr;
    if (!connect) return Print("match: no connection manager");
    if (entry_.mode != game::CNetConnectManager::TEN_PLAYER && !game::FriendRoomName::Clean(entry_.room))
      return Print("match: a friend match needs a room name (--room NAME: at most " +
                   std::to_string(game::FriendRoomName::kMaxChars) + " characters, none of <>{})");
    game::CNetConnectManager::s_selectGameMode = entry_.mode;
    game::CNetConnectManager::s_passWord = entry_.room;
    before_ = Records::Now();
    // A player comes to the waiting room from the title, whose track plays on until the match is
    // found; this scene starts where the title would have left off.
    if (auto* layers = game::CLayerController::instance()) layers->PlayTitleMusic();
    connect->ConnectInnner();
  }

  // The room left by the retry is gone at the next dispatch; the new search starts after it.
  engine::Routine SearchAgainNextFrame() {
    co_await engine::NextFrame();
    CGameManager* root = CGameManager::instance;
    if (auto* connect = root ? root->GetObject().Get<game::CNetConnectManager>() : nullptr) connect->ConnectInnner();
  }

  // Every frame: a retry leaves the room and searches again a frame later, between two steps.
  void OnUpdate() override {
    PrintMessages();
    WatchResult();
    if (entry_.mode != game::CNetConnectManager::TEN_PLAYER) PrintRoom();
  }

  void OnFixedStep() override {
    CGameManager* root = CGameManager::instance;
    if (!root || !root->m_init) return;
    PrintHits(*root);
    PrintGhosts();
    PrintEnd(*root);
    PressFriendStart(*root);
    if (root->m_gameState == last_) return;
    last_ = root->m_gameState;
    Print(Stamp() + " go next = " + CGameManager::StateName(last_));
    if (last_ == CGameManager::STATE_GAME::PRE_IN_GAME) shown_ = disconnected_ = false;
    if (last_ == CGameManager::STATE_GAME::RESULT) PrintPoints();
  }

 private:
  static game::CResultLayer* ResultLayer() {
    auto* layers = game::CLayerController::instance();
    return layers ? layers->GetLayer<game::CResultLayer>(game::CLayerController::LAYER_ID::RESULT) : nullptr;
  }

  void WatchResult() {
    game::CResultLayer* result = ResultLayer();
    if (!shown_ && result && result->IsOpen()) {
      shown_ = true;
      const int outcome = result->m_points.isWin;
      Print(Stamp() + " result shown: " + (outcome == 1 ? "won" : outcome == 0 ? "lost" : "a draw"));
    }
    const bool connected = game::NetAccess::IsConnected(&GetScene());
    if (shown_ && !disconnected_ && !connected) {
      disconnected_ = true;
      const Records now = Records::Now();
      Print(Stamp() + " disconnected; records: rating " + Signed(now.rate - before_.rate) + ", gold " + Signed(now.coin - before_.coin) +
            ", games " + Signed(now.games - before_.games) + ", losses " + Signed(now.losses - before_.losses) +
            ", abnormal end " + (now.abnormalEnd ? "set" : "clear"));
      before_ = now;
    }
  }

  void PrintRoom() {
    rooms::replica::RoomSession* session = game::NetAccess::SessionOf(&GetScene());
    if (!session || !session->InRoom()) return;
    std::string line = DescribeRoom(*session);
    if (line == room_) return;
    room_ = std::move(line);
    Print(room_);
  }

  static std::string Signed(int value) { return (value < 0 ? "" : "+") + std::to_string(value); }
  std::string Stamp() const {
    char at[32];
    std::snprintf(at, sizeof at, "%8.3f", GetTime().time);
    return at;
  }
  static void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }

  // Prints the rows of a match's list that have come since the last call, each as the line says.
  template <class Row, class Line>
  static void PrintNew(const std::vector<Row>& rows, size_t& printed, Line line) {
    if (rows.size() < printed) printed = 0;  // a new match
    for (; printed < rows.size(); ++printed) Print(line(rows[printed]));
  }

  void PrintHits(const CGameManager& root) {
    const auto* hooks = root.GetObject().Get<game::MatchHooks>();
    if (!hooks) return;
    PrintNew(hooks->Hits(), hitsPrinted_, [](const game::MatchHit& hit) {
      char line[96];
      std::snprintf(line, sizeof line, "hit at %d s: %d -> %d, %d damage", hit.second, hit.attackerId, hit.hitId,
                    hit.damage);
      return std::string(line);
    });
  }

  // Each ghost's rise, and each dive with where this device showed the ghost as its call came.
  void PrintGhosts() {
    const game::YureiManager* ghosts = game::YureiManager::instance();
    if (!ghosts) return;
    for (const auto& ref : ghosts->Ghosts()) {
      const game::CYurei* g = ref.TryGet();
      if (!g) continue;
      game::CYurei::YUREI_STATE& last = ghostStates_[g->m_id];
      if (g->m_state == last) continue;
      last = g->m_state;
      if (last == game::CYurei::YUREI_STATE::FOR_BASE) Print(Stamp() + " ghost " + std::to_string(g->m_id) + " rises");
    }
    const auto* hooks = CGameManager::instance ? CGameManager::instance->GetObject().Get<game::MatchHooks>() : nullptr;
    if (!hooks) return;
    PrintNew(hooks->Dives(), divesPrinted_, [this](const game::MatchDive& dive) {
      char line[96];
      std::snprintf(line, sizeof line, " ghost %d dives at %.2f, shown at %.2f", dive.id, dive.to, dive.from);
      return Stamp() + line;
    });
  }

  // Every character's contribution points, and the part of them that blocks earned here.
  static void PrintPoints() {
    const game::CContributionManager* points = game::CContributionManager::instance();
    if (!points) return;
    const auto list = [](const std::map<int, float>& byId) {
      std::string out;
      char one[32];
      for (const auto& [id, value] : byId) {
        std::snprintf(one, sizeof one, " %d=%.1f", id, value);
        out += one;
      }
      return out;
    };
    Print("points:" + list(points->Points()));
    Print("block points:" + list(points->PointsFromBlocks()));
  }

  // Each quick message shown over its sender, the player's own marked.
  void PrintMessages() {
    const game::CSendMessage* messages = game::CSendMessage::instance();
    const CGameManager* root = CGameManager::instance;
    if (!messages || !root) return;
    const game::CCharaController* own = root->m_myCharaInfo.TryGet();
    for (; messagesPrinted_ < messages->m_shown.size(); ++messagesPrinted_) {
      const game::CSendMessage::Shown& shown = messages->m_shown[messagesPrinted_];
      char line[96];
      std::snprintf(line, sizeof line, "message: %d%s says %d", shown.senderId,
                    own && own->m_myId == shown.senderId ? " (own)" : "", shown.messageId);
      Print(Stamp() + " " + line);
    }
  }

  void PrintEnd(const CGameManager& root) {
    const auto* calls = root.GetObject().Get<game::CMasterClientManager>();
    if (!calls || calls->m_endGameStarted == endPrinted_) return;
    endPrinted_ = calls->m_endGameStarted;
    if (!endPrinted_) return;
    Print(calls->m_winTeam < 0 ? std::string("winner: draw") : "winner: team " + std::to_string(calls->m_winTeam));
  }

  void PressFriendStart(CGameManager& root) const {
    if (entry_.mode != game::CNetConnectManager::FRIEND_CREATE || CGameManager::s_startGameByMaster) return;
    const rooms::replica::RoomSession* session = game::NetAccess::SessionOf(&GetScene());
    if (root.m_gameState == CGameManager::STATE_GAME::WAITING_PLAYERS && root.IsMaster() && session &&
        session->PlayerCount() >= entry_.startWith)
      root.Debug_OnClick_startForce();
  }

  MatchEntry entry_;
  CGameManager::STATE_GAME last_ = CGameManager::STATE_GAME::PRE_WAIT;
  Records before_;
  bool shown_ = false, disconnected_ = false;
  size_t hitsPrinted_ = 0, divesPrinted_ = 0, messagesPrinted_ = 0;
  std::map<int, game::CYurei::YUREI_STATE> ghostStates_;
  bool endPrinted_ = false;
  std::string room_;
};

// The screens a match leads to, over the match's own: the waiting room from the joining to the
// run-in (under the leave question's dimmer), the result and, through its home button, the title.
// The in-match display is the controller's INGAME layer.
game::CLayerController& BuildMatchScreens(engine::Scene& scene, BattleStage& stage) {
  constexpr int kOverTheMatch = 1;
  using Id = game::CLayerController::LAYER_ID;
  auto& layers = scene.CreateObject("LayerController").Add<game::CLayerController>();
  engine::Panel screens = engine::Panel::Screen(scene, "MatchScreens", kOverTheMatch);
  // Fitted to the screen as the game's main canvas is, so the result lays out as it does there.
  screens.GetObject().Add<game::CCanvasMatchSwitch>();
  BuildTitle(screens.GetObject(), layers);
  layers.m_layers[static_cast<size_t>(Id::RESULT)] = &BuildResultLayer(screens);
  layers.m_layers[static_cast<size_t>(Id::ANOUNCE)] = &BuildAnnounceLayer(screens);
  layers.m_layers[static_cast<size_t>(Id::SEND_MSG)] = &BuildQuickMessageLayer(screens);
  engine::Canvas* canvas = stage.root.m_mainCanvas.TryGet();
  if (!canvas) return layers;
  game::CPlayerWaitingLayer& waiting = BuildWaitingLayer(engine::Panel(canvas->GetObject()), layers);
  layers.m_layers[static_cast<size_t>(Id::PLAYER_WAITING)] = &waiting;
  if (Object* dimmer = canvas->GetObject().Find("Dimmer")) waiting.GetObject().SetSiblingIndex(dimmer->SiblingIndex());
  return layers;
}

void BuildMatch(engine::Scene& scene, MatchEntry entry) {
  BattleStage stage = BuildBattleStage(scene, PlayerSave::Players, &AddMatchPlay);
  game::CLayerController& layers = BuildMatchScreens(scene, stage);
  auto& watch = scene.CreateObject("Match").Add<MatchWatch>(std::move(entry));
  WireMatchScreens(scene, {.layers = layers,
                           .root = stage.root,
                           .display = stage.display,
                           .afterRetry = [to = engine::Ref<MatchWatch>(watch)] {
                             if (to) to->SearchAgain();
                           }});
}

// "friend" or "friend:N": the owner of the friend room, starting with N players; else none.
std::optional<int> FriendStartWith(std::string_view variant) {
  constexpr std::string_view kFriend = "friend";
  if (variant == kFriend) return kFriendStartDefault;
  if (variant.substr(0, kFriend.size() + 1) != "friend:") return std::nullopt;
  const std::string_view digits = variant.substr(kFriend.size() + 1);
  int count = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (error != std::errc() || end != digits.data() + digits.size() || count < kFriendStartDefault) return std::nullopt;
  return count;
}

}  // namespace

void BuildMatchScene(engine::Scene& scene) { BuildMatch(scene, {}); }

bool BuildFriendMatchScene(engine::Scene& scene, std::string_view variant, const std::string& room) {
  // ":shield" at the end plays the match as a shield soldier, as the title's choice would.
  constexpr std::string_view kShield = "shield";
  const bool shield = variant.size() >= kShield.size() && variant.substr(variant.size() - kShield.size()) == kShield &&
                      (variant.size() == kShield.size() || variant[variant.size() - kShield.size() - 1] == ':');
  if (shield) {
    variant.remove_suffix(std::min(variant.size(), kShield.size() + 1));
    game::CLauncherScript::s_selectingType = game::CCharaStatus::SHIELD;
  }
  if (variant.empty()) {
    BuildMatch(scene, {});
    return true;
  }
  if (variant == "join") {
    BuildMatch(scene, {.mode = game::CNetConnectManager::FRIEND_JOIN, .room = room});
    return true;
  }
  const std::optional<int> startWith = FriendStartWith(variant);
  if (!startWith) return false;
  BuildMatch(scene, {.mode = game::CNetConnectManager::FRIEND_CREATE, .room = room, .startWith = *startWith});
  return true;
}

}  // namespace content
