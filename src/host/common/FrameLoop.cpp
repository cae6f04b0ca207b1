#include "host/common/FrameLoop.h"

namespace host {

int FrameLoop::Run(int count) {
  engine::Scene& scene = *setup_.scene;
  int ran = 0;
  for (; ran < count && !Finished(); ++ran) {
    // Input is handed over frame by frame, so that in a burst of frames each event still reaches
    // the frame of its own time.
    if (setup_.script) setup_.script->DeliverUntil(scene.GetTime().unscaledTime + engine::kFrameSeconds, scene);
    scene.RunFrame();
    ++framesRun_;
  }
  return ran;
}

}  // namespace host
