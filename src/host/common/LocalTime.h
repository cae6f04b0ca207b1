#pragma once
// The machine's own calendar time, read through the C library (which in a browser reads the
// browser's clock and time zone).
#include <cstdint>

#include "engine/host/Platform.h"

namespace host {

// The machine's local date and time now.
engine::DateTime LocalNow();
// This machine's local time less UTC, in seconds, now.
int64_t LocalUtcOffset();

}  // namespace host
