/*
 * Turns anchors, pivot, offset and size into a rectangle and a local position. Setters only mark
 * the widget dirty; size_ and the object's position change at the next LayoutIn, so Size and
 * LocalRect give the old values until then.
 */
#include "engine/render/ui/Widget.h"

#include "engine/scene/Object.h"

namespace engine {

void Widget::SetPlace(const Place& place) {
  place_ = place;
  dirty_ = true;
}

void Widget::SetSize(const glm::vec2& size) {
  place_.sizeDelta = size;
  dirty_ = true;
}

void Widget::SetOffset(const glm::vec2& offset) {
  place_.offset = offset;
  dirty_ = true;
}

Widget::Place Widget::At(const glm::vec2& anchor, const glm::vec2& offset, const glm::vec2& size) {
  Place p;
  // Sharing the anchor as pivot keeps a corner widget inside its parent: at (1, 1) its top right
  // corner meets the parent's.
  p.anchorMin = p.anchorMax = p.pivot = anchor;
  p.offset = offset;
  p.sizeDelta = size;
  return p;
}

Widget::Place Widget::Fill() {
  Place p;
  p.anchorMin = glm::vec2(0.0f);
  p.anchorMax = glm::vec2(1.0f);
  p.sizeDelta = glm::vec2(0.0f);
  return p;
}

CanvasRect Widget::LocalRect() const { return {-size_ * place_.pivot, size_ * (glm::vec2(1.0f) - place_.pivot)}; }

bool Widget::LayoutIn(const CanvasRect& parentRect, uint64_t generation, bool force) {
  if (!dirty_ && !force && generation == generation_) return false;
  dirty_ = false;
  generation_ = generation;
  const glm::vec2 span = parentRect.Size();
  const glm::vec2 lo = parentRect.min + span * place_.anchorMin, hi = parentRect.min + span * place_.anchorMax;
  size_ = glm::max(hi - lo + place_.sizeDelta, glm::vec2(0.0f));
  // Pinned at (1, 1) with offset (-20, -20) in a 1334 x 750 parent with a central pivot, the pivot
  // lands at (647, 355).
  const glm::vec2 pivotAt = lo + (hi - lo) * place_.pivot + place_.offset;
  Object& o = GetObject();
  o.SetLocalPosition({pivotAt.x, pivotAt.y, o.LocalPosition().z});
  return true;
}

}  // namespace engine
