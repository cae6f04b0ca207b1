// The engine's callback guard on its usual path, where nothing faults: what every update, fixed
// step, system and routine step pays for being able to end with a fault.
#include "Bench.h"
#include "engine/core/Fault.h"

namespace {

// Called through a pointer, as a component's update is, so that it stays a real call.
struct Callback {
  virtual ~Callback() = default;
  virtual void Run() = 0;
};

struct Count : Callback {
  int calls = 0;
  void Run() override { ++calls; }
};

constexpr int kCallsPerOp = 1000;

}  // namespace

BENCH_CASE(guarded_callback) {
  Count count;
  Callback* callback = &count;
  const double perOp = bench::TimePerOp([&] {
    for (int i = 0; i < kCallsPerOp; ++i) engine::RunGuarded("bench", [&] { callback->Run(); });
  });
  bench::Report("guarded callback, no fault (per call)", perOp / kCallsPerOp * 1e9, "ns");
}
