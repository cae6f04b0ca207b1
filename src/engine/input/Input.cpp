/*
 * Gathers key, touch and text events as the host reports them and hands them over in batches. Host
 * calls fill the pending sets; BeginFrame moves those into what the game reads for that frame, and
 * also adds the key edges to a second pending set that BeginFixedStep takes. Touches and text have
 * no fixed-step latch and change only per frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::PressKey(Key key) {
  if (held_[Index(key)]) return;  // key repeat is not a new press
  held_[Index(key)] = true;
  pendingDown_[Index(key)] = true;
}

void Input::ReleaseKey(Key key) {
  // ReleaseEverything has already queued the up edge of the keys it let go, so their late release
  // must not queue another.
  if (!held_[Index(key)]) return;
  held_[Index(key)] = false;
  pendingUp_[Index(key)] = true;
}

Input::LiveTouch* Input::FindLive(int fingerId) {
  for (LiveTouch& t : live_)
    if (t.touch.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::TouchDown(int fingerId, glm::vec2 position) {
  if (LiveTouch* t = FindLive(fingerId)) {
    t->touch.position = position;
    return;
  }
  live_.push_back(LiveTouch{Touch{fingerId, position, TouchPhase::Began}});
}

void Input::TouchMove(int fingerId, glm::vec2 position) {
  if (LiveTouch* t = FindLive(fingerId)) {
    // Began stays until a frame has shown it; only the position follows the finger.
    if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
    t->touch.position = position;
  }
}

void Input::TouchUp(int fingerId, glm::vec2 position) {
  LiveTouch* t = FindLive(fingerId);
  if (!t) return;
  t->touch.position = position;
  if (t->touch.phase == TouchPhase::Began) {
    t->lifted = true;  // a tap between two frames still shows Began, then Ended, a frame each
    return;
  }
  pendingEnded_.push_back(Touch{fingerId, position, TouchPhase::Ended});
  live_.erase(live_.begin() + (t - live_.data()));
}

void Input::TypeText(const std::string& utf8) { pendingText_ += utf8; }

void Input::ReleaseEverything() {
  for (size_t i = 0; i < held_.size(); ++i)
    if (held_[i]) pendingUp_[i] = true;
  held_.reset();
  for (const LiveTouch& t : live_) pendingEnded_.push_back(Touch{t.touch.fingerId, t.touch.position, TouchPhase::Ended});
  live_.clear();
}

void Input::BeginFrame() {
  frameDown_ = pendingDown_;
  frameUp_ = pendingUp_;
  // Added, not assigned: when no fixed step runs between two frames, the edges of both wait for
  // the next step.
  fixedPendingDown_ |= pendingDown_;
  fixedPendingUp_ |= pendingUp_;
  pendingDown_.reset();
  pendingUp_.reset();
  frameText_.swap(pendingText_);
  pendingText_.clear();

  // Ended touches go first, so a finger lifted and set down again between frames reads as Ended,
  // then Began.
  frameTouches_.assign(pendingEnded_.begin(), pendingEnded_.end());
  pendingEnded_.clear();
  for (size_t i = 0; i < live_.size();) {
    LiveTouch& t = live_[i];
    frameTouches_.push_back(t.touch);
    if (t.lifted) {
      // Shown by the next BeginFrame, since this frame's ended touches were already copied above.
      pendingEnded_.push_back(Touch{t.touch.fingerId, t.touch.position, TouchPhase::Ended});
      live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Set after the copy, so a finger that does not move reads Stationary from the next frame on.
    t.touch.phase = TouchPhase::Stationary;
    ++i;
  }
}

void Input::BeginFixedStep() {
  inFixedStep_ = true;
  fixedDown_ = fixedPendingDown_;
  fixedUp_ = fixedPendingUp_;
  fixedPendingDown_.reset();
  fixedPendingUp_.reset();
}

void Input::EndFixedStep() {
  inFixedStep_ = false;
  fixedDown_.reset();
  fixedUp_.reset();
}

}  // namespace engine
