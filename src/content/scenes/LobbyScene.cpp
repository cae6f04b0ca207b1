/*
 * Opens the ordinary game and adds one component that joins a room and reports what this device
 * sees of it. Its start picks the game mode and calls the connection manager; each update then has
 * the scene's room session described as one line and prints that line if it has changed.
 * DescribeRoom keeps nothing between calls, as the last printed line lives in the component.
 */
#include "content/scenes/LobbyScene.h"

#include <cstdio>
#include <string>
#include <vector>

#include "content/scenes/MainScene.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/NetAccess.h"
#include "rooms/replica/NetView.h"
#include "rooms/replica/RoomSession.h"

namespace content {
namespace {

using rooms::replica::RoomSession;
using rooms::replica::SessionState;

const char* Describe(SessionState state) {
  switch (state) {
    case SessionState::Offline: return "offline";
    case SessionState::Connecting: return "connecting";
    case SessionState::InLobby: return "in the lobby";
    case SessionState::InRoom: return "in a room";
  }
  return "?";
}

}  // namespace

std::string DescribeRoom(RoomSession& session) {
  if (!session.InRoom()) return std::string("room: none (") + Describe(session.State()) + ")";
  std::string line = "room " + session.RoomName() + ": actors";
  // Starts as a space and turns into a comma after the first item, so two actors give " 1 Aoi, 2
  // Ren" with no comma at either end.
  const char* comma = " ";
  for (const rooms::replica::Actor& actor : session.Actors()) {
    line += comma + std::to_string(actor.number) + " " + actor.nickname;
    if (actor.number == session.MasterActor()) line += " (master)";
    comma = ", ";
  }
  std::vector<game::CCharaController*> characters;
  session.Objects().List(characters);
  line += "; characters";
  comma = " ";
  for (game::CCharaController* chara : characters) {
    // A character without a NetView prints 0, the same as one the room owns.
    const auto* view = chara->GetObject().Get<rooms::replica::NetView>();
    line += comma + std::to_string(view ? view->Owner() : 0);
    comma = ", ";
  }
  if (characters.empty()) line += " none";
  return line;
}

namespace {

// Connects once the root has started (the save and the master data are read by then), then
// prints the room whenever its line changes. Prints go to stdout, the page's console in a browser.
class LobbyWatch : public engine::Component {
 protected:
  void OnStart() override {
    game::CGameManager* root = game::CGameManager::instance;
    auto* connect = root ? root->GetObject().Get<game::CNetConnectManager>() : nullptr;
    if (!connect) return Print("room: no connection manager");
    // Set before the call below, so that the mode is in place when connecting begins.
    game::CNetConnectManager::s_selectGameMode = game::CNetConnectManager::TEN_PLAYER;
    connect->ConnectInnner();
  }

  void OnUpdate() override {
    RoomSession* session = game::NetAccess::SessionOf(&GetScene());
    std::string line = session ? DescribeRoom(*session) : "room: no room service";
    // last_ starts empty and a line never is, so the first update always prints.
    if (line == last_) return;
    last_ = std::move(line);
    Print(last_);
  }

 private:
  static void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Output to a pipe or a file may wait in a buffer; the flush shows each line at once.
    std::fflush(stdout);
  }

  std::string last_;
};

}  // namespace

void BuildLobbyScene(engine::Scene& scene) {
  BuildMainScene(scene);
  scene.CreateObject("Lobby").Add<LobbyWatch>();
}

}  // namespace content
