#include "host/common/FrameLoop.h"

#include "engine/render/Screen.h"

namespace host {

int FrameLoop::Run(int count) {
  engine::Scene& scene = *setup_.scene;
  // A headless run has no screen of its own: its touches and keys land on the default picture.
  const engine::Screen* screen = scene.GetService<engine::Screen>();
  const glm::vec2 picture(screen ? screen->size : engine::Screen{}.size);
  int ran = 0;
  for (; ran < count && !Finished(); ++ran) {
    // Input is handed over frame by frame, so that in a burst of frames each event still reaches
    // the frame of its own time.
    if (setup_.script) setup_.script->DeliverUntil(scene.GetTime().unscaledTime + engine::kFrameSeconds, scene, picture);
    scene.RunFrame();
    ++framesRun_;
  }
  return ran;
}

}  // namespace host
