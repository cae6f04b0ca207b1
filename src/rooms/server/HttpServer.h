#pragma once
// The game's one server process: serves the browser build over HTTP and the room service on its
// WebSocket path. Every connection is a coroutine on one of `roomThreads` event loops, each on a
// thread of its own and holding its share of the rooms; a room and its players' connections are
// on one loop, and the loops share the directory of room names.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "rooms/server/RoomBuffers.h"
#include "rooms/server/RoomServerStats.h"

namespace rooms::server {

struct HttpServerOptions {
  std::filesystem::path root;          // the folder served over HTTP; empty serves the rooms alone
  std::string bindAddress = "0.0.0.0";  // all interfaces, so a phone on the same network can connect
  uint16_t port = 8080;                 // 0 picks a free one
  bool stopOnSignals = false;           // end Run() on SIGINT and SIGTERM
  service::ServiceOptions rooms{};      // the room service behind /rooms
  size_t maxQueuedRoomBytes = kMaxQueuedRoomBytes;  // a room connection's unsent frames beyond this drop it
  int roomThreads = 1;                  // event loops, the caller of Run() running the first
};

class HttpServer {
 public:
  // Binds at once; throws std::runtime_error saying what went wrong (port taken, no such folder).
  explicit HttpServer(HttpServerOptions options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  uint16_t Port() const;
  // Serves until Stop() (or a signal, when asked for).
  void Run();
  // Safe from any thread.
  void Stop();
  // The room endpoint's figures, over every loop; only while Run() is not running.
  RoomServerStats RoomStats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rooms::server
