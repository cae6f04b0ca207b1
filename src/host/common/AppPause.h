#pragma once
// The app's pause as the hosts see it (a minimised window, a hidden page): every sound holds where
// it is, and the game hears it, which takes the player out of a match it is in. Coming back lets
// the sound go on and nothing else.
namespace engine {
class Scene;
}

namespace host {

void SetAppPaused(engine::Scene& scene, bool paused);

}  // namespace host
