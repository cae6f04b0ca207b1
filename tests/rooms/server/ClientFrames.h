// A client's WebSocket frames as they go on the wire, masked as browsers send them.
#pragma once

#include <cstdint>
#include <vector>

namespace rooms::testing {

inline constexpr uint8_t kFinalFrame = 0x80;

// `first` is the frame's first byte (final bit and opcode); payloads past 64 KB are not needed here.
inline std::vector<uint8_t> ClientFrame(uint8_t first, std::vector<uint8_t> payload, bool masked = true) {
  constexpr uint8_t kMask[4] = {0x12, 0x34, 0x56, 0x78};
  std::vector<uint8_t> frame{first};
  const uint8_t maskBit = masked ? 0x80 : 0;
  if (payload.size() < 126) {
    frame.push_back(maskBit | static_cast<uint8_t>(payload.size()));
  } else {
    frame.insert(frame.end(), {uint8_t(maskBit | 126), uint8_t(payload.size() >> 8), uint8_t(payload.size())});
  }
  if (masked) frame.insert(frame.end(), std::begin(kMask), std::end(kMask));
  for (size_t i = 0; i < payload.size(); ++i) frame.push_back(masked ? payload[i] ^ kMask[i % 4] : payload[i]);
  return frame;
}

}  // namespace rooms::testing
