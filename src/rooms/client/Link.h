// One connection from a game to a room service, whatever carries it: a socket to a server, the
// browser's WebSocket, or a service inside the same process. A frame is one whole protocol message.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace rooms::client {

enum class LinkState : uint8_t { Connecting, Open, Closed };

// Why a link closed: a stable code, the row of the interface text table that tells the player
// (0: nothing to tell), and the English text for the log.
#define ROOMS_LINK_CLOSES(X)                                                                      \
  X(None, 0, "")                                                                                 \
  X(ClosedByGame, 0, "closed by the game")                                                       \
  X(Unreachable, 302, "the room service could not be reached")                                   \
  X(Lost, 302, "the connection to the room service was lost")                                    \
  X(ClosedByService, 302, "the room service closed the connection")                              \
  X(ServiceStopped, 302, "the room service stopped")                                             \
  X(FrameTooLarge, 302, "the room service refused a message over its size limit")

enum class LinkCloseCode : uint8_t {
#define ROOMS_LINK_CLOSE_ENUM(name, textId, text) name,
  ROOMS_LINK_CLOSES(ROOMS_LINK_CLOSE_ENUM)
#undef ROOMS_LINK_CLOSE_ENUM
};

struct LinkClose {
  LinkCloseCode code = LinkCloseCode::None;
  int textId = 0;
  std::string_view text;
};

// The row of a code, from the table above.
LinkClose CloseOf(LinkCloseCode code);

// Receives the frames a link has gathered. The bytes are valid only during the call.
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  virtual void OnFrame(std::span<const uint8_t> frame) = 0;
};

class Link {
 public:
  virtual ~Link() = default;
  virtual LinkState State() const = 0;
  // Queues one frame for the service. Dropped when the link is not open.
  virtual void Send(std::span<const uint8_t> frame) = 0;
  // Advances the link to the game's clock, then hands every frame that arrived since the last call
  // to `sink`, in arrival order. The game calls it once a frame from its network dispatch.
  virtual void Drain(int64_t nowMs, FrameSink& sink) = 0;
  // Ends the connection; later sends are dropped and the state reads Closed.
  virtual void Close() = 0;
  // Why the link closed, for the log and the player's message; code None while it is open.
  virtual LinkClose CloseReason() const = 0;
};

// A link that never opens and reads Closed, Unreachable: for an address of no use.
std::unique_ptr<Link> OpenUnreachableLink();

}  // namespace rooms::client
