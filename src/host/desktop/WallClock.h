#pragma once
// The desktop's clock: real time passing from the date given at start (the machine's own, or
// --date for trying a day change by hand).
#include <chrono>
#include <cmath>

#include "engine/host/Calendar.h"
#include "engine/host/Platform.h"
#include "host/common/LocalTime.h"

namespace host::desktop {

class WallClock final : public engine::Clock {
 public:
  explicit WallClock(engine::DateTime start) : start_(start), began_(std::chrono::steady_clock::now()) {}
  double MonotonicSeconds() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
  }
  engine::DateTime Now() override { return engine::AddSeconds(start_, static_cast<int64_t>(std::floor(MonotonicSeconds()))); }
  int64_t UtcOffsetSeconds() override { return offset_; }

 private:
  engine::DateTime start_;
  int64_t offset_ = LocalUtcOffset();
  std::chrono::steady_clock::time_point began_;
};

}  // namespace host::desktop
