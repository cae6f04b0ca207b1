#pragma once
// SDL events to engine::Input. The mouse is finger 0 and touches get small ids from 1. Keys act
// as fingers on the on-screen controls, since a mouse cannot hold two buttons: Left/A holds a
// finger on the left half, Right/D on the right half (both at once aim), and the keys are also
// reported as keys; Space is the super button, Escape the back key.
#include <SDL.h>
#include <glm/glm.hpp>

#include <unordered_map>

#include "engine/input/Input.h"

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
  static constexpr int kLeftKeysFinger = 101;
  static constexpr int kRightKeysFinger = 102;

  explicit DesktopInput(engine::Input& input) : input_(input) {}
  void SetPictureMap(const PictureMap& map) { map_ = map; }
  // Handles input events; returns false for events that are not input.
  bool Handle(const SDL_Event& event);
  void ReleaseEverything();  // focus lost: nothing stays held

 private:
  void Key(SDL_Keycode key, bool down);
  void UpdateKeyFinger(int finger, bool held, glm::vec2 at);
  int FingerFor(SDL_FingerID id, bool create);

  engine::Input& input_;
  PictureMap map_;
  std::unordered_map<SDL_FingerID, int> fingers_;
  int leftKeys_ = 0, rightKeys_ = 0;  // how many of each half's keys are held
  bool mouseDown_ = false;
};

}  // namespace host::desktop
