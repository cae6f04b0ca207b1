#include "host/headless/ManualClock.h"

#include <cmath>

#include "engine/host/Calendar.h"

namespace host {

// Part seconds are dropped: after 59.98 s the date has moved 59.
engine::DateTime ManualClock::Now() { return engine::AddSeconds(start_, static_cast<int64_t>(std::floor(elapsed_))); }

}  // namespace host
