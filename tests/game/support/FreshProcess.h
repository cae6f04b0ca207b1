#pragma once
// The game's process-wide state as a new process finds it, while this lives and again after: a
// fixture holds one before anything that could touch that state.
#include "game/app/ProcessState.h"

namespace testsupport {

struct FreshProcess {
  FreshProcess() { game::ResetProcessState(); }
  ~FreshProcess() { game::ResetProcessState(); }
  FreshProcess(const FreshProcess&) = delete;
  FreshProcess& operator=(const FreshProcess&) = delete;
};

}  // namespace testsupport
