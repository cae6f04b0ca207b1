// Runners made from a template walk a square, one routine a runner awaiting one routine a leg.
#include <array>

#include <fmt/format.h>

#include "host/demo/Demo.h"

namespace host {
namespace {

using namespace engine;

// A square of side 4 on the ground plane, listed in walking order. A runner starts at the first
// corner.
constexpr std::array<glm::vec3, 4> kCorners = {glm::vec3(0, 0, 0), glm::vec3(4, 0, 0), glm::vec3(4, 0, 4), glm::vec3(0, 0, 4)};
constexpr float kPauseAtCorner = 0.25f;
constexpr int kRunners = 3;
// Wider than the square's side of 4, so neighbouring tracks lie 2 apart.
constexpr float kLaneSpacing = 6.0f;

// OnCreate notes where the runner was placed and OnStart starts Run, which loops without end and
// awaits one Leg for each side of the square.
class Runner : public Component {
 public:
  Runner(DemoLog& log, int number, float speed) : log_(log), number_(number), speed_(speed) {}
  int Laps() const { return laps_; }

 protected:
  void OnStart() override { StartRoutine(Run()); }

 private:
  Routine Run() {
    for (;;) {
      // The index runs 1, 2, 3, 4 and the remainder turns 4 into 0, so a lap ends at the corner
      // where it began and is counted only then.
      for (size_t corner = 1; corner <= kCorners.size(); ++corner) {
        co_await Leg(kCorners[corner % kCorners.size()]);
        co_await Seconds(kPauseAtCorner);
      }
      ++laps_;
      log_.Say(fmt::format("runner {} finished lap {}", number_, laps_));
    }
  }

  // Straight to `corner` (in the runner's lane), a frame at a time.
  Routine Leg(glm::vec3 corner) {
    Object& self = GetObject();
    const glm::vec3 target = corner + lane_;
    // The last step lands exactly on the target, which ends the loop. The tolerance also keeps
    // normalize below from getting a vector of no length.
    while (glm::distance(self.LocalPosition(), target) > 1e-4f) {
      const glm::vec3 toTarget = target - self.LocalPosition();
      const float step = speed_ * GetTime().deltaTime;
      // A step longer than the distance left goes to the target itself; otherwise the runner would
      // overshoot and swing around it. At 3 units a second and 60 frames a second a step is 0.05,
      // so a side takes about 80 frames.
      self.SetLocalPosition(glm::length(toTarget) <= step ? target : self.LocalPosition() + glm::normalize(toTarget) * step);
      co_await NextFrame();
    }
  }

  // The position given to Instantiate becomes the offset added to each corner. It has to be read
  // before Run moves the runner.
  void OnCreate() override { lane_ = GetObject().LocalPosition(); }

  DemoLog& log_;
  int number_;
  float speed_;
  int laps_ = 0;
  glm::vec3 lane_{0.0f};
};

}  // namespace

void StageRoutines(DemoContext& demo) {
  // `made` lives inside the registered function, hence `mutable`, and numbers the runners from 1.
  // With three runners the speeds are 3, 4 and 5. The log is held by reference and must outlive
  // the template.
  demo.templates.Register("Demo/Runner", [&log = demo.log, made = 0]() mutable {
    const int number = ++made;
    auto runner = Object::MakeDetached(fmt::format("Runner{}", number));
    runner->Add<Runner>(log, number, 2.0f + static_cast<float>(number));  // units a second
    return runner;
  });
  Object& track = demo.scene.CreateObject("Track");
  std::vector<Ref<Object>> runners;
  // The lanes start at x 0, 6 and 12, measured under the track.
  for (int i = 0; i < kRunners; ++i)
    runners.emplace_back(demo.templates.Instantiate("Demo/Runner", &track, {kLaneSpacing * static_cast<float>(i), 0, 0}, glm::quat(1, 0, 0, 0)));

  // The summary runs at the end of the run, so it keeps Refs instead of plain pointers: a runner
  // that is gone by then gives null and is left out.
  demo.log.AtEnd([&log = demo.log, runners] {
    for (const Ref<Object>& ref : runners) {
      const Object* runner = ref.TryGet();
      if (!runner) continue;
      const glm::vec3 at = runner->Position();
      log.Say(fmt::format("{}: {} laps, at ({:.2f}, {:.2f}, {:.2f})", runner->Name(), runner->Get<Runner>()->Laps(), at.x, at.y, at.z));
    }
  });
}

}  // namespace host
