#pragma once
// The room service's WebSocket endpoint on the server's event loop: one Service, driven on the
// server's steady clock, and one session per connection. A session queues what the service sends
// and writes it in the background, so a slow client never holds up the loop; one whose queue
// passes its bound is dropped. Included only by the server's two Beast translation units.
#include <cstddef>
#include <memory>
#include <span>

#include <boost/asio/io_context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "rooms/server/RoomBuffers.h"
#include "rooms/server/RoomServerStats.h"

namespace rooms::server {

struct RoomSocketOptions {
  service::ServiceOptions service{};
  size_t maxQueuedBytes = kMaxQueuedRoomBytes;  // a session's unsent frames beyond this drop it
};

using UpgradeRequest = boost::beast::http::request<boost::beast::http::string_body>;

// A WebSocket upgrade of the rooms path (a query after it is allowed).
bool IsRoomsUpgrade(const UpgradeRequest& request);

// One event loop's rooms and their players' connections. Loops of one server share a directory,
// `home` being this one's number in it; a connection that asks for a room of another loop moves
// there with its socket.
class RoomSockets {
 public:
  RoomSockets(boost::asio::io_context& events, RoomSocketOptions options, service::RoomDirectory* directory = nullptr,
              int home = 0);
  // Every loop of the server, by home, this one included; before any connection arrives.
  void Connect(std::span<RoomSockets* const> loops);
  ~RoomSockets();
  RoomSockets(const RoomSockets&) = delete;
  RoomSockets& operator=(const RoomSockets&) = delete;

  // Takes the connection that asked for the upgrade; answers the handshake and serves it.
  void Accept(boost::beast::tcp_stream stream, UpgradeRequest request);
  RoomServerStats Stats() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> m_impl;
};

}  // namespace rooms::server
