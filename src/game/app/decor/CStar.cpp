/*
 * Plays one twinkle per enabling: the object spins, grows and lifts together, pauses, then shrinks
 * and sinks before its last step switches it off.
 */
#include "game/app/decor/CStar.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CAudioManager.h"

namespace game {
namespace {
constexpr float kTwinkleVolume = 0.5f;
constexpr float kSpinSeconds = 0.5f;
constexpr glm::vec3 kSpin{0.0f, 720.0f, 0.0f};
constexpr float kFullScale = 1.5f;
constexpr float kRiseSeconds = 0.3f;
// The sink moves by the negative of this, so a star enabled again starts from the same place
// instead of 1.5 higher each time.
constexpr glm::vec3 kRise{0.0f, 1.5f, 0.0f};
constexpr float kHangSeconds = 0.2f;
constexpr float kSinkSeconds = 0.2f;
}  // namespace

void CStar::OnEnable() {
  engine::Object& self = GetObject();
  self.SetLocalScale(0.0f);
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(CAudioManager::ID_SE::KIRA, 1.0f, kTwinkleVolume);

  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<engine::Object> target(self);
  // The rise ends at 0.3 s while spin and growth run to 0.5 s; the hang lasts to 0.7 s, the sink
  // to 0.9 s.
  tweens.NewSequence(target)
      .Append(tweens.RotateBy(target, kSpin, kSpinSeconds).SetEase(engine::Ease::Linear))
      .Join(tweens.Scale(target, kFullScale, kSpinSeconds))
      .Join(tweens.MoveBy(target, kRise, kRiseSeconds).SetEase(engine::Ease::OutCubic))
      .AppendInterval(kHangSeconds)
      .Append(tweens.Scale(target, 0.0f, kSinkSeconds).SetEase(engine::Ease::Linear))
      .Join(tweens.MoveBy(target, -kRise, kSinkSeconds).SetEase(engine::Ease::Linear))
      .AppendCallback([target] { target->SetActive(false); });
}

}  // namespace game
