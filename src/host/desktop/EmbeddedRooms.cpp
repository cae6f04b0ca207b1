/*
 * Opens a room server on loopback, builds its address from the port it got, and runs it on a
 * thread until destruction.
 */
#include "host/desktop/EmbeddedRooms.h"

#include "rooms/protocol/Messages.h"
#include "rooms/server/HttpServer.h"

namespace host::desktop {

EmbeddedRooms::EmbeddedRooms()
    : server_(std::make_unique<rooms::server::HttpServer>(
          rooms::server::HttpServerOptions{.bindAddress = "127.0.0.1", .port = 0})),
      url_("ws://127.0.0.1:" + std::to_string(server_->Port()) + std::string(rooms::protocol::kRoomsPath)),
      thread_([this] { server_->Run(); }) {}

EmbeddedRooms::~EmbeddedRooms() {
  // Stop has to come first, as join waits for Run to return.
  server_->Stop();
  thread_.join();
}

}  // namespace host::desktop
