#pragma once
// The room server inside the desktop game, on loopback, on a thread of its own: the game links to
// it unless --server names a shared one, so one player can always play against bots. It takes a
// free port (0): nothing outside this process needs to find it, and a fixed one could be taken by
// ./serve or a second window.
#include <memory>
#include <string>
#include <thread>

namespace rooms::server {
class HttpServer;
}

namespace host::desktop {

class EmbeddedRooms {
 public:
  EmbeddedRooms();  // throws std::runtime_error when it cannot listen
  ~EmbeddedRooms();
  EmbeddedRooms(const EmbeddedRooms&) = delete;
  EmbeddedRooms& operator=(const EmbeddedRooms&) = delete;

  const std::string& Url() const { return url_; }

 private:
  std::unique_ptr<rooms::server::HttpServer> server_;
  std::string url_;
  std::thread thread_;
};

}  // namespace host::desktop
