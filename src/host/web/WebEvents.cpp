#include "host/web/WebEvents.h"

#include <emscripten/html5.h>

#include "host/web/KeyMap.h"
#include "host/web/WebHost.h"
#include "host/web/WebTextEntry.h"

namespace host::web {
namespace {

// The mouse stands in for one finger, so that the game is playable on a laptop.
constexpr int kMouseFinger = 0;
constexpr unsigned short kMainButton = 0;

WebHost& HostOf(void* data) { return *static_cast<WebHost*>(data); }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
  WebHost& host = HostOf(data);
  engine::Input& input = host.GetInput();
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& point = event->touches[i];
    if (!point.isChanged) continue;
    const int finger = static_cast<int>(point.identifier);
    const glm::vec2 at = host.ToPicturePixels(point.targetX, point.targetY);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART: input.TouchDown(finger, at); break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE: input.TouchMove(finger, at); break;
      default: input.TouchUp(finger, at); break;  // ended or cancelled: the finger is gone either way
    }
  }
  // Taken: no scrolling, no zoom, and no mouse events made up from the touch.
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
  WebHost& host = HostOf(data);
  engine::Input& input = host.GetInput();
  const glm::vec2 at = host.ToPicturePixels(event->targetX, event->targetY);
  const bool mainHeld = (event->buttons & 1) != 0;
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (event->button == kMainButton) input.TouchDown(kMouseFinger, at);
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      if (mainHeld) input.TouchMove(kMouseFinger, at);
      break;
    default:  // up, or the pointer left the canvas
      if (type == EMSCRIPTEN_EVENT_MOUSELEAVE || event->button == kMainButton) input.TouchUp(kMouseFinger, at);
      break;
  }
  return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
  // While a text field edits, the page's text box takes the keys (the field reads the whole line).
  if (TextEntryHasFocus()) return EM_FALSE;
  const std::optional<engine::Key> key = KeyFromCode(event->code);
  if (!key) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_KEYUP || !event->repeat) HostOf(data).Key(*key, type != EMSCRIPTEN_EVENT_KEYUP);
  return GameOwnsKey(*key) ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
  HostOf(data).SetHidden(event->hidden);
  return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* data) {
  HostOf(data).ReleaseEverything();
  return EM_FALSE;
}

}  // namespace

void ListenToPage(WebHost& host) {
  void* data = &host;
  emscripten_set_touchstart_callback(kCanvas, data, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, data, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, data, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, data, EM_TRUE, OnTouch);

  emscripten_set_mousedown_callback(kCanvas, data, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(kCanvas, data, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(kCanvas, data, EM_TRUE, OnMouse);
  emscripten_set_mouseleave_callback(kCanvas, data, EM_TRUE, OnMouse);

  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, OnKey);

  emscripten_set_visibilitychange_callback(data, EM_FALSE, OnVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_FALSE, OnBlur);
}

}  // namespace host::web
