// The effect calls that nothing in the game calls: an effect left on under a parent, one grown
// from a start scale, a loop, and one carried from place to place. They keep the kit whole.
#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/EffectCount.h"
#include "game/app/EffectManager.h"

namespace game {
namespace {
constexpr float kDefaultLifeSeconds = 1.0f;

// A negative time counts as unset, just like zero.
float LifeOr(float destroyTime) { return destroyTime > 0 ? destroyTime : kDefaultLifeSeconds; }

// Ends an effect by time alone and does not touch any count. A caller that has counted its effect
// must hand the returned sequence to EffectCount::Watch or rely on the component's OnDestroy.
engine::Sequence DestroyAfter(engine::Object& effect, float seconds) {
  engine::Scene& scene = *effect.GetScene();
  const engine::Ref<engine::Object> self(effect);
  engine::Sequence end = engine::TweenSystem::Of(scene).NewSequence(self);
  end.AppendInterval(seconds).AppendCallback([self, &scene] { scene.Destroy(self); });
  return end;
}
}  // namespace

// No sequence is made here, so the caller owns the effect's end. While it lives, its count makes
// Allowed refuse further unique requests for the same kind.
engine::Ref<engine::Object> EffectManager::PlayEffectNoneTime(const engine::Ref<engine::Object>& parent, PARTICLE type,
                                                              const glm::vec3& margine, std::optional<glm::vec3> dirVec,
                                                              std::optional<glm::vec3> scaleVec, bool isUniq) {
  if (!Allowed(type, isUniq)) return {};
  engine::Object* effect = Spawn(parent, type, true);
  if (!effect) return {};
  // Nothing here ends it, so its count hangs on the object itself: it comes down whenever the
  // effect is destroyed, with its parent or alone.
  Count(*effect, type);
  effect->SetLocalPosition(margine);
  if (dirVec) effect->SetLocalEuler(*dirVec);
  effect->SetLocalScale(effect->LocalScale() * scaleVec.value_or(glm::vec3(1.0f)));
  return effect;
}

engine::Sequence EffectManager::PlayEffectNewScale(const glm::vec3& startPos, PARTICLE type, const glm::vec3& startScale,
                                                   const glm::vec3& endScale, float scaleTime, float destroyTime) {
  // There is no target to take a scene from, so the effect goes to the top level of the manager's
  // root scene.
  engine::Scene* scene = CGameManager::RootScene();
  if (!scene || !Allowed(type, false)) return {};
  engine::Object* effect = SpawnIn(*scene, type, nullptr);
  if (!effect) return {};
  effect->SetPosition(startPos);
  Count(*effect, type);
  effect->SetLocalScale(startScale);
  // The growth runs beside the ending sequence, not inside it. With a scaleTime of 0.5 and a
  // destroyTime of 2, the effect reaches endScale at 0.5 s and keeps it until it is destroyed at 2
  // s.
  engine::TweenSystem::Of(*scene).Scale(effect, endScale, scaleTime);
  engine::Sequence end = DestroyAfter(*effect, LifeOr(destroyTime));
  // DestroyAfter has no release step, so the count comes down when EffectCount sees the sequence
  // stop or is destroyed with the object.
  effect->Get<EffectCount>()->Watch(end);
  return end;
}

// Because the effect is not counted, it never holds back a unique request for its kind. The caller
// must keep the returned handle to be able to end it.
engine::Ref<engine::Object> EffectManager::PlayEffectNew_loop(const engine::Ref<engine::Object>& target, PARTICLE type,
                                                              const glm::vec3& margine, bool isSetChild, float scale) {
  if (!Allowed(type, false)) return {};
  engine::Object* effect = Spawn(target, type, isSetChild);
  if (!effect) return {};
  if (isSetChild) {
    effect->SetLocalPosition(margine);
  } else {
    // The target can be used without a test here, since Spawn returns an object only when the
    // target is alive and in a scene.
    effect->SetPosition(target->Position() + margine);
  }
  effect->SetLocalScale(effect->LocalScale() * scale);
  return effect;
}

// Also uncounted, so a unique request for the kind can start while this one is still moving.
engine::Sequence EffectManager::PlayEffectMove(const glm::vec3& fromPos, const glm::vec3& toPos, const engine::Ref<engine::Object>& target,
                                               PARTICLE type, float time, float scale, float destroyTime, bool isSetChild, float delay) {
  if (!Allowed(type, false)) return {};
  engine::Object* effect = Spawn(target, type, isSetChild);
  if (!effect) return {};
  // For a child, fromPos is relative to the target; at the top level it is a world position.
  effect->SetLocalPosition(fromPos);
  effect->SetLocalScale(effect->LocalScale() * scale);
  engine::TweenSystem& tweens = engine::TweenSystem::Of(*effect->GetScene());
  // The lifetime below starts now, not after the delay, so destroyTime has to cover both: a delay
  // of 0.5 and a time of 1 need at least 1.5 to show the whole move.
  tweens.MoveBy(effect, toPos, time).SetDelay(delay);
  return DestroyAfter(*effect, LifeOr(destroyTime));
}

}  // namespace game
