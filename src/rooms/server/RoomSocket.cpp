// Boost.Beast's WebSocket lives in this one translation unit: it takes long to compile.
#include "rooms/server/RoomSocket.h"
#include "rooms/server/WireFrames.h"

#include <unistd.h>

#include <chrono>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/websocket.hpp>

namespace rooms::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// The room tick: positions go out about 30 times a second, and silent connections are timed out.
constexpr auto kTickInterval = std::chrono::milliseconds(33);
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);
constexpr auto kMoveWait = std::chrono::milliseconds(1);  // how often a moving session looks whether its write is out
constexpr service::ConnId kMaxRoomLoops = 256;
// A turn's frames for one player come to a few hundred bytes; a write buffer grown past this by a
// backlog is given back once it is out, so ten thousand idle sessions do not each keep their peak.
constexpr size_t kKeptWriteBytes = 2048;

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Past the handshake a connection is its socket and this framing: Beast's stream only answers the
// handshake, so that every frame queued for a connection leaves in one write.
struct Session {
  explicit Session(tcp::socket socket) : socket(std::move(socket)) {}
  tcp::socket socket;
  service::ConnId id = 0;
  FrameReader reader{protocol::kMaxMessageBytes};
  std::vector<uint8_t> pending;   // framed, waiting for the next write
  std::vector<uint8_t> inFlight;  // the write under way
  bool writing = false;
  bool flushDue = false;  // in the list of sessions the next flush writes
  bool closing = false;   // a close frame is queued: nothing after it, and the socket's sending side ends once it is out
  bool dropped = false;   // cut off at once
  std::optional<service::Arrival> leaving;  // asked for a room of another loop: it goes there
  int leavingFor = 0;
};

// What of a session goes along to another loop; its socket stays, closed, with the loop it was made on.
struct Moving {
  service::ConnId id = 0;
  int descriptor = -1;
  tcp protocol = tcp::v4();
  FrameReader reader;
  std::vector<uint8_t> pending;
  service::Arrival arrival;
};

}  // namespace

bool IsRoomsUpgrade(const UpgradeRequest& request) {
  if (!websocket::is_upgrade(request)) return false;
  const std::string_view target(request.target().data(), request.target().size());
  return target.substr(0, target.find('?')) == protocol::kRoomsPath;
}

struct RoomSockets::Impl final : service::Outbox, std::enable_shared_from_this<Impl> {
  Impl(asio::io_context& events, RoomSocketOptions options, service::RoomDirectory* directory, int home)
      : events(events), maxQueuedBytes(options.maxQueuedBytes), home(home),
        service(*this, std::move(options.service), directory, home) {}

  // The service's outbox: it may not call back into the service, so a slow session is only
  // marked here and dropped by Settle() once the service has returned.
  void Send(service::ConnId conn, std::span<const uint8_t> frame) override {
    auto it = sessions.find(conn);
    if (it != sessions.end()) Queue(it->second, WireOp::Binary, frame);
  }

  void Close(service::ConnId conn) override {
    auto it = sessions.find(conn);
    if (it != sessions.end()) QueueClose(it->second, kCloseNormal);
  }

  // Marked here, while the service is still dispatching; the session's reader moves it once the
  // service has returned.
  void HandOver(int to, service::Arrival arrival) override {
    auto it = sessions.find(arrival.conn);
    if (it == sessions.end() || to < 0 || size_t(to) >= peers.size()) return;
    it->second->leavingFor = to;
    it->second->leaving = std::move(arrival);
  }

  // Every frame for a session passes its bound here, the answers to pings too: a client that
  // stops reading is marked slow however it filled its queue.
  void Queue(const std::shared_ptr<Session>& session, WireOp op, std::span<const uint8_t> payload) {
    if (session->closing || session->dropped) return;
    if (session->pending.size() + session->inFlight.size() + payload.size() > maxQueuedBytes) {
      session->dropped = true;
      slow.push_back(session->id);
      return;
    }
    AppendFrame(session->pending, op, payload);
    FlushSoon(session);
  }

  Session* Find(service::ConnId conn) {
    auto it = sessions.find(conn);
    return it == sessions.end() ? nullptr : it->second.get();
  }

  void QueueClose(const std::shared_ptr<Session>& session, uint16_t code) {
    if (session->closing || session->dropped) return;
    session->closing = true;
    AppendClose(session->pending, code);
    FlushSoon(session);
  }

