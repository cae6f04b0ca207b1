#pragma once
// A float's bit pattern, for comparisons that must tell 0 from -0 and see NaN equal to itself.
// (The browser build's library has no std::bit_cast.)
#include <cstdint>
#include <cstring>

namespace engine {

inline uint32_t FloatBits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace engine
