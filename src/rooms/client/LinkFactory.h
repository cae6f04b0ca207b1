// Opening a link to a room service: over a WebSocket to a url, or to a service inside this
// process. The game's room session greets the service over it and keeps it alive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "rooms/client/Link.h"

namespace rooms::client {

class InProcessService;

struct LinkRequest {
  std::string url;                          // ws://HOST:PORT/rooms; empty: `inProcess`
  InProcessService* inProcess = nullptr;    // a service inside this process
  bool fallBackInProcess = false;           // a url that never opens gives `inProcess` instead
  int64_t nowMs = 0;                        // the game's clock
};

// With neither a url nor a service, the link reads Closed (Unreachable) at once.
std::unique_ptr<Link> OpenLink(const LinkRequest& request);

// The way to the room service that the host chose, for the game to open links through: the
// embedded server or a shared one natively, the page's own server in the browser (with the
// page's own service behind it), the in-process service headless.
class RoomLinkFactory {
 public:
  explicit RoomLinkFactory(LinkRequest where) : m_where(std::move(where)) {}
  std::unique_ptr<Link> Open(int64_t nowMs) const;
  const std::string& Url() const { return m_where.url; }

 private:
  LinkRequest m_where;
};

}  // namespace rooms::client
