#pragma once
// The clock of a headless run: it moves only when the host says so, one logic frame at a time,
// from a date given at start.
#include "engine/host/Platform.h"

namespace host {

// Time passes by the frames the host runs, never by the wall clock, so a run repeats exactly.
class ManualClock : public engine::Clock {
 public:
  explicit ManualClock(engine::DateTime start) : start_(start) {}
  void Advance(double seconds) { elapsed_ += seconds; }
  double MonotonicSeconds() override { return elapsed_; }
  // The start date plus the whole seconds run so far.
  engine::DateTime Now() override;

 private:
  engine::DateTime start_;
  double elapsed_ = 0;
};

}  // namespace host
