#pragma once
// The canvas: a plane in the world that fills the camera's view, laid out in canvas units on a
// reference resolution. The screen is matched to the reference by width (match 0), by height
// (match 1) or between the two, so a 16:9 screen sees exactly 1334 x 750 units.
//
// The canvas object follows the camera's rest position and is scaled so that one canvas unit
// covers its share of the view: a widget therefore has a world position, and a 3D model under a
// widget is drawn at its place in hierarchy order (see Renderer.h).
#include <glm/glm.hpp>

#include "engine/render/Renderable.h"

namespace engine {

struct Screen;

// A rectangle in canvas units, origin at the canvas centre, y up.
struct CanvasRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Centre() const { return (min + max) * 0.5f; }
};

// Screen scale and canvas size for one screen: pure arithmetic, shared by the canvas and tests.
struct CanvasFit {
  float screenPerUnit = 1.0f;   // screen pixels per canvas unit
  glm::vec2 size{0.0f};         // canvas units across the screen
  glm::vec4 safeInsets{0.0f};   // left, top, right, bottom, in canvas units
  static CanvasFit For(const glm::vec2& referenceSize, float match, const Screen& screen);
};

class Canvas : public Renderable {
 public:
  static constexpr glm::vec2 kReferenceSize{1334.0f, 750.0f};
  // How far in front of the camera the canvas plane sits; only world positions depend on it.
  static constexpr float kPlaneDistance = 10.0f;

  glm::vec2 referenceSize = kReferenceSize;
  float match = 1.0f;  // 0 matches the width, 1 the height
  int order = 0;       // canvases draw in this order, after the world

  Canvas() : Renderable(Kind::Canvas) {}

  // Places the canvas object and lays out its widgets for the current screen and camera.
  // The renderer calls it before drawing; game code may call it to read positions early.
  void Layout();

  const CanvasFit& Fit() const { return fit_; }
  CanvasRect FullRect() const;
  CanvasRect SafeRect() const;  // FullRect less the safe-area insets
  float WorldPerUnit() const { return worldPerUnit_; }

  // Mappings. Screen pixels have their origin at the top left, canvas units at the centre.
  glm::vec2 ScreenToCanvas(const glm::vec2& screenPixels) const;
  glm::vec2 CanvasToScreen(const glm::vec2& canvasPoint) const;
  glm::vec2 WorldToCanvas(const glm::vec3& world) const;  // ignores the camera's shake
  glm::vec3 CanvasToWorld(const glm::vec2& canvasPoint) const;

  // Bumped whenever the fit changes, so that widgets know to lay themselves out again.
  uint64_t Generation() const { return generation_; }

 private:
  CanvasFit fit_;
  float worldPerUnit_ = 1.0f / 75.0f;
  uint64_t generation_ = 0;
};

}  // namespace engine
