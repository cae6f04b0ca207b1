#pragma once
// The way to the room service that a host gives its game, set on the scene as the
// rooms::client::RoomLinkFactory service: a WebSocket url when there is one (with the service
// inside this process behind it when asked, so one player can always play against bots), else
// the service inside this process, on the game's clock: no socket and no thread.
#include <string>

#include "engine/scene/Scene.h"
#include "rooms/client/InProcessService.h"
#include "rooms/client/LinkFactory.h"

namespace host {

struct RoomLinksRequest {
  std::string url;                 // empty: the service inside this process
  bool fallBackInProcess = false;  // a url that never opens gives the service inside this process
};

class RoomLinks {
 public:
  RoomLinks(engine::Scene& scene, const RoomLinksRequest& request);
  ~RoomLinks();
  RoomLinks(const RoomLinks&) = delete;
  RoomLinks& operator=(const RoomLinks&) = delete;

 private:
  engine::Scene& scene_;
  rooms::client::InProcessService service_;
  rooms::client::RoomLinkFactory factory_;
};

}  // namespace host
