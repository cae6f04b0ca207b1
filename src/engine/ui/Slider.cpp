#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"

namespace engine {

void Slider::SetParts(Image& fill, Image& knob) {
  fill_ = Ref<Image>(fill);
  knob_ = Ref<Image>(knob);
  Show();
}

void Slider::SetValue(float value, bool notify) {
  value = std::clamp(value, 0.0f, 1.0f);
  const bool changed = value != value_;
  value_ = value;
  Show();
  if (changed && notify) onChange.Invoke(value_);
}

// The knob's centre follows the finger along the track, whose ends lie half a knob inside.
void Slider::Follow(const Pointer& p) {
  const Widget* w = GetObject().Get<Widget>();
  if (!w) return;
  const CanvasRect r = w->LocalRect();
  const float knob = r.Size().y;
  const float span = std::max(1.0f, r.Size().x - knob);
  SetValue((ToLocal(p.position).x - (r.min.x + knob * 0.5f)) / span, true);
}

void Slider::Show() {
  Image* fill = fill_.TryGet();
  Image* knob = knob_.TryGet();
  if (!fill || !knob) return;
  Widget::Place f = fill->GetObject().Get<Widget>()->GetPlace();
  f.anchorMax.x = value_;
  fill->GetObject().Get<Widget>()->SetPlace(f);
  Widget::Place k = knob->GetObject().Get<Widget>()->GetPlace();
  // Pinned at the value across the track less one knob, so the knob never hangs over an end.
  k.anchorMin.x = k.anchorMax.x = value_;
  k.offset.x = (0.5f - value_) * k.sizeDelta.x;
  knob->GetObject().Get<Widget>()->SetPlace(k);
}

}  // namespace engine
