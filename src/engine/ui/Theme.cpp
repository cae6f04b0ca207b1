/*
 * Finds a scene's colours among its services, with a default.
 */
#include "engine/ui/Theme.h"

#include "engine/scene/Scene.h"

namespace engine {

const Theme& Theme::Of(const Scene& scene) { return scene.ServiceOrDefault<Theme>(); }

}  // namespace engine
