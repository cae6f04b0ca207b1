/*
 * Looks up the scene's ink service, falling back to one shared default instance.
 */
#include "engine/render/RenderInk.h"

#include "engine/scene/Scene.h"

namespace engine {

const RenderInk& RenderInk::Of(const Scene& scene) {
  static const RenderInk neutral;
  const RenderInk* ink = scene.GetService<RenderInk>();
  return ink ? *ink : neutral;
}

}  // namespace engine
