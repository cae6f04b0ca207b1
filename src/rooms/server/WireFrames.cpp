/*
 * Writes WebSocket frames into a byte vector and parses a client's frames out of a fixed buffer.
 * Bytes go in through Space() and Commit(), then Next() is called until it returns nothing, before
 * Space() is called again: draining keeps room in the buffer, and Space() shifts the bytes that
 * earlier payloads point into. Data() decides whether a text or binary frame is a message by
 * itself or a piece to gather in m_fragments. A close or a protocol error sets m_failed, which
 * ends reading for good.
 */
#include "rooms/server/WireFrames.h"

#include <algorithm>
#include <cstring>

namespace rooms::server {
namespace {

constexpr uint8_t kFinal = 0x80;
constexpr uint8_t kReserved = 0x70;
constexpr uint8_t kOpMask = 0x0f;
constexpr uint8_t kMasked = 0x80;
constexpr uint8_t kLengthMask = 0x7f;
constexpr uint8_t kLength16 = 126;
constexpr uint8_t kLength64 = 127;
constexpr size_t kMaskBytes = 4;
// The longest header: two fixed bytes, an eight-byte length and the mask, 14 bytes in all.
constexpr size_t kMaxHeaderBytes = 2 + 8 + kMaskBytes;
constexpr size_t kMaxControlPayload = 125;

bool IsControl(uint8_t op) { return (op & 0x08) != 0; }

bool IsKnown(uint8_t op) {
  switch (static_cast<WireOp>(op)) {
    case WireOp::Continuation: case WireOp::Text: case WireOp::Binary:
    case WireOp::Close: case WireOp::Ping: case WireOp::Pong:
      return true;
  }
  return false;
}

uint64_t BigEndian(const uint8_t* bytes, size_t count) {
  uint64_t value = 0;
  for (size_t i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

void AppendFrame(std::vector<uint8_t>& out, WireOp op, std::span<const uint8_t> payload) {
  out.push_back(kFinal | static_cast<uint8_t>(op));
  const size_t size = payload.size();
  // Lengths up to 125 fit in the second byte; 300 is written as 126, 0x01, 0x2C, and 70000 as 127
  // and eight bytes.
  if (size < kLength16) {
    out.push_back(static_cast<uint8_t>(size));
  } else if (size <= 0xffff) {
    out.insert(out.end(), {kLength16, static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)});
  } else {
    out.push_back(kLength64);
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(uint64_t(size) >> shift));
  }
  out.insert(out.end(), payload.begin(), payload.end());
}

void AppendClose(std::vector<uint8_t>& out, uint16_t code) {
  const uint8_t payload[] = {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
  AppendFrame(out, WireOp::Close, payload);
}

FrameReader::FrameReader(size_t maxMessageBytes)
    : m_maxMessageBytes(maxMessageBytes), m_buffer(std::max(maxMessageBytes, kMaxControlPayload) + kMaxHeaderBytes) {}

std::span<uint8_t> FrameReader::Space() {
  if (m_start > 0) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_start, m_end - m_start);
    m_end -= m_start;
    m_start = 0;
  }
  return {m_buffer.data() + m_end, m_buffer.size() - m_end};
}

std::optional<WireEvent> FrameReader::Fail(uint16_t code) {
  m_failed = true;
  return WireEvent{.kind = WireEvent::Kind::Error, .code = code};
}

std::optional<WireEvent> FrameReader::Next() {
  while (!m_failed) {
    uint8_t* const at = m_buffer.data() + m_start;
    const size_t held = m_end - m_start;
    if (held < 2) return std::nullopt;
    const uint8_t op = at[0] & kOpMask;
    const bool final = (at[0] & kFinal) != 0;
    // These checks need just the first two bytes, so a bad frame is refused before its length or
    // payload arrives.
    if ((at[0] & kReserved) != 0 || (at[1] & kMasked) == 0 || !IsKnown(op)) return Fail(kCloseProtocolError);

    size_t header = 2;
    uint64_t length = at[1] & kLengthMask;
    if (length == kLength16 || length == kLength64) {
      const size_t count = length == kLength16 ? 2 : 8;
      if (held < header + count) return std::nullopt;
      length = BigEndian(at + header, count);
      header += count;
    }
    if (IsControl(op) && (!final || length > kMaxControlPayload)) return Fail(kCloseProtocolError);
    // The limit is for the whole message: with 1000 allowed and 600 gathered, a piece of 401 fails
    // and one of 400 passes. The gathered pieces passed this same check, so the subtraction can't
    // wrap, and bounding the length here keeps the sum below from overflowing.
    if (!IsControl(op) && length > m_maxMessageBytes - (m_inMessage ? m_fragments.size() : 0)) return Fail(kCloseTooBig);
    header += kMaskBytes;
    if (held < header + length) return std::nullopt;

    const uint8_t* mask = at + header - kMaskBytes;
    uint8_t* payload = at + header;
    // Unmasking changes the buffer, so it waits for the whole frame: done on a partial one, it
    // would be undone by the next attempt.
    for (size_t i = 0; i < length; ++i) payload[i] ^= mask[i % kMaskBytes];
    m_start += header + length;
    const std::span<const uint8_t> bytes(payload, length);

    switch (static_cast<WireOp>(op)) {
      case WireOp::Ping:
        return WireEvent{.kind = WireEvent::Kind::Ping, .payload = bytes};
      case WireOp::Pong:
        continue;
      case WireOp::Close:
        m_failed = true;  // nothing is read after a close
        return WireEvent{.kind = WireEvent::Kind::Close,
                         .code = length >= 2 ? static_cast<uint16_t>(BigEndian(payload, 2)) : kCloseNormal};
      default:
        if (auto event = Data(static_cast<WireOp>(op), final, bytes)) return event;
    }
  }
  return std::nullopt;
}

// A data frame: a whole message, the first or a later piece of one, or out of order.
std::optional<WireEvent> FrameReader::Data(WireOp op, bool final, std::span<const uint8_t> payload) {
  const bool continuation = op == WireOp::Continuation;
  // A continuation needs a message under way, and a text or binary frame needs none. Control
  // frames between the pieces don't come here, so they leave the message intact.
  if (continuation != m_inMessage) return Fail(kCloseProtocolError);
  if (!m_inMessage && final) return WireEvent{.kind = WireEvent::Kind::Message, .payload = payload};
  if (!m_inMessage) m_fragments.clear();
  m_fragments.insert(m_fragments.end(), payload.begin(), payload.end());
  m_inMessage = !final;
  if (!final) return std::nullopt;
  return WireEvent{.kind = WireEvent::Kind::Message, .payload = m_fragments};
}

}  // namespace rooms::server
