#pragma once
// SDL events to engine::Input. The mouse is finger 0 and touches get small ids from 1. Keys act
// as fingers on the on-screen controls (host/common/KeyFingers.h); Escape is the back key.
#include <SDL.h>
#include <glm/glm.hpp>

#include <unordered_map>

#include "engine/input/Input.h"
#include "host/common/KeyFingers.h"

namespace host::desktop {

// Where the picture sits in the window, to turn window points into picture pixels.
struct PictureMap {
  glm::vec2 windowToDrawable{1.0f};  // high-DPI scale
  glm::vec2 offset{0.0f};            // picture's top left in drawable pixels
  glm::vec2 drawableToPicture{1.0f};
  glm::vec2 pictureSize{1.0f};
  glm::vec2 windowSize{1.0f};  // in window points, for touches that come normalised to it
  glm::vec2 ToPicture(glm::vec2 windowPoint) const { return (windowPoint * windowToDrawable - offset) * drawableToPicture; }
};

class DesktopInput {
 public:
  static constexpr int kMouseFinger = 0;
  static constexpr int kLeftKeysFinger = KeyFingers::kLeftFinger;
  static constexpr int kRightKeysFinger = KeyFingers::kRightFinger;

  explicit DesktopInput(engine::Input& input) : input_(input) {}
  void SetPictureMap(const PictureMap& map) { map_ = map; }
  // Handles input events; returns false for events that are not input.
  bool Handle(const SDL_Event& event);
  void ReleaseEverything();  // focus lost: nothing stays held

 private:
  void Key(SDL_Keycode key, bool down);
  int FingerFor(SDL_FingerID id, bool create);

  engine::Input& input_;
  PictureMap map_;
  std::unordered_map<SDL_FingerID, int> fingers_;
  KeyFingers keys_{input_};
  bool mouseDown_ = false;
};

}  // namespace host::desktop
