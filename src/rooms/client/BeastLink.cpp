// The native link: a WebSocket client on an I/O thread of its own. Frames cross to the game's
// thread through a queue under a mutex; the game's calls only take that mutex or post work to
// the thread, so the game never waits on the network. Beast lives in this one translation unit.
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "rooms/client/RoomsUrl.h"
#include "rooms/client/SocketLink.h"
#include "rooms/protocol/Messages.h"

namespace rooms::client {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr auto kConnectTimeout = std::chrono::seconds(5);

// Resolve, connect, handshake and then an endless read: each step starts the next from its
// completion handler, and a failure at any of them ends in Finish. Writes form a second chain
// beside the reads.
class BeastLink final : public Link {
 public:
  explicit BeastLink(RoomsAddress address) : m_address(std::move(address)) {
    // Queued before the thread starts: run() returns as soon as it has no work, so it needs the
    // pending resolve to stay alive.
    Connect();
    m_thread = std::thread([this] { m_events.run(); });
  }

  ~BeastLink() override {
    // Makes run() return without waiting for pending operations. The join must come before the
    // members go, because a running handler uses them through `this`.
    m_events.stop();
    m_thread.join();
  }

  LinkState State() const override {
    std::lock_guard lock(m_mutex);
    return m_state;
  }

  void Send(std::span<const uint8_t> frame) override {
    // Frames sent while still connecting are dropped here, not kept for later.
    if (State() != LinkState::Open) return;
    // The span may not outlive the call, so the bytes are copied into the handler, which is
    // mutable so that it can move them on.
    asio::post(m_events, [this, bytes = std::vector<uint8_t>(frame.begin(), frame.end())]() mutable {
      m_outgoing.push_back(std::move(bytes));
      // A size of 1 means the queue was empty and no write is running. With more, the running
      // write's handler will get to this frame; a websocket stream allows one write at a time.
      if (m_outgoing.size() == 1) WriteNext();
    });
  }

  void Drain(int64_t, FrameSink& sink) override {
    {
      std::lock_guard lock(m_mutex);
      // Swapped under the lock but delivered outside it: a sink that answers with Send takes the
      // same mutex, which would deadlock if it were still held.
      m_draining.swap(m_incoming);
    }
    for (const std::vector<uint8_t>& frame : m_draining) sink.OnFrame(frame);
    m_draining.clear();
  }

  void Close() override {
    {
      std::lock_guard lock(m_mutex);
      if (m_state == LinkState::Closed) return;
      // Set here and not in the handler, so the game reads Closed at once and Finish, coming
      // later, leaves the reason as ClosedByGame.
      m_state = LinkState::Closed;
      m_close = LinkCloseCode::ClosedByGame;
    }
    // The socket is not safe to use from two threads, so closing it is left to the I/O thread.
    asio::post(m_events, [this] {
      if (m_socket.is_open()) m_socket.async_close(websocket::close_code::normal, [](beast::error_code) {});
      else beast::get_lowest_layer(m_socket).close();
    });
  }

  LinkClose CloseReason() const override {
    std::lock_guard lock(m_mutex);
    return CloseOf(m_close);
  }

 private:
  // Everything below runs on the I/O thread.
  void Connect() {
    m_resolver.async_resolve(m_address.host, std::to_string(m_address.port),
                             [this](beast::error_code error, tcp::resolver::results_type found) {
                               if (error) return Finish(error);
                               // This limit covers the TCP connect only; the handshake gets its
                               // own below.
                               beast::get_lowest_layer(m_socket).expires_after(kConnectTimeout);
                               beast::get_lowest_layer(m_socket).async_connect(
                                   found, [this](beast::error_code error, const tcp::endpoint&) { Handshake(error); });
                             });
  }

