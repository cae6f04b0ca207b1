#pragma once
// A scene with a tween system and a box to move, and time counted in frames of 1/60 s.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/tween/TweenSystem.h"
#include "support/EngineTest.h"

namespace testsupport {

class TweenTest : public EngineTest {
 protected:
  // Declared after the scene (in the base), so it goes first.
  engine::TweenSystem tweens{scene};
  engine::Object& box = scene.CreateObject("Box");

  static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }
  void Play(float seconds) { scene.RunFrames(Frames(seconds)); }
};

// Near, relative to the size of the expected value (360 degrees carries less precision than 1).
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance * std::max(1.0f, std::abs(expected[i]))) << "axis " << i;
}

}  // namespace testsupport
