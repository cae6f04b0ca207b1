#pragma once
// The room session and the way to open a link, as the scene's services: the host sets them (a
// socket, the browser's socket, or a service inside the process), tests set in-process ones.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"
#include "rooms/client/Link.h"
#include "rooms/replica/RoomSession.h"

namespace game {

// Opens a new link to the room service with the app's settings.
struct NetLinkOpener {
  std::function<std::unique_ptr<rooms::client::Link>(int64_t nowMs)> open;
};

namespace NetAccess {

inline rooms::replica::RoomSession* SessionOf(const engine::Scene* scene) {
  return scene ? scene->GetService<rooms::replica::RoomSession>() : nullptr;
}
inline bool InRoom(const engine::Scene* scene) {
  const auto* session = SessionOf(scene);
  return session && session->InRoom();
}
inline bool IsConnected(const engine::Scene* scene) {
  const auto* session = SessionOf(scene);
  return session && session->IsConnected();
}

// The root a net component serves: the one on its own object (the managers live on the root),
// else the scene's root.
inline CGameManager* RootOf(const engine::Component& component) {
  if (auto* root = component.GetObject().Get<CGameManager>()) return root;
  return CGameManager::instance;
}

}  // namespace NetAccess
}  // namespace game
