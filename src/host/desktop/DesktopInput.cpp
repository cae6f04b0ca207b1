/*
 * Turns SDL events into touches, key presses and typed text for engine::Input. Handle sorts the
 * events; mouse and touch positions pass through map_, so the picture map has to match the window
 * before events are handled. Touches get their finger number from FingerFor, while keys pass
 * through GameKey to keys_. What is held between events lives in fingers_, keys_ and mouseDown_,
 * and ReleaseEverything clears all three together with the input's own state.
 */
#include "host/desktop/DesktopInput.h"

namespace host::desktop {
namespace {

bool GameKey(SDL_Keycode key, engine::Key& out) {
  switch (key) {
    case SDLK_LEFT: out = engine::Key::Left; return true;
    case SDLK_RIGHT: out = engine::Key::Right; return true;
    case SDLK_UP: out = engine::Key::Up; return true;
    case SDLK_DOWN: out = engine::Key::Down; return true;
    case SDLK_a: out = engine::Key::A; return true;
    case SDLK_d: out = engine::Key::D; return true;
    case SDLK_w: out = engine::Key::W; return true;
    case SDLK_s: out = engine::Key::S; return true;
    case SDLK_SPACE: out = engine::Key::Space; return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: out = engine::Key::Back; return true;
    case SDLK_RETURN: out = engine::Key::Enter; return true;
    case SDLK_BACKSPACE: out = engine::Key::Backspace; return true;
    case SDLK_DELETE: out = engine::Key::Delete; return true;
    case SDLK_HOME: out = engine::Key::Home; return true;
    case SDLK_END: out = engine::Key::End; return true;
    case SDLK_TAB: out = engine::Key::Tab; return true;
    default: break;
  }
  // The offset from F1 carries over, so SDLK_F3, 2 past SDLK_F1, becomes Key::F1 + 2. This needs
  // F1 to F12 to stay consecutive in engine::Key.
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    out = static_cast<engine::Key>(static_cast<int>(engine::Key::F1) + (key - SDLK_F1));
    return true;
  }
  return false;
}

}  // namespace

bool DesktopInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A key held down sends repeated key-down events; only the first one counts as a press.
      if (e.key.repeat == 0) Key(e.key.keysym.sym, e.type == SDL_KEYDOWN);
      return true;
    case SDL_TEXTINPUT: input_.TypeText(e.text.text); return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      const glm::vec2 at = map_.ToPicture({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      mouseDown_ ? input_.TouchDown(kMouseFinger, at) : input_.TouchUp(kMouseFinger, at);
      return true;
    }
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, because a hovering mouse touches
      // nothing.
      if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
        input_.TouchMove(kMouseFinger, map_.ToPicture({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions come normalised to the window.
      const glm::vec2 window(static_cast<float>(e.tfinger.x), static_cast<float>(e.tfinger.y));
      const glm::vec2 at = map_.ToPicture(window * map_.windowSize);
      const int finger = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      // A motion or lift whose touch is no longer in fingers_, as after ReleaseEverything, is
      // dropped but still counts as handled.
      if (finger < 0) return true;
      if (e.type == SDL_FINGERDOWN) input_.TouchDown(finger, at);
      else if (e.type == SDL_FINGERMOTION) input_.TouchMove(finger, at);
      else {
        input_.TouchUp(finger, at);
        // Frees the number for a later touch.
        fingers_.erase(e.tfinger.fingerId);
      }
      return true;
    }
    default: return false;
  }
}

int DesktopInput::FingerFor(SDL_FingerID id, bool create) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The smallest id not in use, from 1: the mouse keeps 0.
  int next = 1;
  // With 1 and 3 in use, 1 is found taken, 2 is free, and the break leaves before ++next, so 2 is
  // returned.
  for (bool taken = true; taken; ++next) {
    taken = false;
    for (const auto& [sdl, ours] : fingers_) taken = taken || ours == next;
    if (!taken) break;
  }
  fingers_[id] = next;
  return next;
}

void DesktopInput::Key(SDL_Keycode key, bool down) {
  engine::Key k;
  if (GameKey(key, k)) keys_.Key(k, down, map_.pictureSize);
}

void DesktopInput::ReleaseEverything() {
  input_.ReleaseEverything();
  fingers_.clear();
  keys_.Forget();
  mouseDown_ = false;
}

}  // namespace host::desktop
