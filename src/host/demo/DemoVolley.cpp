// A volley across the centre line: arrows fly on jump tweens, a thin raised shield on the far half
// blocks the ones whose arc meets it, and the rest land on the ground. Tweens drive the arrows;
// swept contacts decide what each one hit, even at the arrows' top speed.
#include <fmt/format.h>

#include "engine/contact/BoxCollider.h"
#include "engine/contact/ContactListener.h"
#include "engine/tween/TweenSystem.h"
#include "host/demo/Demo.h"

namespace host {
namespace {

using namespace engine;

constexpr const char* kArrowTag = "ARROW";
constexpr int kArrows = 8;
constexpr float kVolleyInterval = 0.4f;   // seconds between shots
constexpr float kFlightSeconds = 0.9f;    // the fastest arrow's flight
constexpr float kArcHeight = 4.0f;
constexpr float kLaunchX = -6.0f;
constexpr float kGroundY = 0.0f;
constexpr float kShieldX = 3.0f;
constexpr glm::vec3 kShieldSize{0.1f, 1.4f, 1.0f};  // held edge-on: thin across the flight
constexpr glm::vec3 kArrowTipSize{0.15f, 0.15f, 0.15f};

struct VolleyScore {
  int blocked = 0;
  int landed = 0;
};

// The shield counts every arrow that reaches it, once, and stops it there.
class Shield : public ContactListener {
 public:
  Shield(VolleyScore& score, DemoLog& log) : score_(score), log_(log) {}

  void OnContactEnter(Collider& other) override {
    Object& arrow = other.GetObject();
    if (arrow.Tag() != kArrowTag || !arrow.ActiveSelf()) return;
    ++score_.blocked;
    TweenSystem::Of(GetScene()).KillAllOf(Ref<Object>(arrow));
    arrow.SetActive(false);
    log_.Say(fmt::format("{} blocked at height {:.2f}", arrow.Name(), arrow.Position().y));
  }

 private:
  VolleyScore& score_;
  DemoLog& log_;
};

Object& MakeArrow(Scene& scene, Object& field, int number) {
  Object& arrow = field.CreateChild(fmt::format("Arrow{}", number));
  arrow.SetTag(kArrowTag);
  arrow.SetActive(false);
  arrow.Add<BoxCollider>(kArrowTipSize);
  return arrow;
}

// Longer shots land farther: the first ones fall short of the shield, the rest reach it.
float LandingX(int number) { return -1.0f + 1.5f * static_cast<float>(number); }

void Shoot(Scene& scene, Ref<Object> arrow, int number, VolleyScore& score, DemoLog& log) {
  arrow->SetLocalPosition({kLaunchX, kGroundY + 1.0f, 0});
  arrow->SetActive(true);
  TweenSystem& tweens = TweenSystem::Of(scene);
  const glm::vec3 landing{LandingX(number), kGroundY, 0};
  tweens.JumpLocal(arrow, landing, kArcHeight, 1, kFlightSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([arrow, &score, &log] {
        ++score.landed;
        log.Say(fmt::format("{} landed at x {:.2f}", arrow->Name(), arrow->Position().x));
        arrow->SetActive(false);
      }, arrow);
}

}  // namespace

void StageVolley(DemoContext& demo) {
  Scene& scene = demo.scene;
  static VolleyScore score;
  Object& field = scene.CreateObject("Field");
  Object& shield = field.CreateChild("Shield");
  shield.SetLocalPosition({kShieldX, kGroundY + 1.0f, 0});
  shield.Add<BoxCollider>(kShieldSize);
  shield.Add<Shield>(score, demo.log);

  Sequence volley = TweenSystem::Of(scene).NewSequence(Ref<Object>(field));
  for (int i = 0; i < kArrows; ++i) {
    Ref<Object> arrow(MakeArrow(scene, field, i + 1));
    volley.InsertCallback(kVolleyInterval * static_cast<float>(i), [&scene, arrow, i, &log = demo.log] {
      Shoot(scene, arrow, i, score, log);
    }, Ref<Object>(field));
  }
  demo.log.AtEnd([&log = demo.log] {
    log.Say(fmt::format("volley: {} blocked by the shield, {} landed", score.blocked, score.landed));
  });
}

}  // namespace host
