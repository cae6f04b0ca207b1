#pragma once
// The desktop program: a window, the frame loop at 60 logic frames a second, drawing, input.
#include "host/common/Options.h"

namespace host::desktop {

// Logic frames run before a screenshot, so that poses and layouts have settled.
inline constexpr int kShotSettleFrames = 90;

// Runs until the window closes, the screenshot is written, or options.frames have run.
// Returns the process exit code.
int Run(const HostOptions& options);

}  // namespace host::desktop
