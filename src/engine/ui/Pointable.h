#pragma once
// A widget that touches can land on. The scene's UiEvents finds the topmost one under a finger
// and passes the touch up the hierarchy: a press goes to the nearest one that takes presses, a
// drag to the nearest one that takes drags, so a button inside a scroll list still lets the list
// scroll. A finger owns what it pressed or dragged until it lifts; a second finger gets nothing
// from a widget already held.
//
// Positions are canvas units (origin at the canvas centre, y up).
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Canvas;

struct Pointer {
  int finger = 0;
  glm::vec2 position{0.0f};       // now
  glm::vec2 pressPosition{0.0f};  // where the finger came down
  glm::vec2 delta{0.0f};          // since the last report
};

class Pointable : public Component {
 public:
  bool raycastTarget = true;     // false: touches pass through it to what lies below
  bool catchWhenClear = false;   // true: caught even where nothing shows (a blocker)

  // Whether a canvas point falls in this widget's rectangle, as it is drawn (scale and all).
  bool Contains(const glm::vec2& canvasPoint) const;
  // A canvas point in this widget's own units, around its pivot.
  glm::vec2 ToLocal(const glm::vec2& canvasPoint) const;
  Canvas* GetCanvas() const;

  virtual bool TakesPress() const { return false; }
  virtual bool TakesDrag() const { return false; }
  virtual bool Interactable() const { return true; }

  // Press, then exactly one of: release (click when the finger lifts over it), or cancel (a drag
  // took the finger, or the widget went away).
  virtual void OnPress(const Pointer&) {}
  virtual void OnRelease(const Pointer&, bool inside) {}
  virtual void OnClick(const Pointer&) {}
  virtual void OnCancel() {}
  virtual void OnDragBegin(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}
  // Another widget was pressed while this one held the keyboard focus.
  virtual void OnBlur() {}
};

}  // namespace engine
