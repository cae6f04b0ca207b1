// One connection from a game to a room service, whatever carries it: a socket to a server, the
// browser's WebSocket, or a service inside the same process. A frame is one whole protocol message.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace rooms::client {

enum class LinkState : uint8_t { Connecting, Open, Closed };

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
  // Why the link closed, for the log and the player's message; empty while it is open.
  virtual std::string CloseReason() const = 0;
};

}  // namespace rooms::client
