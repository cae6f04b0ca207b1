#include "engine/ui/Dimmer.h"

#include "engine/render/ui/Image.h"
#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Theme.h"

namespace engine {

void Dimmer::OnCreate() {
  Object& o = GetObject();
  if (!o.Get<Widget>()) o.Add<Widget>(Widget::Fill());
  if (!o.Get<Image>()) o.Add<Image>(Sprite{}, Theme::Of(GetScene()).dimmer);
  Show();
}

void Dimmer::Hold() {
  ++holders_;
  Show();
}

void Dimmer::Release() {
  if (holders_ > 0) --holders_;
  Show();
}

// The object stays active, so a hold from a disabled screen still counts; only the veil and the
// catching come and go.
void Dimmer::Show() {
  raycastTarget = Shown();
  if (Image* veil = GetObject().Get<Image>()) veil->SetEnabled(Shown());
}

}  // namespace engine
