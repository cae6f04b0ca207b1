#pragma once
// A widget's rectangle, placed by anchors in its parent's rectangle (the canvas for a top-level
// widget). Anchors and pivot run 0..1 across the parent; anchorMin == anchorMax pins a point,
// apart stretches. offset moves the pivot away from the anchors; sizeDelta grows the rectangle
// beyond the anchors' span (for a pinned widget it is simply the size).
//
// Layout writes the object's local x and y once, and again only when an input or the screen
// changes, so tweens that move a widget's object keep their effect.
#include <glm/glm.hpp>

#include "engine/render/ui/Canvas.h"
#include "engine/scene/Component.h"

namespace engine {

class Widget : public Component {
 public:
  struct Place {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 offset{0.0f};
    glm::vec2 sizeDelta{100.0f};
    bool safeArea = false;  // top-level only: anchor to the rectangle clear of the notch
  };

  Widget() = default;
  explicit Widget(const Place& place) : place_(place) {}

  const Place& GetPlace() const { return place_; }
  void SetPlace(const Place& place);
  void SetSize(const glm::vec2& size);
  void SetOffset(const glm::vec2& offset);
  // Shorthands: a fixed-size widget pinned at an anchor point (0..1 of the parent).
  static Place At(const glm::vec2& anchor, const glm::vec2& offset, const glm::vec2& size);
  static Place Fill();  // stretches over the whole parent

  // The rectangle in this object's own units, around its pivot: what images fill.
  CanvasRect LocalRect() const;
  glm::vec2 Size() const { return size_; }

  // Lays this widget out in `parentRect` (parent's own units, around its pivot) when needed.
  // Returns true when it moved or resized, so the children follow.
  bool LayoutIn(const CanvasRect& parentRect, uint64_t generation, bool force);

 private:
  Place place_;
  glm::vec2 size_{100.0f};
  bool dirty_ = true;
  uint64_t generation_ = 0;
};

}  // namespace engine
