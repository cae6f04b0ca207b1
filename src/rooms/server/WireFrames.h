#pragma once
// The WebSocket framing of a room connection once its handshake is done: the server's frames go
// out unmasked and whole, appended to one buffer so that a connection's frames leave in one write;
// a client's masked frames are read in place from one fixed buffer, with no copy unless a message
// comes in fragments.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rooms::server {

enum class WireOp : uint8_t { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

// Close codes this server sends.
inline constexpr uint16_t kCloseNormal = 1000;
inline constexpr uint16_t kCloseProtocolError = 1002;
inline constexpr uint16_t kCloseTooBig = 1009;

// Appends one final, unmasked frame.
void AppendFrame(std::vector<uint8_t>& out, WireOp op, std::span<const uint8_t> payload);
void AppendClose(std::vector<uint8_t>& out, uint16_t code);

struct WireEvent {
  enum class Kind : uint8_t { Message, Ping, Close, Error };
  Kind kind = Kind::Message;
  std::span<const uint8_t> payload;  // a message's or a ping's bytes
  uint16_t code = 0;                 // Close: the peer's code (normal when it gave none); Error: the code to close with
};

class FrameReader {
 public:
  explicit FrameReader(size_t maxMessageBytes);

  // Where the next bytes read from the socket go; never empty while no error was found.
  std::span<uint8_t> Space();
  void Commit(size_t bytes) { m_end += bytes; }
  // The next event in the bytes so far, or none until more arrive. A payload stays valid until the
  // next call to Space(). After an error, nothing more.
  std::optional<WireEvent> Next();

 private:
  std::optional<WireEvent> Fail(uint16_t code);
  std::optional<WireEvent> Data(WireOp op, bool final, std::span<const uint8_t> payload);

  size_t m_maxMessageBytes;
  std::vector<uint8_t> m_buffer;     // room for one whole frame of the largest size allowed
  size_t m_start = 0;                // the first byte not yet taken
  size_t m_end = 0;                  // one past the last byte read
  std::vector<uint8_t> m_fragments;  // a message arriving in pieces, so far
  bool m_inMessage = false;
  bool m_failed = false;
};

}  // namespace rooms::server
