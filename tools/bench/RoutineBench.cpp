/*
 * Times scene frames in which fifty endless routines wait for the next frame, and counts what
 * those frames allocate. The whole frame's time is shared among the fifty, so the scene's own
 * frame cost is part of each resume.
 */
#include "Bench.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

struct Host : Component {};

Routine Ticker(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame();
  }
}

}  // namespace

BENCH_CASE(routines) {
  Scene scene;
  Host& host = scene.CreateObject("Host").Add<Host>();
  int ticks = 0;
  constexpr int kRoutines = 50;
  for (int i = 0; i < kRoutines; ++i) host.StartRoutine(Ticker(ticks));
  scene.RunFrames(10);
  const double perFrame = bench::TimePerOp([&] { scene.RunFrame(); });
  bench::Report("routine resume (50 live, per resume)", perFrame / kRoutines * 1e9, "ns");
  bench::Report("routine frame allocations (50 live)", static_cast<double>(bench::CountAllocations([&] { scene.RunFrames(60); })) / 60.0, "per frame");
}
