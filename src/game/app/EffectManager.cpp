/*
 * Starts particle effects from templates and arranges their end. PlayEffectNew asks Allowed first,
 * then makes a copy through Spawn and SpawnIn, counts it with an EffectCount component, places it
 * and builds the sequence that releases the count and destroys the object. The template paths come
 * from the CGameManager's EffectManager, while the live counts are static and shared by every
 * caller. Allowed must come before Spawn, because SpawnIn indexes the path array without a range
 * check of its own.
 */
#include "game/app/EffectManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/EffectCount.h"
#include "game/app/GameUtilityString.h"
#include "game/data/CSaveData.h"

namespace game {
namespace {

using PARTICLE = EffectManager::PARTICLE;

constexpr float kDefaultLifeSeconds = 1.0f;
// The shrink at the end of an effect that ends small.
constexpr float kSmallEndSeconds = 0.2f;
constexpr const char* kTemplateFolder = "Prefab/Effect/";

#define ARROWFALL_PARTICLE_NAME(kind) #kind,
// Built from the same rows as the PARTICLE enum, so a kind's number is also the index of its name.
constexpr std::string_view kKindNames[] = {ARROWFALL_PARTICLE_KINDS(ARROWFALL_PARTICLE_NAME)};
#undef ARROWFALL_PARTICLE_NAME

// Both ends are checked because an enum made by a cast can hold a negative number or one past the
// last row, and the result guards array indexing.
bool InRange(PARTICLE kind) { return static_cast<int>(kind) >= 0 && kind < PARTICLE::NUM; }

// The kinds that still show with effects off: they carry meaning, not only decoration.
bool KeptWhenEffectsOff(PARTICLE kind) {
  return kind == PARTICLE::CLEAR || kind == PARTICLE::FIRE_EXP || kind == PARTICLE::REFLEC_BLUE;
}

EffectManager* Manager() {
  if (!CGameManager::instance) return nullptr;
  return CGameManager::instance->m_effectManager.TryGet();
}

}  // namespace

std::string EffectManager::TemplateName(PARTICLE kind) {
  return InRange(kind) ? GameUtility::LowerCase(kKindNames[static_cast<size_t>(kind)]) : std::string();
}

std::array<std::string, EffectManager::kKinds> EffectManager::DefaultParticles() {
  std::array<std::string, kKinds> paths;
  for (size_t i = 0; i < kKinds; ++i) paths[i] = kTemplateFolder + TemplateName(static_cast<PARTICLE>(i));
  return paths;
}

// The range test comes first because the next line indexes m_refCnt with the kind. With one
// FIRE_EXP counted, a unique request for it is refused but an ordinary one passes, and it passes
// with effects off too.
bool EffectManager::Allowed(PARTICLE kind, bool isUniq) {
  if (!InRange(kind)) return false;
  if (isUniq && m_refCnt[static_cast<size_t>(kind)] > 0) return false;
  return !CSaveData::s_isEffectOff || KeptWhenEffectsOff(kind);
}

engine::Object* EffectManager::SpawnIn(engine::Scene& scene, PARTICLE kind, engine::Object* parent) {
  EffectManager* manager = Manager();
  engine::Templates* templates = scene.GetService<engine::Templates>();
  if (!manager || !templates) {
    engine::log::Warning("EffectManagerかテンプレートがない: エフェクトを出せない");
    return nullptr;
  }
  // The template's own pose, under the parent: every caller places the effect itself.
  return templates->Instantiate(manager->particles[static_cast<size_t>(kind)], parent);
}

engine::Object* EffectManager::Spawn(const engine::Ref<engine::Object>& target, PARTICLE kind, bool asChild) {
  engine::Object* at = target.TryGet();
  if (!at || !at->InScene()) return nullptr;
  return SpawnIn(*at->GetScene(), kind, asChild ? at : nullptr);
}

void EffectManager::Count(engine::Object& effect, PARTICLE kind) { effect.Add<EffectCount>(kind); }

engine::Sequence EffectManager::PlayEffectNew(const engine::Ref<engine::Object>& target, PARTICLE effectType, const Options& options) {
  if (!Allowed(effectType, options.isUniq)) return {};
  engine::Object* effect = Spawn(target, effectType, options.isSetChild);
  if (!effect) return {};
  Count(*effect, effectType);

  // Zero and negative times both fall back to the default.
  const float t = options.destroyTime > 0 ? options.destroyTime : kDefaultLifeSeconds;
  effect->SetLocalPosition(options.localPos.value_or(glm::vec3(0.0f)));
  if (options.dirVec) effect->SetLocalEuler(*options.dirVec);
  effect->SetLocalScale(effect->LocalScale() * options.scaleVec.value_or(glm::vec3(1.0f)));

  engine::Scene& scene = *effect->GetScene();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(scene);
  const engine::Ref<engine::Object> self(effect);
  // The callbacks run later, when the effect may already have been destroyed, so they hold handles
  // and look the component up again instead of keeping a raw pointer.
  const engine::Ref<EffectCount> count(effect->Get<EffectCount>());
  auto release = [count] {
    if (EffectCount* c = count.TryGet()) c->Release();
  };
  auto destroy = [self, &scene] { scene.Destroy(self); };

  engine::Sequence end = tweens.NewSequence(self);
  if (!options.isSmallEnd) {
    end.AppendInterval(t).AppendCallback(release).AppendCallback(destroy);
  } else if (options.realTimeSmall) {
    // Here the shrink fills the whole of t. Destroying before releasing does no harm to the count:
    // whichever of the component's OnDestroy and this callback comes first lowers it, and the
    // other does nothing.
    end.Append(tweens.Scale(self, 0.0f, t)).AppendCallback(destroy).AppendCallback(release);
  } else {
    // Counted out as soon as it has shrunk; the object lingers a while for its particles to fade.
    end.AppendInterval(std::max(t - kSmallEndSeconds, 0.0f))
        .Append(tweens.Scale(self, 0.0f, kSmallEndSeconds))
        .AppendCallback(release)
        .AppendInterval(t)
        .AppendCallback(destroy);
  }
  count->Watch(end);
  return end;
}

}  // namespace game
