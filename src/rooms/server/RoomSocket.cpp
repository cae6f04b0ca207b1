// Boost.Beast's WebSocket lives in this one translation unit: it takes long to compile.
#include "rooms/server/RoomSocket.h"

#include <chrono>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

namespace rooms::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

constexpr auto kTickInterval = std::chrono::milliseconds(100);
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Session {
  explicit Session(beast::tcp_stream stream) : socket(std::move(stream)) {}
  websocket::stream<beast::tcp_stream> socket;
  service::ConnId id = 0;
  std::deque<std::vector<uint8_t>> queue;  // the front is being written
  size_t queuedBytes = 0;
  bool writing = false;
  bool closing = false;  // the service ended it: flush the queue, then close
  bool dropped = false;  // cut off at once
};

}  // namespace

bool IsRoomsUpgrade(const UpgradeRequest& request) {
  if (!websocket::is_upgrade(request)) return false;
  const std::string_view target(request.target().data(), request.target().size());
  return target.substr(0, target.find('?')) == protocol::kRoomsPath;
}

struct RoomSockets::Impl final : service::Outbox, std::enable_shared_from_this<Impl> {
  Impl(asio::io_context& events, RoomSocketOptions options)
      : events(events), maxQueuedBytes(options.maxQueuedBytes), service(*this, std::move(options.service)) {}

  // The service's outbox: it may not call back into the service, so a slow session is only
  // marked here and dropped by Settle() once the service has returned.
  void Send(service::ConnId conn, std::span<const uint8_t> frame) override {
    Session* session = Find(conn);
    if (!session || session->closing || session->dropped) return;
    if (session->queuedBytes + frame.size() > maxQueuedBytes) {
      session->dropped = true;
      slow.push_back(conn);
      return;
    }
    session->queue.emplace_back(frame.begin(), frame.end());
    session->queuedBytes += frame.size();
    StartWriting(conn);
  }

  void Close(service::ConnId conn) override {
    Session* session = Find(conn);
    if (!session || session->closing) return;
    session->closing = true;
    StartWriting(conn);
  }

  Session* Find(service::ConnId conn) {
    auto it = sessions.find(conn);
    return it == sessions.end() ? nullptr : it->second.get();
  }

  void StartWriting(service::ConnId conn) {
    const std::shared_ptr<Session>& session = sessions.at(conn);
    if (session->writing) return;
    session->writing = true;
    asio::co_spawn(events, Write(shared_from_this(), session), asio::detached);
  }

  // Drops the sessions found slow: a leave for the others, which may find more.
  void Settle() {
    while (!slow.empty()) {
      const service::ConnId conn = slow.back();
      slow.pop_back();
      ++stats.droppedSlow;
      service.OnDisconnect(conn, NowMs());
      if (Session* session = Find(conn)) {
        beast::error_code ignored;
        beast::get_lowest_layer(session->socket).socket().close(ignored);
      }
    }
  }

  static asio::awaitable<void> Write(std::shared_ptr<Impl> self, std::shared_ptr<Session> session) {
    beast::error_code error;
    while (!session->queue.empty() && !session->dropped && !error) {
      co_await session->socket.async_write(asio::buffer(session->queue.front()),
                                           asio::redirect_error(asio::use_awaitable, error));
      session->queuedBytes -= session->queue.front().size();
      session->queue.pop_front();
    }
    if (session->closing && !session->dropped && !error)
      co_await session->socket.async_close(websocket::close_code::normal, asio::redirect_error(asio::use_awaitable, error));
    session->writing = false;
  }

  static asio::awaitable<void> Serve(std::shared_ptr<Impl> self, std::shared_ptr<Session> session, UpgradeRequest request) {
    websocket::stream<beast::tcp_stream>& socket = session->socket;
    beast::get_lowest_layer(socket).expires_never();  // the WebSocket's own timeouts from here
    socket.set_option(websocket::stream_base::timeout{.handshake_timeout = kHandshakeTimeout,
                                                      .idle_timeout = websocket::stream_base::none(),
                                                      .keep_alive_pings = false});
    socket.read_message_max(protocol::kMaxMessageBytes);
    socket.binary(true);
    beast::error_code error;
    co_await socket.async_accept(request, asio::redirect_error(asio::use_awaitable, error));
    if (error) co_return;

    session->id = self->nextConn++;
    self->sessions.emplace(session->id, session);
    ++self->stats.connections;
    self->service.OnConnect(session->id, NowMs());
    beast::flat_buffer buffer;
    for (;;) {
      co_await socket.async_read(buffer, asio::redirect_error(asio::use_awaitable, error));
      if (error) break;
      const auto* bytes = static_cast<const uint8_t*>(buffer.cdata().data());
      self->service.OnMessage(session->id, {bytes, buffer.size()}, NowMs());
      self->Settle();
      buffer.consume(buffer.size());
    }
    // Beast answers a frame over the limit with a close of its own.
    if (error == websocket::error::message_too_big) ++self->stats.oversized;
    self->sessions.erase(session->id);
    self->service.OnDisconnect(session->id, NowMs());  // nothing when the service ended it
    self->Settle();
  }

  static asio::awaitable<void> Tick(std::shared_ptr<Impl> self) {
    for (;;) {
      self->ticker.expires_after(kTickInterval);
      beast::error_code error;
      co_await self->ticker.async_wait(asio::redirect_error(asio::use_awaitable, error));
      if (error) co_return;
      self->service.Tick(NowMs());
      self->Settle();
    }
  }

  asio::io_context& events;
  const size_t maxQueuedBytes;
  service::Service service;
  std::unordered_map<service::ConnId, std::shared_ptr<Session>> sessions;
  std::vector<service::ConnId> slow;
  service::ConnId nextConn = 1;
  asio::steady_timer ticker{events};
  RoomServerStats stats;
};

RoomSockets::RoomSockets(asio::io_context& events, RoomSocketOptions options)
    : m_impl(std::make_shared<Impl>(events, std::move(options))) {
  asio::co_spawn(events, Impl::Tick(m_impl), asio::detached);
}

RoomSockets::~RoomSockets() { m_impl->ticker.cancel(); }

void RoomSockets::Accept(beast::tcp_stream stream, UpgradeRequest request) {
  // Frames are small and each is due at once: without this, a frame waits for the peer's
  // delayed acknowledgement of the one before (tens of milliseconds).
  beast::error_code ignored;
  stream.socket().set_option(asio::ip::tcp::no_delay(true), ignored);
  asio::co_spawn(m_impl->events,
                 Impl::Serve(m_impl, std::make_shared<Session>(std::move(stream)), std::move(request)),
                 asio::detached);
}

RoomServerStats RoomSockets::Stats() const {
  RoomServerStats stats = m_impl->stats;
  stats.service = m_impl->service.Stats();
  return stats;
}

std::string DescribeRoomStats(const RoomServerStats& stats) {
  uint64_t refused = 0;
  for (uint64_t count : stats.service.refused) refused += count;
  return "rooms: " + std::to_string(stats.connections) + " connections, " + std::to_string(stats.service.relayedCalls) +
         " calls and " + std::to_string(stats.service.relayedPositions) + " positions relayed, " +
         std::to_string(refused) + " requests refused, " + std::to_string(stats.oversized) + " oversized frames, " +
         std::to_string(stats.droppedSlow) + " slow connections dropped";
}

}  // namespace rooms::server
