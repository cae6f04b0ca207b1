#include <cmath>
#include <vector>

#include "Bench.h"
#include "engine/contact/BoxCollider.h"
#include "engine/contact/CapsuleCollider.h"
#include "engine/contact/ContactListener.h"
#include "engine/contact/ContactSystem.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

struct Counter : ContactListener {
  int heard = 0;
  void OnContactEnter(Collider&) override { ++heard; }
  void OnContactStay(Collider&) override { ++heard; }
};

// A battle's worth of colliders: ten bodies facing sideways with a raised shield each, five
// ghosts, and arrows on arcs across the centre line, each falling up to 0.6 a step.
struct Battle {
  static constexpr int kSide = 5;
  static constexpr int kArrows = 35;

  Scene scene;
  ContactSystem contacts{scene};
  std::vector<Object*> arrows;
  int step = 0;

  Battle() {
    for (int i = 0; i < 2 * kSide; ++i) {
      const float x = (i < kSide ? -1.0f : 1.0f) * (1.5f + 1.4f * static_cast<float>(i % kSide));
      Object& body = scene.CreateObject("Body");
      body.SetPosition({x, -6.78f, 0});
      body.SetLocalEuler({0, x < 0 ? 90.0f : -90.0f, 0});
      body.Add<BoxCollider>(glm::vec3(0.5f, 1.6f, 0.7f), glm::vec3(0, 0.8f, 0));
      body.Add<Counter>();
      Object& shield = scene.CreateObject("Shield");
      shield.SetPosition({x, -4.9f, 0});
      shield.Add<BoxCollider>(glm::vec3(1.4f, 0.1f, 0.5f));
      shield.Add<Counter>();
    }
    for (int i = 0; i < kSide; ++i) {
      Object& ghost = scene.CreateObject("Ghost");
      ghost.SetPosition({-6.0f + 3.0f * static_cast<float>(i), 1.6f, 0});
      ghost.Add<CapsuleCollider>(0.3f, 1.0f);
    }
    for (int i = 0; i < kArrows; ++i) {
      Object& arrow = scene.CreateObject("Arrow");
      arrow.SetTag("ARROW");
      arrow.Add<BoxCollider>(glm::vec3(0.06f, 0.2f, 0.06f), glm::vec3(0, 0.55f, 0));
      arrows.push_back(&arrow);
    }
    Fly();
  }

  // Each arrow on its own 45-step arc from one half to the other, as a jump tween would put it.
  void Fly() {
    constexpr int kFlightSteps = 45;
    for (int i = 0; i < kArrows; ++i) {
      const int t = (step + i * 7) % kFlightSteps;
      const float u = static_cast<float>(t) / kFlightSteps;
      const float from = (i % 2 ? -1.0f : 1.0f) * (1.0f + static_cast<float>(i % 5));
      const float to = -from * 1.6f;
      const float x = from + (to - from) * u;
      const float y = -6.0f + 8.25f * 4 * u * (1 - u);  // top of the arc near 2.25
      const float slope = 8.25f * 4 * (1 - 2 * u) / ((to - from) != 0 ? (to - from) : 1.0f);
      Object& arrow = *arrows[static_cast<size_t>(i)];
      arrow.SetPosition({x, y, 0});
      arrow.SetLocalEuler({0, 0, glm::degrees(std::atan2(slope * (to > from ? 1.0f : -1.0f), to > from ? 1.0f : -1.0f)) - 90});
      if (t == 0) arrow.Get<Collider>()->ResetPreviousPose();  // back at the bow: a new shot
    }
    ++step;
  }

  void Pass() {
    Fly();
    contacts.Step();
  }
};

}  // namespace

BENCH_CASE(contacts) {
  Battle battle;
  for (int i = 0; i < 50; ++i) battle.Pass();
  const double perPass = bench::TimePerOp([&] { battle.Pass(); });
  const double perFlight = bench::TimePerOp([&] { battle.Fly(); });
  bench::Report("contact pass (60 colliders, 35 arrows in flight)", (perPass - perFlight) * 1e6, "us");
  bench::Report("contact pass allocations (60 colliders)",
                static_cast<double>(bench::CountAllocations([&] { for (int i = 0; i < 50; ++i) battle.Pass(); })) / 50.0, "per pass");
  bench::Report("contact pass colliders", static_cast<double>(battle.contacts.ColliderCount()), "");
}