  // Frames queued while the loop handles what is ready now leave together: one write for each
  // session, once the handlers already due have run.
  void FlushSoon(const std::shared_ptr<Session>& session) {
    if (session->flushDue) return;
    session->flushDue = true;
    due.push_back(session);
    if (due.size() == 1) asio::post(events, [self = shared_from_this()] { self->FlushDue(); });
  }

  void FlushDue() {
    std::vector<std::shared_ptr<Session>> now;
    now.swap(due);
    for (const std::shared_ptr<Session>& session : now) {
      session->flushDue = false;
      if (!session->writing) WriteNext(shared_from_this(), session);
    }
    now.clear();
    if (due.empty()) due.swap(now);  // keeps the list's room for the next round
  }

  // Writes all that is pending in one go, then what piled up meanwhile; after the close frame the
  // sending side ends, so the peer sees the connection finish.
  static void WriteNext(std::shared_ptr<Impl> self, std::shared_ptr<Session> session) {
    if (session->dropped) return;
    if (session->pending.empty()) {
      if (session->closing) {
        beast::error_code ignored;
        session->socket.shutdown(tcp::socket::shutdown_send, ignored);
      }
      return;
    }
    session->writing = true;
    session->inFlight.swap(session->pending);
    Session& s = *session;
    asio::async_write(s.socket, asio::buffer(s.inFlight),
                      [self = std::move(self), session = std::move(session)](const beast::error_code& error, size_t) {
                        session->writing = false;
                        session->inFlight.clear();
                        if (session->inFlight.capacity() > kKeptWriteBytes) std::vector<uint8_t>().swap(session->inFlight);
                        if (error) return;  // the read side sees the broken connection and ends it
                        WriteNext(self, session);
                      });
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
        session->socket.close(ignored);
      }
    }
  }

  // Beast answers the handshake, on the socket itself; the stream is gone once it is done.
  static asio::awaitable<bool> Handshake(tcp::socket& socket, UpgradeRequest request) {
    websocket::stream<tcp::socket&> handshake(socket);
    handshake.set_option(websocket::stream_base::timeout{.handshake_timeout = kHandshakeTimeout,
                                                         .idle_timeout = websocket::stream_base::none(),
                                                         .keep_alive_pings = false});
    beast::error_code error;
    co_await handshake.async_accept(request, asio::redirect_error(asio::use_awaitable, error));
    co_return !error;
  }

  // One frame read from the session; false once nothing more is to be read.
  bool Take(const std::shared_ptr<Session>& session, const WireEvent& event, int64_t nowMs) {
    switch (event.kind) {
      case WireEvent::Kind::Message:
        service.OnMessage(session->id, event.payload, nowMs);
        Settle();
        return !session->dropped && !session->leaving;
      case WireEvent::Kind::Ping:
        Queue(session, WireOp::Pong, event.payload);
        Settle();
        return !session->dropped;
      case WireEvent::Kind::Close:
        QueueClose(session, event.code);  // the answer to a close echoes its code
        return false;
      case WireEvent::Kind::Error:
        if (event.code == kCloseTooBig) ++stats.oversized;
        QueueClose(session, event.code);
        return false;
    }
    return false;
  }

  static asio::awaitable<void> Serve(std::shared_ptr<Impl> self, std::shared_ptr<Session> session, UpgradeRequest request) {
    if (!co_await Handshake(session->socket, std::move(request))) co_return;

    // Ids carry the loop that made them, so they stay unique when a session moves to another.
    session->id = self->nextConn++ * kMaxRoomLoops + service::ConnId(self->home);
    self->sessions.emplace(session->id, session);
    ++self->stats.connections;
    self->service.OnConnect(session->id, NowMs());
    co_await Read(self, session);
  }

  // The frames already read, then the socket's, until it ends or the session leaves for another loop.
  static asio::awaitable<void> Read(std::shared_ptr<Impl> self, std::shared_ptr<Session> session) {
    bool reading = self->TakeRead(session, NowMs());
    while (reading) {
      beast::error_code error;
      const std::span<uint8_t> space = session->reader.Space();
      const size_t got = co_await session->socket.async_read_some(asio::buffer(space.data(), space.size()),
                                                                  asio::redirect_error(asio::use_awaitable, error));
      if (error) break;
      session->reader.Commit(got);
      reading = self->TakeRead(session, NowMs());  // one reading of the clock for all the frames of one read
    }
    if (session->leaving && !session->dropped) co_return co_await Leave(self, session);
    self->sessions.erase(session->id);
    self->service.OnDisconnect(session->id, NowMs());  // nothing when the service ended it
    self->Settle();
  }

  bool TakeRead(const std::shared_ptr<Session>& session, int64_t nowMs) {
    while (const std::optional<WireEvent> event = session->reader.Next())
      if (!Take(session, *event, nowMs)) return false;
    return true;
  }

  // Moves a session to the loop holding the room it asked for: once its write under way is out,
  // the socket's descriptor, the bytes read and not yet taken and the frames not yet written go
  // there, and that loop's service answers the request.
  static asio::awaitable<void> Leave(std::shared_ptr<Impl> self, std::shared_ptr<Session> session) {
    asio::steady_timer wait(self->events);
    while (session->writing) {
      wait.expires_after(kMoveWait);
      beast::error_code ignored;
      co_await wait.async_wait(asio::redirect_error(asio::use_awaitable, ignored));
    }
    self->sessions.erase(session->id);
    std::shared_ptr<Impl> to = self->peers[session->leavingFor].lock();
    if (!to) co_return;
    beast::error_code error;
    auto moving = std::make_shared<Moving>(Moving{.id = session->id,
                                                  .protocol = session->socket.local_endpoint(error).protocol(),
                                                  .reader = std::move(session->reader),
                                                  .pending = std::move(session->pending),
                                                  .arrival = std::move(*session->leaving)});
    if (!error) moving->descriptor = ::dup(session->socket.native_handle());
    session->socket.close(error);
    asio::post(to->events, [to, moving] { to->Arrive(std::move(*moving)); });
  }

  void Arrive(Moving from) {
    beast::error_code error;
    tcp::socket socket(events);
    if (from.descriptor >= 0) socket.assign(from.protocol, from.descriptor, error);
    if (from.descriptor < 0 || error) {
      if (from.descriptor >= 0) ::close(from.descriptor);
      // Lost on the way: answered into the void, then gone, so the figures stay right.
      service.Adopt(from.arrival, NowMs());
      service.OnDisconnect(from.id, NowMs());
      return;
    }
    auto session = std::make_shared<Session>(std::move(socket));
    session->id = from.id;
    session->reader = std::move(from.reader);
    sessions.emplace(session->id, session);
    if (!from.pending.empty()) {
      session->pending = std::move(from.pending);
      FlushSoon(session);
    }
    service.Adopt(from.arrival, NowMs());
    Settle();
    asio::co_spawn(events, Read(shared_from_this(), session), asio::detached);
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
  const int home;
  std::vector<std::weak_ptr<Impl>> peers;  // every loop of the server by home, this one too
  service::Service service;
  std::unordered_map<service::ConnId, std::shared_ptr<Session>> sessions;
  std::vector<service::ConnId> slow;
  std::vector<std::shared_ptr<Session>> due;  // sessions with frames for the next flush
  service::ConnId nextConn = 1;
  asio::steady_timer ticker{events};
  RoomServerStats stats;
};

RoomSockets::RoomSockets(asio::io_context& events, RoomSocketOptions options, service::RoomDirectory* directory,
                         int home)
    : m_impl(std::make_shared<Impl>(events, std::move(options), directory, home)) {
  m_impl->peers = {m_impl};
  asio::co_spawn(events, Impl::Tick(m_impl), asio::detached);
}

void RoomSockets::Connect(std::span<RoomSockets* const> loops) {
  m_impl->peers.clear();
  for (RoomSockets* loop : loops) m_impl->peers.push_back(loop->m_impl);
}

RoomSockets::~RoomSockets() { m_impl->ticker.cancel(); }

void RoomSockets::Accept(beast::tcp_stream stream, UpgradeRequest request) {
  // Frames are small and each is due at once: without this, a frame waits for the peer's
  // delayed acknowledgement of the one before (tens of milliseconds).
  beast::error_code ignored;
  stream.socket().set_option(asio::ip::tcp::no_delay(true), ignored);
  stream.socket().set_option(asio::socket_base::send_buffer_size(kRoomSocketSendBuffer), ignored);
  stream.expires_never();
  asio::co_spawn(m_impl->events,
                 Impl::Serve(m_impl, std::make_shared<Session>(stream.release_socket()), std::move(request)),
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
