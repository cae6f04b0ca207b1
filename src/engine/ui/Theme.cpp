#include "engine/ui/Theme.h"

#include "engine/scene/Scene.h"

namespace engine {

const Theme& Theme::Of(const Scene& scene) {
  static const Theme neutral;
  const Theme* t = scene.GetService<Theme>();
  return t ? *t : neutral;
}

}  // namespace engine
