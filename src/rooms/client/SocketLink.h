// A link over a WebSocket to a room service: natively a socket on an I/O thread of its own, in
// the browser the page's WebSocket. Both open at once in Connecting and never block the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rooms/client/Link.h"

namespace rooms::client {

// A url it cannot use gives a link that reads Closed (Unreachable) at once.
std::unique_ptr<Link> OpenSocketLink(std::string_view url);

// The page's own room service, ws(s)://<the page's host>/rooms; empty outside a browser.
std::string PageRoomsUrl();

}  // namespace rooms::client
