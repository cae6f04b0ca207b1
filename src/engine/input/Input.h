#pragma once
// Input as the game reads it. The host reports presses and touches as they happen; the frame loop
// latches them so that an edge is seen by exactly one frame update and by exactly one fixed step
// (the first one that runs after it, even when a frame runs none).
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class Key : uint8_t {
  Left, Right, Up, Down, A, D, W, S, Space, Back, Enter, Backspace, Delete, Home, End, Tab,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};  // screen pixels, origin top left
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // ---- from the host
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void TouchDown(int fingerId, glm::vec2 position);
  void TouchMove(int fingerId, glm::vec2 position);
  void TouchUp(int fingerId, glm::vec2 position);
  void TypeText(const std::string& utf8);
  void ReleaseEverything();  // focus lost: nothing stays held

  // ---- from the frame loop
  void BeginFrame();
  void BeginFixedStep();
  void EndFixedStep();

  // ---- for the game: edges read from the frame's latch, or the fixed step's inside one
  bool KeyHeld(Key key) const { return held_[Index(key)]; }
  bool KeyDown(Key key) const { return (inFixedStep_ ? fixedDown_ : frameDown_)[Index(key)]; }
  bool KeyUp(Key key) const { return (inFixedStep_ ? fixedUp_ : frameUp_)[Index(key)]; }
  // Touches of this frame with their phases: began and ended ones appear exactly once.
  const std::vector<Touch>& Touches() const { return frameTouches_; }
  int TouchCount() const { return static_cast<int>(frameTouches_.size()); }
  const std::string& TypedText() const { return frameText_; }

 private:
  using Bits = std::bitset<static_cast<size_t>(Key::Count)>;
  static size_t Index(Key key) { return static_cast<size_t>(key); }

  Bits held_, pendingDown_, pendingUp_, frameDown_, frameUp_, fixedPendingDown_, fixedPendingUp_, fixedDown_, fixedUp_;
  bool inFixedStep_ = false;
  struct LiveTouch {
    Touch touch;
    bool lifted = false;  // lifted before any frame saw it begin: it ends on the frame after
  };
  LiveTouch* FindLive(int fingerId);

  std::vector<LiveTouch> live_;      // fingers down now, as last reported
  std::vector<Touch> pendingEnded_;  // fingers lifted since the last frame
  std::vector<Touch> frameTouches_;
  std::string pendingText_, frameText_;
};

}  // namespace engine
