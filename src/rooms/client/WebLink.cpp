// The browser's link: the page's WebSocket. Its events arrive on the page's one thread between
// frames; they queue frames that the next Drain hands to the game.
#include <deque>
#include <vector>

#include <emscripten/emscripten.h>
#include <emscripten/websocket.h>

#include "rooms/client/SocketLink.h"

namespace rooms::client {
namespace {

// The close code a WebSocket sends for a message over the receiver's limit.
constexpr unsigned short kTooBigCode = 1009;
constexpr unsigned short kNormalCode = 1000;
// Counts the terminating zero, which stringToUTF8 writes within the size it is given.
constexpr int kUrlBytes = 512;

// The page's own server, over TLS when the page came over it.
EM_JS(void, arrowfall_page_rooms_url, (char* buffer, int size), {
  const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
  stringToUTF8(scheme + location.host + '/rooms', buffer, size);
});

// The state only moves forward, from Connecting to Open to Closed. The socket's callbacks hold a
// raw pointer to this object, so it must stay at one address until the destructor deletes the
// socket.
class WebLink final : public Link {
 public:
  explicit WebLink(const std::string& url) {
    EmscriptenWebSocketCreateAttributes attributes;
    emscripten_websocket_init_create_attributes(&attributes);
    attributes.url = url.c_str();
    attributes.createOnMainThread = EM_TRUE;
    m_socket = emscripten_websocket_new(&attributes);
    // A handle of zero or less means no socket was made. The link is then born Closed, no callback
    // is registered, and the destructor has nothing to release.
    if (m_socket <= 0) {
      m_state = LinkState::Closed;
      m_close = LinkCloseCode::Unreachable;
      return;
    }
    emscripten_websocket_set_onopen_callback(m_socket, this, &WebLink::OnOpen);
    emscripten_websocket_set_onmessage_callback(m_socket, this, &WebLink::OnMessage);
    emscripten_websocket_set_onclose_callback(m_socket, this, &WebLink::OnClose);
  }

  ~WebLink() override {
    if (m_socket <= 0) return;
    // A link that is already Closed has had its close, from either side, so only the handle is
    // left to free.
    if (m_state != LinkState::Closed) emscripten_websocket_close(m_socket, kNormalCode, "");
    emscripten_websocket_delete(m_socket);  // no event reaches us after this
  }

  LinkState State() const override { return m_state; }

  void Send(std::span<const uint8_t> frame) override {
    if (m_state != LinkState::Open) return;
    // The C interface takes a non-const pointer, hence the cast.
    emscripten_websocket_send_binary(m_socket, const_cast<uint8_t*>(frame.data()), static_cast<uint32_t>(frame.size()));
  }

  void Drain(int64_t, FrameSink& sink) override {
    while (!m_incoming.empty()) {
      // Taken off the queue before the sink runs, so the loop holds no reference into the deque
      // while game code executes. The state is not consulted: frames queued before a close are
      // still delivered after it.
      const std::vector<uint8_t> frame = std::move(m_incoming.front());
      m_incoming.pop_front();
      sink.OnFrame(frame);
    }
  }

  void Close() override {
    if (m_state == LinkState::Closed) return;
    // Set before the socket is closed, so the close event that follows finds Closed and leaves
    // ClosedByGame in place.
    m_state = LinkState::Closed;
    m_close = LinkCloseCode::ClosedByGame;
    emscripten_websocket_close(m_socket, kNormalCode, "");
  }

  LinkClose CloseReason() const override { return CloseOf(m_close); }

 private:
  static EM_BOOL OnOpen(int, const EmscriptenWebSocketOpenEvent*, void* self) {
    auto& link = *static_cast<WebLink*>(self);
    if (link.m_state == LinkState::Connecting) link.m_state = LinkState::Open;
    // Stays true after the state has moved on, which lets OnClose tell a connection that never
    // opened from one that ended.
    link.m_opened = true;
    return EM_TRUE;
  }

  static EM_BOOL OnMessage(int, const EmscriptenWebSocketMessageEvent* event, void* self) {
    auto& link = *static_cast<WebLink*>(self);
    // Text messages are ignored, as are messages after Close. The bytes are copied because the
    // event's buffer does not outlive the callback.
    if (link.m_state == LinkState::Open && !event->isText)
      link.m_incoming.emplace_back(event->data, event->data + event->numBytes);
    return EM_TRUE;
  }

  static EM_BOOL OnClose(int, const EmscriptenWebSocketCloseEvent* event, void* self) {
    auto& link = *static_cast<WebLink*>(self);
    if (link.m_state == LinkState::Closed) return EM_TRUE;
    link.m_state = LinkState::Closed;
    // The order of the tests decides the reason. A clean close with code 1009 reads FrameTooLarge,
    // not ClosedByService, because the code is tested before wasClean.
    if (!link.m_opened) link.m_close = LinkCloseCode::Unreachable;
    else if (event->code == kTooBigCode) link.m_close = LinkCloseCode::FrameTooLarge;
    else if (event->wasClean) link.m_close = LinkCloseCode::ClosedByService;
    else link.m_close = LinkCloseCode::Lost;
    return EM_TRUE;
  }

  EMSCRIPTEN_WEBSOCKET_T m_socket = 0;
  LinkState m_state = LinkState::Connecting;
  LinkCloseCode m_close = LinkCloseCode::None;
  bool m_opened = false;
  std::deque<std::vector<uint8_t>> m_incoming;
};

}  // namespace

std::unique_ptr<Link> OpenSocketLink(std::string_view url) {
  const std::string text(url);
  if (text.rfind("ws://", 0) != 0 && text.rfind("wss://", 0) != 0) return OpenUnreachableLink();
  return std::make_unique<WebLink>(text);
}

std::string PageRoomsUrl() {
  char url[kUrlBytes] = {};
  arrowfall_page_rooms_url(url, sizeof url);
  return url;
}

}  // namespace rooms::client
