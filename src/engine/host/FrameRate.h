#pragma once
// The frame rate the game asks for, as a scene service the host reads when it paces its frames.
namespace engine {

struct FrameRate {
  int target = 60;  // frames a second
};

}  // namespace engine
