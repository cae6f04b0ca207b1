#pragma once
// Runs the game without a window: a set number of frames as fast as the machine allows, the input
// from a script, then a report of what happened, the frames run and the wall time they took.
#include "host/common/Options.h"

namespace host {

// The process's exit code: 0, or 1 when a fault was reported, the save had to be recovered at
// start (restored from its backup or started over) or a write of it failed; 2 for bad input.
int RunHeadless(const HostOptions& options);

}  // namespace host
