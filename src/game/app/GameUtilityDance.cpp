/*
 * Builds one endlessly looping tween sequence that drives a character's animator through run, idle
 * and dance, and picks the next dance step at the end of each round. The sequence holds handles to
 * the dancer's parts and tests them before use, so the parts may vanish while it runs. The tween
 * system is held by reference and has to outlive the dance.
 */
#include "game/app/GameUtilityDance.h"

#include <memory>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"

namespace game::GameUtility {
namespace {
// The animator's names, shared with the characters' controller.
constexpr const char* kRunState = "RUN";
constexpr const char* kIdleState = "IDLE";
constexpr const char* kDanceMode = "DANCE_MODE";
constexpr const char* kDancePattern = "DANCE_PATTERN";

constexpr float kRunSeconds = 0.1f;
constexpr float kIdleSeconds = 0.2f;
constexpr float kStepSeconds = 1.0f;  // the three add up to one round of 1.3 s
constexpr int kDancePatterns = 4;
constexpr int kSpinOneIn = 5;
constexpr glm::vec3 kSpin{0.0f, -360.0f, 0.0f};
constexpr float kSpinSeconds = 0.5f;
}  // namespace

engine::Sequence DoDanceRandom(const Dancer& chara) {
  engine::Object* body = chara.chara.TryGet();
  // The tween system is reached through the object's scene, so an object outside a scene gets an
  // empty sequence.
  if (!body || !body->InScene()) return {};
  engine::TweenSystem& tweens = engine::TweenSystem::Of(*body->GetScene());
  // The round's last step kills the dance from inside, so it needs its own handle.
  auto self = std::make_shared<engine::Sequence>(tweens.NewSequence(chara.chara));
  const engine::Ref<engine::Animator> animator = chara.animator;
  self->AppendCallback([animator] { if (animator) animator->Play(kRunState); })
      .AppendInterval(kRunSeconds)
      .AppendCallback([animator] { if (animator) animator->Play(kIdleState); })
      .AppendInterval(kIdleSeconds)
      .AppendCallback([animator] { if (animator) animator->SetBool(kDanceMode, true); })
      .AppendInterval(kStepSeconds)
      .AppendCallback([chara, self, &tweens] {
        // The earlier steps just skip a missing animator; the dance is ended only here, so the
        // loss of the animator or model can go unnoticed for up to 1.3 s.
        if (!chara.chara || !chara.animator || !chara.model) {
          self->Kill();
          return;
        }
        engine::RandomStream& random = CGameManager::LookRandom();
        chara.animator->SetInteger(kDancePattern, random.Range(0, kDancePatterns));
        // A full turn ends facing the way it began, and at 0.5 s it is over before the next round
        // can start another.
        if (random.Range(0, kSpinOneIn) == 0) tweens.RotateBy(chara.model, kSpin, kSpinSeconds);
      })
      .SetLoops(engine::kInfiniteLoops);
  return *self;
}

}  // namespace game::GameUtility
