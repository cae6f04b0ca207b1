/*
 * An object without a Widget gets a default one, centred in its parent.
 */
#include "engine/render/ui/Image.h"

#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"

namespace engine {

void Image::OnCreate() {
  if (!GetObject().Get<Widget>()) GetObject().Add<Widget>();
}

}  // namespace engine
