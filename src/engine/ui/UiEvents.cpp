/*
 * Turns a frame's touches into widget callbacks. A new finger is hit-tested once, and the hit is
 * resolved up the hierarchy into a press target and a drag target, which the finger keeps until it
 * lifts or a drag takes over from the press. Later touches are matched to their finger by id,
 * measured in canvas units and sent to those kept targets. Widgets are held through Ref, so one
 * destroyed in between reads as null.
 */
#include "engine/ui/UiEvents.h"

#include <algorithm>

#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/ClipRect.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Widget.h"

namespace engine {
namespace {

// The point is tested in the object's own space, so a turned or scaled clip still works. Edges
// count as inside, and an object without a Widget clips nothing.
bool InsideClip(const Object& o, const glm::vec2& canvasPoint, const Canvas& canvas) {
  const Widget* w = o.Get<Widget>();
  if (!w) return true;
  const glm::vec2 p(o.InverseTransformPoint(canvas.CanvasToWorld(canvasPoint)));
  const CanvasRect r = w->LocalRect();
  return p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y;
}

// An object without an enabled Image counts as opaque, so a widget with no picture of its own can
// still be hit.
float OwnAlpha(const Object& o) {
  const Image* img = o.Get<Image>();
  return img && img->Enabled() ? img->color.a : 1.0f;
}

// Children above their parent, later siblings above earlier ones: the drawing order, reversed.
Pointable* TopmostIn(Object& o, const glm::vec2& p, const Canvas& canvas, float alpha) {
  if (!o.ActiveSelf()) return nullptr;
  // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, and a 0 hides everything below
  // it.
  if (const auto* g = o.Get<AlphaGroup>(); g && g->Enabled()) alpha *= g->alpha;
  if (const auto* clip = o.Get<ClipRect>(); clip && clip->Enabled() && !InsideClip(o, p, canvas)) return nullptr;
  for (size_t i = o.ChildCount(); i-- > 0;)
    if (Pointable* hit = TopmostIn(o.Child(i), p, canvas, alpha)) return hit;
  const bool shows = alpha * OwnAlpha(o) > 0.0f;
  for (size_t i = o.ComponentCount(); i-- > 0;) {
    auto* target = dynamic_cast<Pointable*>(&o.ComponentAt(i));
    if (target && target->Enabled() && target->raycastTarget && (shows || target->catchWhenClear) &&
        target->Contains(p))
      return target;
  }
  return nullptr;
}

// The first enabled widget that wants the gesture decides. If it is not interactable the result is
// null and its parents are not asked, so a disabled button blocks the press. The climb ends at the
// Canvas object.
template <class Wants>
Pointable* Bubble(Pointable* hit, Wants wants) {
  for (Object* o = hit ? &hit->GetObject() : nullptr; o; o = o->Parent()) {
    if (o->Get<Canvas>()) return nullptr;
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
      auto* p = dynamic_cast<Pointable*>(&o->ComponentAt(i));
      if (p && p->Enabled() && wants(*p)) return p->Interactable() ? p : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

Pointable* PressTargetFrom(Pointable* hit) {
  return Bubble(hit, [](const Pointable& p) { return p.TakesPress(); });
}

Pointable* DragTargetFrom(Pointable* hit) {
  return Bubble(hit, [](const Pointable& p) { return p.TakesDrag(); });
}

UiEvents::UiEvents(Scene& scene) : scene_(scene) {
  scene_.AddSystem(Phase::Update, *this);
  scene_.SetService<UiEvents>(this);
}

UiEvents::~UiEvents() {
  scene_.RemoveSystem(*this);
  // Another UiEvents may have registered since, and its entry must stay.
  if (scene_.GetService<UiEvents>() == this) scene_.SetService<UiEvents>(nullptr);
}

Pointable* UiEvents::HitTest(const glm::vec2& screenPixels, glm::vec2* canvasPoint) {
  std::vector<Canvas*> canvases;
  scene_.Root().GetAllInChildren(canvases);
  // The last drawn is on top: highest order first, later in the hierarchy first among equals.
  std::reverse(canvases.begin(), canvases.end());
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return a->order > b->order; });
  for (Canvas* canvas : canvases) {
    if (!canvas->Enabled()) continue;
    canvas->Layout();
    const glm::vec2 p = canvas->ScreenToCanvas(screenPixels);
    if (Pointable* hit = TopmostIn(canvas->GetObject(), p, *canvas, 1.0f)) {
      if (canvasPoint) *canvasPoint = p;
      return hit;
    }
  }
  return nullptr;
}

void UiEvents::SetFocus(Pointable* widget) {
  Pointable* old = focus_.TryGet();
  // The new focus is in place before OnBlur runs, so a handler that sets the focus itself is not
  // overwritten.
  focus_ = Ref<Pointable>(widget);
  if (old && old != widget) RunGuarded("ui blur", [&] { old->OnBlur(); });
}

void UiEvents::RunPhase(Phase) {
  for (const Touch& t : scene_.GetInput().Touches()) {
    // Looked up afresh for each touch, because Began and Ended add and erase elements of fingers_
    // and can move the others.
    Finger* f = Find(t.fingerId);
    switch (t.phase) {
      case TouchPhase::Began: Began(t.fingerId, t.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (f) Moved(*f, t.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (f) Ended(*f, t.position, t.phase == TouchPhase::Canceled);
        break;
    }
  }
}

UiEvents::Finger* UiEvents::Find(int finger) {
  for (Finger& f : fingers_)
    if (f.id == finger) return &f;
  return nullptr;
}

// The widget must not be null, since null would match a finger that lacks a press or a drag
// target.
bool UiEvents::Owned(const Pointable* widget) const {
  for (const Finger& f : fingers_)
    if (f.press.TryGet() == widget || f.drag.TryGet() == widget) return true;
  return false;
}

glm::vec2 UiEvents::ToCanvas(const Finger& f, const glm::vec2& screen) {
  Pointable* owner = f.press ? f.press.TryGet() : f.drag.TryGet();
  const Canvas* canvas = owner ? owner->GetCanvas() : nullptr;
  return canvas ? canvas->ScreenToCanvas(screen) : screen;
}

void UiEvents::Began(int finger, const glm::vec2& screen) {
  // An id that begins again while still tracked has its old gesture cancelled first, which keeps
  // ids unique in fingers_.
  if (Finger* stale = Find(finger)) Ended(*stale, screen, true);
  glm::vec2 at{0.0f};
  Pointable* hit = HitTest(screen, &at);
  Pointable* press = PressTargetFrom(hit);
  Pointable* drag = DragTargetFrom(hit);
  // A widget answers to one finger at a time; a second finger may still keep its other target.
  if (press && Owned(press)) press = nullptr;
  if (drag && Owned(drag)) drag = nullptr;
  if (Pointable* focus = focus_.TryGet(); focus && focus != press) SetFocus(nullptr);
  if (!press && !drag) return;
  fingers_.push_back({finger, Ref<Pointable>(press), Ref<Pointable>(drag), false, at, at});
  if (press) {
    const Pointer p{finger, at, at, {0, 0}};
    RunGuarded("ui press", [&] { press->OnPress(p); });
  }
}

void UiEvents::Moved(Finger& f, const glm::vec2& screen) {
  const glm::vec2 at = ToCanvas(f, screen);
  const Pointer p{f.id, at, f.pressAt, at - f.last};
  if (p.delta == glm::vec2(0.0f) && !f.dragging) return;
  // Updated even below the threshold, so the first OnDrag carries just the latest step: with moves
  // to 5, 10 and 14 units, the drag begins at 14 with a delta of 4.
  f.last = at;
  Pointable* drag = f.drag.TryGet();
  if (!drag) return;
  if (!f.dragging) {
    // A widget that takes both starts dragging at once (a slider); otherwise the drag has to
    // travel before it takes the finger from the widget pressed.
    Pointable* press = f.press.TryGet();
    if (press != drag && glm::length(at - f.pressAt) < kDragThreshold) return;
    if (press && press != drag) {
      RunGuarded("ui cancel", [&] { press->OnCancel(); });
      // With the press dropped, lifting the finger sends neither release nor click.
      f.press.Reset();
    }
    f.dragging = true;
    RunGuarded("ui drag", [&] { drag->OnDragBegin(p); });
  }
  if (p.delta != glm::vec2(0.0f)) RunGuarded("ui drag", [&] { drag->OnDrag(p); });
}

void UiEvents::Ended(Finger& f, const glm::vec2& screen, bool canceled) {
  // The final position goes through the move path first, so the last stretch of a drag is
  // delivered before its end.
  Moved(f, screen);
  // Copied, then erased before the end callbacks, so the widgets are no longer owned by this
  // finger while their handlers run. After the erase, f no longer refers to this finger.
  const Finger done = f;
  fingers_.erase(fingers_.begin() + (&f - fingers_.data()));
  const Pointer p{done.id, done.last, done.pressAt, {0, 0}};
  if (Pointable* drag = done.drag.TryGet(); drag && done.dragging) RunGuarded("ui drag end", [&] { drag->OnDragEnd(p); });
  Pointable* press = done.press.TryGet();
  if (!press) return;
  if (canceled) {
    RunGuarded("ui cancel", [&] { press->OnCancel(); });
    return;
  }
  // Tested again at the lifting point: a finger that slid off releases without a click, while one
  // over a child that passes presses up still counts as inside.
  const bool inside = PressTargetFrom(HitTest(screen)) == press;
  RunGuarded("ui release", [&] { press->OnRelease(p, inside); });
  // OnRelease may have destroyed the widget, so the Ref is asked again before the click.
  if (Pointable* still = done.press.TryGet(); inside && still) RunGuarded("ui click", [&] { still->OnClick(p); });
}

}  // namespace engine
