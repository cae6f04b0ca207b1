// One frame of a full match's engine load: 10 characters stepping, 60 colliders (bodies, shields,
// ghosts, arrows in flight), 200 live tweens and 50 routines.
#include <vector>

#include "Bench.h"
#include "engine/contact/BoxCollider.h"
#include "engine/contact/CapsuleCollider.h"
#include "engine/contact/ContactListener.h"
#include "engine/contact/ContactSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

constexpr int kCharacters = 10;
constexpr int kGhosts = 5;
constexpr int kArrows = 35;      // 10 bodies + 10 shields + 5 ghosts + 35 arrows = 60 colliders
constexpr int kLooseTweens = 165;  // with the 35 arrow flights: 200 live tweens
constexpr int kRoutines = 50;

// A character's fixed step: runs to and fro on its half, as input would move it.
class Walker : public ContactListener {
 public:
  explicit Walker(float side) : side_(side) {}
  int heard = 0;
  void OnContactEnter(Collider&) override { ++heard; }
  void OnContactStay(Collider&) override { ++heard; }

 protected:
  void OnFixedStep() override {
    glm::vec3 p = GetObject().LocalPosition();
    p.x += dir_ * 2.0f * kFixedStepSeconds;
    if (p.x * side_ > 8.0f || p.x * side_ < 1.0f) dir_ = -dir_;
    GetObject().SetLocalPosition(p);
  }

 private:
  float side_;
  float dir_ = 1.0f;
};

struct Host : Component {};

Routine Pulse(int& ticks) {
  for (;;) {
    ++ticks;
    co_await Seconds(0.1f);
  }
}

struct Match {
  Scene scene;
  TweenSystem tweens{scene};
  ContactSystem contacts{scene};
  std::vector<Ref<Object>> arrows;
  int ticks = 0;

  Match() {
    for (int i = 0; i < kCharacters; ++i) {
      const float side = i < kCharacters / 2 ? -1.0f : 1.0f;
      Object& body = scene.CreateObject("Character");
      body.SetLocalPosition({side * (1.5f + 1.4f * static_cast<float>(i % 5)), -6.78f, 0});
      body.Add<BoxCollider>(glm::vec3(0.7f, 1.6f, 0.5f), glm::vec3(0, 0.8f, 0));
      body.Add<Walker>(side);
      Object& shield = body.CreateChild("Shield");
      shield.SetLocalPosition({0, 2.0f, 0});
      shield.Add<BoxCollider>(glm::vec3(1.4f, 0.1f, 0.5f));
    }
    for (int i = 0; i < kGhosts; ++i) {
      Object& ghost = scene.CreateObject("Ghost");
      ghost.SetLocalPosition({-6.0f + 3.0f * static_cast<float>(i), 1.6f, 0});
      ghost.Add<CapsuleCollider>(0.3f, 1.0f);
    }
    for (int i = 0; i < kArrows; ++i) {
      Object& arrow = scene.CreateObject("Arrow");
      arrow.SetTag("ARROW");
      arrow.Add<BoxCollider>(glm::vec3(0.06f, 0.2f, 0.06f), glm::vec3(0, 0.55f, 0));
      arrows.emplace_back(arrow);
      Fly(i);
    }
    for (int i = 0; i < kLooseTweens; ++i) {
      Object& prop = scene.CreateObject("Prop");
      tweens.RotateBy(Ref<Object>(prop), {0, 0, 360}, 1.0f + 0.01f * static_cast<float>(i)).SetLoops(kInfiniteLoops);
    }
    Host& host = scene.CreateObject("Root").Add<Host>();
    for (int i = 0; i < kRoutines; ++i) host.StartRoutine(Pulse(ticks));
  }

  // An arrow's endless flight from one half to the other, as the archers would shoot it.
  void Fly(int i) {
    const float from = i % 2 ? -7.0f : 7.0f;
    Sequence flight = tweens.NewSequence(arrows[static_cast<size_t>(i)]);
    flight.AppendInterval(0.02f * static_cast<float>(i % 10))
        .Append(tweens.JumpLocal(arrows[static_cast<size_t>(i)], {-from, -6.78f, 0}, 9.0f, 1, 0.9f).SetEase(Ease::Linear))
        .SetLoops(kInfiniteLoops);
    arrows[static_cast<size_t>(i)]->SetLocalPosition({from, -5.0f, 0});
  }
};

}  // namespace

BENCH_CASE(match_frame) {
  Match match;
  match.scene.RunFrames(120);
  const double perFrame = bench::TimePerOp([&] { match.scene.RunFrame(); });
  bench::Report("match frame (10 characters, 60 colliders, 200 tweens, 50 routines)", perFrame * 1e6, "us");
  // Five fixed steps in six frames: a frame's fixed share, as one step's cost.
  const double perFixedStep = bench::TimePerOp([&] {
    match.scene.RunFrames(6);
  }) / 5.0;
  bench::Report("match time per fixed step (six frames over their five steps)", perFixedStep * 1e6, "us");
  bench::Report("match frame allocations (steady)",
                static_cast<double>(bench::CountAllocations([&] { match.scene.RunFrames(60); })) / 60.0, "per frame");
}
