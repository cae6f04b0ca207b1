/*
 * Clamps a value to 0 to 1 and shows it by moving the fill's right anchor.
 */
#include "engine/ui/Gauge.h"

#include <algorithm>

#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"

namespace engine {

void Gauge::SetParts(Image& fill) {
  fill_ = Ref<Image>(fill);
  SetValue(value_);
}

void Gauge::SetValue(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  Image* fill = fill_.TryGet();
  if (!fill) return;
  Widget* w = fill->GetObject().Get<Widget>();
  Widget::Place p = w->GetPlace();
  // At 0.25 the fill's right edge anchors a quarter of the way across.
  p.anchorMax.x = value_;
  w->SetPlace(p);
  // An empty gauge shows no sliver of fill.
  fill->SetEnabled(value_ > 0.0f);
}

}  // namespace engine
