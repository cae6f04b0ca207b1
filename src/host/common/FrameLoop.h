#pragma once
// The frame loop every host runs. Logic frames are 1/60 s whatever the display does; each is fed
// the scripted input due by its own time, then run. A window or a page asks at each display
// refresh how many frames are due on its real clock (engine::FramePacer) and draws once if any
// ran, so a host that falls behind skips draws, never frames. A headless run calls for its frames
// one by one on its simulated clock, as fast as the machine allows.
#include <cstdint>

#include "engine/host/FramePacer.h"
#include "engine/scene/Scene.h"
#include "host/common/InputScript.h"

namespace host {

struct FrameLoopSetup {
  engine::Scene* scene = nullptr;
  InputScriptPlayer* script = nullptr;  // none: input comes only from the host's own events
  int frameLimit = 0;                   // logic frames to run in all; 0 for no limit
};

class FrameLoop {
 public:
  explicit FrameLoop(const FrameLoopSetup& setup) : setup_(setup) {}

  // A display refresh seen at `nowSeconds` of a monotonic clock: runs the frames due there and
  // returns how many ran. None means a screen faster than 60 Hz is ahead of the game: its last
  // picture stays up.
  int Refresh(double nowSeconds) { return Run(pacer_.FramesDue(nowSeconds)); }
  // Runs `count` frames back to back, whatever the time; fewer when the frame limit comes first.
  // Returns how many ran.
  int Run(int count);
  // The time since the last refresh is not owed: after a pause, or a page that was hidden.
  void Forget() { pacer_.Reset(); }

  bool Finished() const { return setup_.frameLimit > 0 && framesRun_ >= setup_.frameLimit; }
  int FramesRun() const { return framesRun_; }

 private:
  FrameLoopSetup setup_;
  engine::FramePacer pacer_;
  int framesRun_ = 0;
};

}  // namespace host
