/*
 * Times scene frames carrying many live tweens, either single ones of five kinds or sequences.
 * Each case first times the same scene's frames before the tweens are started and subtracts that,
 * which leaves the tweens' share. Every tween loops without end, since one that finished would
 * lighten the load during the measurement.
 */
#include <string>
#include <vector>

#include "Bench.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

constexpr int kLiveTweens = 200;
constexpr int kSteadyFrames = 60;

// A battle's worth of motion: flights (a jump joined with a turn), spinning marks, bouncing
// panels and shaking shields, every one endless so that the count stays steady.
void StartMix(TweenSystem& tweens, std::vector<Object*>& objects) {
  // Needs at least kLiveTweens objects, as each tween takes the object at its own index. The
  // remainder by 5 gives 40 tweens of each kind.
  for (int i = 0; i < kLiveTweens; ++i) {
    Object& o = *objects[static_cast<size_t>(i)];
    switch (i % 5) {
      case 0:
        tweens.JumpLocal(o, {-9.6f, -1, 0}, 9, 1, 0.9f).SetEase(Ease::Linear).SetLoops(kInfiniteLoops);
        break;
      case 1:
        tweens.RotateBy(o, {0, 0, -360}, 1).SetEase(Ease::Linear).SetLoops(kInfiniteLoops);
        break;
      case 2:
        tweens.Scale(o, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(kInfiniteLoops);
        break;
      case 3:
        tweens.ShakeRotation(o, 0.5f, {.strength = 90, .vibrato = 10}).SetLoops(kInfiniteLoops);
        break;
      default:
        tweens.MoveLocal(o, {1, 2, 3}, 0.5f).SetLoops(kInfiniteLoops);
        break;
    }
  }
}

}  // namespace

BENCH_CASE(tweens) {
  Scene scene;
  TweenSystem tweens(scene);
  std::vector<Object*> objects;
  for (int i = 0; i < kLiveTweens; ++i) objects.push_back(&scene.CreateObject("T" + std::to_string(i)));
  scene.RunFrames(10);
  // Measured before StartMix, with the same objects in the scene: the share of a frame that is not
  // the tweens'.
  const double bare = bench::TimePerOp([&] { scene.RunFrame(); });

  StartMix(tweens, objects);
  scene.RunFrames(10);
  const double perFrame = bench::TimePerOp([&] { scene.RunFrame(); }) - bare;
  bench::Report("tween frame (200 live, tween phase only)", perFrame * 1e6, "us");
  // A difference of 20 us a frame, shared among 200 tweens, is reported as 100 ns.
  bench::Report("tween step (200 live, per tween)", perFrame / kLiveTweens * 1e9, "ns");
  // Unlike the times, this count has no bare frame taken off: it is everything that the frames
  // allocate.
  const uint64_t allocations = bench::CountAllocations([&] { scene.RunFrames(kSteadyFrames); });
  bench::Report("tween frame allocations (200 live)", static_cast<double>(allocations) / kSteadyFrames, "per frame");
}

// Arrows in flight: each a sequence of a pause, a launch callback and a jump joined with a turn.
BENCH_CASE(tween_flights) {
  constexpr int kFlights = 50;
  Scene scene;
  TweenSystem tweens(scene);
  std::vector<Object*> arrows;
  for (int i = 0; i < kFlights; ++i) arrows.push_back(&scene.CreateObject("Arrow" + std::to_string(i)));
  scene.RunFrames(10);
  const double bare = bench::TimePerOp([&] { scene.RunFrame(); });
  int launches = 0;
  for (Object* arrow : arrows) {
    // The turn is joined to the jump, so both run through the same 0.9 s after the 0.2 s pause,
    // and one loop lasts 1.1 s. The callback comes between pause and jump, so it runs once a loop.
    tweens.NewSequence(*arrow)
        .AppendInterval(0.2f)
        .AppendCallback([&launches] { ++launches; })
        .Append(tweens.JumpLocal(*arrow, {-9.6f, -1, 0}, 9, 1, 0.9f).SetEase(Ease::Linear))
        .Join(tweens.RotateBy(*arrow, {0, 0, 160}, 0.9f).SetEase(Ease::Linear))
        .SetLoops(kInfiniteLoops);
  }
  scene.RunFrames(10);
  const double perFrame = bench::TimePerOp([&] { scene.RunFrame(); }) - bare;
  bench::Report("arrow flights (50 live sequences, per frame)", perFrame * 1e6, "us");
  const uint64_t allocations = bench::CountAllocations([&] { scene.RunFrames(kSteadyFrames); });
  bench::Report("arrow flight frame allocations (50 live)", static_cast<double>(allocations) / kSteadyFrames, "per frame");
}
