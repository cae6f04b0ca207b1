#pragma once
// The game's one room session for a scene, with the way to open its links: both set on the scene
// as the services the net layer looks for, the links opened through the host's RoomLinkFactory.
// The session is dispatched at each frame's network step, on the scene's own clock, so every
// room event and remote call happens there. Made after the scene's services and the room links,
// gone before them: leaving takes the session's network objects out of the scene.
#include "engine/scene/Scene.h"
#include "game/net/NetAccess.h"
#include "rooms/replica/RoomSession.h"

namespace host {

class NetSession final : public engine::FrameSystem {
 public:
  explicit NetSession(engine::Scene& scene);
  ~NetSession() override;
  NetSession(const NetSession&) = delete;
  NetSession& operator=(const NetSession&) = delete;

  void RunPhase(engine::Phase phase) override;

 private:
  engine::Scene& scene_;
  rooms::replica::RoomSession session_;
  game::NetLinkOpener opener_;
};

}  // namespace host
