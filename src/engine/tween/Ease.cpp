#include "engine/tween/Ease.h"

namespace engine {
namespace {

// How far the back curves overshoot: about 10% past the end.
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve spreads its overshoot over both halves.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;

float OutBounce(float t) {
  // Four parabolas joined end to end, each a bounce lower than the last.
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    const float u = t - 1.5f / kSpan;
    return kScale * u * u + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    const float u = t - 2.25f / kSpan;
    return kScale * u * u + 0.9375f;
  }
  const float u = t - 2.625f / kSpan;
  return kScale * u * u + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
    }
    case Ease::InOutBack: {
      constexpr float s = kInOutBackOvershoot;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((s + 1.0f) * u - s);
      }
      const float u = 2.0f * t - 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace engine
