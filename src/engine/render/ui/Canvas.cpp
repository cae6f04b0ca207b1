/*
 * Fits a canvas to the screen, places it before the main camera and lays out the widgets below it.
 * Layout stores the fit and the world scale first, then walks the object tree from parent to
 * child, since a widget's rectangle depends on its parent's. The mappings read those stored
 * values, so they answer for the last Layout, not for a screen or camera changed since.
 */
#include "engine/render/ui/Canvas.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

const Screen& ScreenOf(Scene& scene) {
  static const Screen fallback;
  const Screen* s = scene.GetService<Screen>();
  return s ? *s : fallback;
}

void LayoutChildren(Object& parent, const CanvasRect& parentRect, const CanvasRect& safeRect, bool topLevel,
                    uint64_t generation, bool force) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.Child(i);
    Widget* w = child.Get<Widget>();
    if (!w) {
      // A plain object passes its parent's rectangle on, seen from its own place.
      const glm::vec2 at(child.LocalPosition());
      // With the parent's left edge at -667 and this object at x 100, the edge is passed on as
      // -767. The topLevel flag passes through too, so widgets below can still use the safe area.
      LayoutChildren(child, {parentRect.min - at, parentRect.max - at}, {safeRect.min - at, safeRect.max - at}, topLevel,
                     generation, force);
      continue;
    }
    const bool moved = w->LayoutIn(topLevel && w->GetPlace().safeArea ? safeRect : parentRect, generation, force);
    // Children are visited even when this widget stayed put, because one further down may be dirty
    // by itself.
    LayoutChildren(child, w->LocalRect(), w->LocalRect(), false, generation, force || moved);
  }
}

}  // namespace

CanvasFit CanvasFit::For(const glm::vec2& referenceSize, float match, const Screen& screen) {
  // At least one pixel each way, as the logarithm of 0 would be minus infinity.
  const glm::vec2 px(static_cast<float>(std::max(1, screen.size.x)), static_cast<float>(std::max(1, screen.size.y)));
  // Matching in log space keeps 0.5 fair: a screen twice as wide and half as high keeps its scale.
  const float logW = std::log2(px.x / referenceSize.x), logH = std::log2(px.y / referenceSize.y);
  CanvasFit fit;
  // For 1920 x 1080 against 1334 x 750 with match 1 this gives 1.44 pixels per unit and a canvas
  // of 1333.3 x 750.
  fit.screenPerUnit = std::exp2(logW + (logH - logW) * match);
  fit.size = px / fit.screenPerUnit;
  fit.safeInsets = screen.safeInsets / fit.screenPerUnit;
  return fit;
}

void Canvas::Layout() {
  Scene& scene = GetScene();
  const CanvasFit fit = CanvasFit::For(referenceSize, match, ScreenOf(scene));
  // A screen that only doubles in both directions keeps its size in units, so widgets need no new
  // layout. The first call bumps regardless.
  if (fit.size != fit_.size || fit.safeInsets != fit_.safeInsets || generation_ == 0) ++generation_;
  fit_ = fit;

  Object& self = GetObject();
  if (Camera* camera = Camera::Main(scene)) {
    // Must follow the new fit_: a half height of 5 over 750 units gives 1/75. Without a main
    // camera the last scale and position stay.
    worldPerUnit_ = camera->halfHeight * 2.0f / fit_.size.y;
    self.SetPosition(camera->RestPosition() + glm::vec3(0, 0, kPlaneDistance));
  }
  self.SetRotation(glm::quat(1, 0, 0, 0));
  self.SetLocalScale(worldPerUnit_);
  LayoutChildren(self, FullRect(), SafeRect(), true, generation_, false);
}

CanvasRect Canvas::FullRect() const { return {-fit_.size * 0.5f, fit_.size * 0.5f}; }

CanvasRect Canvas::SafeRect() const {
  CanvasRect r = FullRect();
  // Insets run left, top, right, bottom while y points up, so min takes left and bottom, max right
  // and top.
  r.min += glm::vec2(fit_.safeInsets.x, fit_.safeInsets.w);
  r.max -= glm::vec2(fit_.safeInsets.z, fit_.safeInsets.y);
  return r;
}

glm::vec2 Canvas::ScreenToCanvas(const glm::vec2& screenPixels) const {
  const glm::vec2 fromTopLeft = screenPixels / fit_.screenPerUnit;
  return {fromTopLeft.x - fit_.size.x * 0.5f, fit_.size.y * 0.5f - fromTopLeft.y};
}

glm::vec2 Canvas::CanvasToScreen(const glm::vec2& p) const {
  return glm::vec2(p.x + fit_.size.x * 0.5f, fit_.size.y * 0.5f - p.y) * fit_.screenPerUnit;
}

glm::vec2 Canvas::WorldToCanvas(const glm::vec3& world) const {
  const glm::vec3 centre = GetObject().Position();
  return glm::vec2(world.x - centre.x, world.y - centre.y) / worldPerUnit_;
}

glm::vec3 Canvas::CanvasToWorld(const glm::vec2& p) const {
  return GetObject().Position() + glm::vec3(p * worldPerUnit_, 0.0f);
}

}  // namespace engine
