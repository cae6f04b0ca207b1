#pragma once
// The first touch as the character's control buttons read it, from the root scene's input.
// Positions are the engine's screen pixels (origin top left) unless a helper says otherwise.
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"

namespace game {

class InputCtrl {
 public:
  enum class TouchInfo : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4, None = 99 };

  // The last touch position read; zero at start.
  static inline glm::vec2 TouchPosition{0.0f};

  // The phase of the first touch of this frame; None when no finger is down.
  static TouchInfo GetTouch();
  // The position of touch idx (the last touch when idx is past the count), also kept in
  // TouchPosition; zero when no finger is down.
  static glm::vec2 GetTouchPosition(int idx);
  // The first touch's screen point as a world point on the camera's plane; nullopt with no finger
  // down.
  static std::optional<glm::vec3> GetTouchWorldPosition(const engine::Camera& camera);
};

namespace GameUtility {
// The first touch relative to the screen's centre in whole pixels, y up as the layouts are, for
// testing a finger against a button laid out around the centre.
glm::ivec2 GetTouchScreenPos(const glm::ivec2& screenSize);
// The same on the root scene's screen, as the control buttons ask it.
glm::ivec2 GetTouchScreenPos();
}  // namespace GameUtility

}  // namespace game
