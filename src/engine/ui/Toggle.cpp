/*
 * Stores an on/off state, redraws it through the subclass's Show and then tells listeners, who so
 * find the picture already matching. A Switch recolours its track at once, while its knob follows
 * over later updates.
 */
#include "engine/ui/Toggle.h"

#include <cmath>

#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Theme.h"

namespace engine {

void OnOff::SetOn(bool on, bool notify) {
  const bool changed = on != on_;
  on_ = on;
  Show();
  if (changed && notify) onChange.Invoke(on_);
}

void Toggle::SetParts(Image& check) {
  check_ = Ref<Image>(check);
  Show();
}

void Toggle::Show() {
  if (Image* check = check_.TryGet()) check->SetEnabled(on_);
}

void Switch::SetParts(Image& track, Image& knob) {
  track_ = Ref<Image>(track);
  knob_ = Ref<Image>(knob);
  // Parts attached later start with the knob at rest on the current side, without a slide.
  knobAt_ = on_ ? 1.0f : 0.0f;
  Show();
}

void Switch::Show() {
  if (Image* track = track_.TryGet()) {
    const Theme& theme = Theme::Of(GetScene());
    track->color = on_ ? theme.fill : theme.track;
  }
  PlaceKnob();
}

void Switch::OnUpdate() {
  const float target = on_ ? 1.0f : 0.0f;
  if (knobAt_ == target) return;
  // Exponential easing gives the same slide at any frame rate: at 60 frames a second each frame
  // covers 1 - exp(-0.3), about 26% of the remaining way.
  const float step = 1.0f - std::exp(-kSlideRate * GetTime().unscaledDeltaTime);
  knobAt_ += (target - knobAt_) * step;
  if (std::abs(target - knobAt_) < 0.01f) knobAt_ = target;
  PlaceKnob();
}

void Switch::PlaceKnob() {
  Image* knob = knob_.TryGet();
  const Widget* self = GetObject().Get<Widget>();
  if (!knob || !self) return;
  // The knob is as high as the track and travels the rest of its width.
  Widget* w = knob->GetObject().Get<Widget>();
  const glm::vec2 size = self->GetPlace().sizeDelta;
  // A 100 by 40 track leaves 60 of travel, so the offset runs from -30 to 30.
  const float travel = std::max(0.0f, size.x - size.y);
  w->SetOffset({(knobAt_ - 0.5f) * travel, 0.0f});
}

}  // namespace engine
