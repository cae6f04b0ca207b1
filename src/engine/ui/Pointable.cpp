/*
 * Hit testing for touchable widgets: a canvas point goes out to world space through the canvas,
 * back in through the object's inverse transform, and is then compared with the widget's own
 * rectangle.
 */
#include "engine/ui/Pointable.h"

#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"

namespace engine {

Canvas* Pointable::GetCanvas() const { return GetObject().GetInParent<Canvas>(); }

glm::vec2 Pointable::ToLocal(const glm::vec2& canvasPoint) const {
  const Canvas* canvas = GetCanvas();
  if (!canvas) return canvasPoint;
  return glm::vec2(GetObject().InverseTransformPoint(canvas->CanvasToWorld(canvasPoint)));
}

bool Pointable::Contains(const glm::vec2& canvasPoint) const {
  const Widget* w = GetObject().Get<Widget>();
  if (!w) return false;
  const CanvasRect r = w->LocalRect();
  const glm::vec2 p = ToLocal(canvasPoint);
  // All four edges count as inside.
  return p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y;
}

}  // namespace engine
