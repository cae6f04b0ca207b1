#pragma once
// Easing curves: map a tween's time fraction t in [0, 1] to its progress. Every curve gives
// exactly 0 at t = 0 and exactly 1 at t = 1; the back curves overshoot in between.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  OutQuad,  // the default: quick start, gentle landing
  OutCubic,
  InOutCubic,
  OutBack,    // overshoots the end, then settles: screens bouncing in
  InOutBack,  // pulls back first, overshoots the end
  OutBounce,  // lands with three shrinking bounces
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);

}  // namespace engine
