/*
 * Turns packed RGB numbers into compile-time float colours, opaque unless given another alpha.
 */
#pragma once
// The game's colours, as the art direction names them.
#include <cstdint>

#include <glm/glm.hpp>

namespace content::palette {

// Red is the highest byte and each channel is divided by 255, with no gamma conversion: 0xff9f1c
// gives about (1.0, 0.624, 0.110, 1.0). Bits above the low 24 are ignored.
constexpr glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

inline constexpr glm::vec4 kInk = Hex(0x2b2340);
inline constexpr glm::vec4 kParchment = Hex(0xfff6e3);
inline constexpr glm::vec4 kOrange = Hex(0xff9f1c);
inline constexpr glm::vec4 kGold = Hex(0xffc93c);
inline constexpr glm::vec4 kBlue = Hex(0x3d8bff);
inline constexpr glm::vec4 kRed = Hex(0xff5a52);
inline constexpr glm::vec4 kGreen = Hex(0x39a96b);
inline constexpr glm::vec4 kPink = Hex(0xd957b5);
inline constexpr glm::vec4 kSkyTop = Hex(0x4fb2f5);
inline constexpr glm::vec4 kSkyLow = Hex(0xdff4ff);

}  // namespace content::palette
