#pragma once
// Pointer routing for a scene: each frame it reads the frame's touches, finds the widget under
// each new finger (topmost canvas first, then reverse hierarchy order, children above their
// parent) and delivers press, release, click and drag to the Pointables it owns (Pointable.h).
//
// Skipped by the hit test: inactive objects, disabled components, Pointables that are not
// raycast targets, widgets that show nothing (an alpha group or their image at alpha 0) unless
// they catch touches when clear, and anything outside a ClipRect above it.
//
//   engine::UiEvents ui(scene);   // before the scene goes, like the other systems
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Pointable.h"

namespace engine {

class UiEvents : public FrameSystem {
 public:
  // A finger that moves this far (canvas units) from where it pressed starts a drag.
  static constexpr float kDragThreshold = 12.0f;

  explicit UiEvents(Scene& scene);
  ~UiEvents() override;
  UiEvents(const UiEvents&) = delete;
  UiEvents& operator=(const UiEvents&) = delete;

  void RunPhase(Phase phase) override;

  // The topmost target under a screen point (pixels, origin top left), and the canvas point
  // it was found at; nullptr over nothing.
  Pointable* HitTest(const glm::vec2& screenPixels, glm::vec2* canvasPoint = nullptr);

  // The widget that holds the keyboard: it hears OnBlur when something else is pressed.
  void SetFocus(Pointable* widget);
  Pointable* Focus() const { return focus_.TryGet(); }

 private:
  struct Finger {
    int id = 0;
    Ref<Pointable> press, drag;
    bool dragging = false;
    glm::vec2 pressAt{0.0f}, last{0.0f};
  };

  void Began(int finger, const glm::vec2& screen);
  void Moved(Finger& f, const glm::vec2& screen);
  void Ended(Finger& f, const glm::vec2& screen, bool canceled);
  bool Owned(const Pointable* widget) const;
  Finger* Find(int finger);
  glm::vec2 ToCanvas(const Finger& f, const glm::vec2& screen);

  Scene& scene_;
  std::vector<Finger> fingers_;
  Ref<Pointable> focus_;
};

// The nearest Pointable from `hit` up the hierarchy that takes presses (or drags) and is
// interactable; nullptr when none does.
Pointable* PressTargetFrom(Pointable* hit);
Pointable* DragTargetFrom(Pointable* hit);

}  // namespace engine
