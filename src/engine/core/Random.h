#pragma once
// Seeded random streams. The match flow and presentation draw from separate streams, so a change
// of look never changes a match, and a headless run repeats exactly from its seed.
#include <cstdint>

namespace engine {

// PCG32 (O'Neill): small state, good statistics, identical on every platform.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = 0xda3e39cb94b95bdbULL) {
    Seed(seed, stream);
  }

  void Seed(uint64_t seed, uint64_t stream = 0xda3e39cb94b95bdbULL) {
    state_ = 0;
    inc_ = (stream << 1u) | 1u;
    Next();
    state_ += seed;
    Next();
  }

  uint32_t Next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // Integer in [minInclusive, maxExclusive); min when the range is empty.
  int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the draw unbiased.
    const uint32_t limit = static_cast<uint32_t>(-span) % span;
    uint32_t r = Next();
    while (r < limit) r = Next();
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
  }

  // Float in [0, 1).
  float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * (static_cast<float>(Next() >> 8) / 16777215.0f);
  }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace engine
