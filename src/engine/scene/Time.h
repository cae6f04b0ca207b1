#pragma once
#include <cstdint>

namespace engine {

// Logic frames run at a fixed 60 a second whatever the screen does; fixed steps at 50 a second.
inline constexpr double kFrameSeconds = 1.0 / 60.0;
inline constexpr float kFixedStepSeconds = 0.02f;

// The scene's clock. All of it is driven by the frame loop, never by the wall clock, so a
// headless run repeats exactly.
struct Time {
  double time = 0;            // scaled seconds since the scene started
  double unscaledTime = 0;    // unscaled seconds since the scene started
  double fixedTime = 0;       // scaled seconds of fixed steps run so far
  float deltaTime = 0;        // this frame's scaled seconds; reads kFixedStepSeconds inside a fixed step
  float unscaledDeltaTime = 0;
  float timeScale = 1.0f;
  uint64_t frameCount = 0;
  uint64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