  void Handshake(beast::error_code error) {
    if (error) return Finish(error);
    // The websocket stream keeps its own timers from here on, and the TCP stream's deadline would
    // otherwise cut the open connection.
    beast::get_lowest_layer(m_socket).expires_never();
    m_socket.set_option(websocket::stream_base::timeout{
        .handshake_timeout = kConnectTimeout, .idle_timeout = websocket::stream_base::none(), .keep_alive_pings = false});
    m_socket.binary(true);
    // A longer incoming message fails the read, which ends the connection.
    m_socket.read_message_max(protocol::kMaxMessageBytes);
    const std::string host = m_address.host + ":" + std::to_string(m_address.port);
    m_socket.async_handshake(host, m_address.path, [this](beast::error_code error) {
      if (error) return Finish(error);
      {
        std::lock_guard lock(m_mutex);
        // The game may have closed the link during the handshake; Closed must not turn back into
        // Open.
        if (m_state == LinkState::Connecting) m_state = LinkState::Open;
        m_opened = true;
      }
      ReadNext();
    });
  }

  void ReadNext() {
    m_socket.async_read(m_buffer, [this](beast::error_code error, size_t) {
      if (error) return Finish(error);
      // A flat buffer holds the message in one contiguous piece, so one pointer and the size
      // describe it.
      const auto bytes = static_cast<const uint8_t*>(m_buffer.cdata().data());
      {
        std::lock_guard lock(m_mutex);
        m_incoming.emplace_back(bytes, bytes + m_buffer.size());
      }
      // Without this the next message would be appended to the old one and both delivered as one
      // frame.
      m_buffer.consume(m_buffer.size());
      ReadNext();
    });
  }

  void WriteNext() {
    m_socket.async_write(asio::buffer(m_outgoing.front()), [this](beast::error_code error, size_t) {
      // The frame stays at the front until its write is done, because the write reads straight
      // from its bytes.
      m_outgoing.pop_front();
      // What is queued can no longer be delivered.
      if (error) m_outgoing.clear();
      else if (!m_outgoing.empty()) WriteNext();
    });
  }

  // The connection is over; says why, unless the game closed it first.
  void Finish(beast::error_code error) {
    std::lock_guard lock(m_mutex);
    if (m_state == LinkState::Closed) return;
    m_state = LinkState::Closed;
    // The order matters. Any failure before the handshake completes is Unreachable, whatever the
    // error. A service that refuses a message by its size also ends with error::closed, so the
    // close code is looked at before that error.
    if (!m_opened) m_close = LinkCloseCode::Unreachable;
    else if (m_socket.reason().code == websocket::close_code::too_big) m_close = LinkCloseCode::FrameTooLarge;
    else if (error == websocket::error::closed) m_close = LinkCloseCode::ClosedByService;
    else m_close = LinkCloseCode::Lost;
  }

  const RoomsAddress m_address;
  // Declared before the resolver and the socket, which are built on it and must be destroyed
  // first.
  asio::io_context m_events{1};
  tcp::resolver m_resolver{m_events};
  websocket::stream<beast::tcp_stream> m_socket{m_events};
  beast::flat_buffer m_buffer;
  std::deque<std::vector<uint8_t>> m_outgoing;  // the I/O thread's; the front is being written

  mutable std::mutex m_mutex;  // guards what both threads touch
  LinkState m_state = LinkState::Connecting;
  LinkCloseCode m_close = LinkCloseCode::None;
  bool m_opened = false;
  std::vector<std::vector<uint8_t>> m_incoming;

  std::vector<std::vector<uint8_t>> m_draining;  // the game thread's
  std::thread m_thread;                          // last: it starts once everything above exists
};

}  // namespace

std::unique_ptr<Link> OpenSocketLink(std::string_view url) {
  std::optional<RoomsAddress> address = ParseRoomsUrl(url);
  // The caller gets a link even for an address that does not parse, and learns of the failure from
  // its state.
  if (!address) return OpenUnreachableLink();
  return std::make_unique<BeastLink>(std::move(*address));
}

std::string PageRoomsUrl() { return {}; }

}  // namespace rooms::client
