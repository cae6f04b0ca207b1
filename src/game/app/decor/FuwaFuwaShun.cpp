/*
 * Runs a show as two sequences on one object: a pulse of the scale, and a timeline that waits,
 * stops the pulse, moves the object away and calls Finish. m_doing stays set from the start until
 * Finish and blocks a second start. The position noted at the start is put back before hiding, so
 * the next show begins from the same place.
 */
#include "game/app/decor/FuwaFuwaShun.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace game {
namespace {
constexpr float kDefaultViewSeconds = 2.5f;
constexpr float kDefaultPulseSeconds = 0.4f;
constexpr float kPulseGrowth = 1.1f;
constexpr int kPulses = 3;
constexpr float kLeaveSeconds = 0.2f;
constexpr glm::vec3 kLeaveLeft{-140.0f, 0.0f, 0.0f};
constexpr glm::vec3 kLeaveDown{0.0f, -40.0f, 0.0f};
constexpr int kLeaveDirLeft = 1;
}  // namespace

void FuwaFuwaShun::OnEnable() {
  if (startAwake) StartFuwafuwa();
}

void FuwaFuwaShun::StartFuwafuwa() {
  if (m_doing) return;
  // Marked first: activating the object enables this component, which must not start twice.
  m_doing = true;
  engine::Object& self = GetObject();
  self.SetActive(true);
  restPosition_ = self.LocalPosition();
  self.SetLocalScale(m_scale);

  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<engine::Object> target(self);
  // This is half a pulse: at 0.4 s the three pulses take 2.4 s, just within the default view of
  // 2.5 s.
  const float half = time_fuwfuwa > 0 ? time_fuwfuwa : kDefaultPulseSeconds;
  pulse_ = tweens.NewSequence(target);
  pulse_.Append(tweens.Scale(target, m_scale * kPulseGrowth, half).SetEase(engine::Ease::Linear))
      .Append(tweens.Scale(target, m_scale, half).SetEase(engine::Ease::Linear))
      .SetLoops(kPulses);

  const glm::vec3 leave = leave_dir == kLeaveDirLeft ? kLeaveLeft : kLeaveDown;
  engine::Sequence show = tweens.NewSequence(target);
  // The pulse is killed before the shrink because both drive the scale; with halves of 0.5 s it
  // would still be running at 2.5 s.
  show.AppendInterval(time_view > 0 ? time_view : kDefaultViewSeconds)
      .AppendCallback([this] { pulse_.Kill(); }, *this)
      .Append(tweens.Scale(target, 0.0f, kLeaveSeconds))
      .Join(tweens.MoveBy(target, leave, kLeaveSeconds))
      .AppendCallback([this] { Finish(); }, *this);
}

void FuwaFuwaShun::Finish() {
  m_doing = false;
  engine::Object& self = GetObject();
  if (deleteEnd) {
    GetScene().Destroy(self);
    return;
  }
  self.SetLocalPosition(restPosition_);
  self.SetActive(false);
}

}  // namespace game
