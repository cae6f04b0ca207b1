#include "game/app/GameUtilityMotion.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/contact/Collider.h"
#include "engine/contact/FlatShape.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityMath.h"

namespace game::GameUtility {
namespace {
constexpr const char* kWallTag = "WALL";
constexpr const char* kEnemyTag = "ENEMY";
// Halvings of the way when closing in on a hit: the way's length over 2^24, far below a pixel.
constexpr int kHitSearchSteps = 24;
constexpr float kKnockBackHeight = 2.0f;
constexpr int kKnockBackHops = 1;
// What a knock-back keeps between the character's centre and a wall.
constexpr float kKnockBackWallGap = 0.1f;

glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.y}; }

bool Blocks(const engine::Collider& collider) {
  const std::string& tag = collider.GetObject().Tag();
  return collider.IsActiveAndEnabled() && (tag == kWallTag || tag == kEnemyTag);
}

// The distance along the way at which it first meets the shape, if it meets it within `length`.
std::optional<float> FirstHit(const engine::FlatShape& shape, const glm::vec3& from, const glm::vec3& unit, float length) {
  auto reaches = [&](float d) { return engine::Overlaps(engine::FlatShape::Capsule(Flat(from), Flat(from + unit * d), 0.0f), shape); };
  if (reaches(0.0f) || !reaches(length)) return std::nullopt;
  // A longer way holds every shorter one, so whether it reaches the shape only turns once.
  float lo = 0.0f, hi = length;
  for (int i = 0; i < kHitSearchSteps; ++i) {
    const float mid = 0.5f * (lo + hi);
    (reaches(mid) ? hi : lo) = mid;
  }
  return hi;
}
}  // namespace

engine::Tween RotateSlow(const engine::Ref<engine::Object>& myObj, const engine::Ref<engine::Object>& targetObj, float time) {
  engine::Object* self = myObj.TryGet();
  const engine::Object* target = targetObj.TryGet();
  if (!self || !target || !self->InScene()) return {};
  const glm::vec3 euler = self->Euler();
  const float yaw = VectorToDeg(target->Position() - self->Position());
  return engine::TweenSystem::Of(*self->GetScene()).RotateTo(myObj, {euler.x, yaw, euler.z}, time, engine::Space::World);
}

glm::vec3 SearchInnerPos(float& rate, const glm::vec3& nowPos, const glm::vec3& targetPos, const glm::vec3& dir, float margine,
                         float objSize) {
  rate = 1.0f;
  const float length = glm::length(targetPos - nowPos);
  engine::Scene* scene = CGameManager::RootScene();
  if (scene && length > 0 && glm::length(dir) > 0) {
    const glm::vec3 unit = glm::normalize(dir);
    std::vector<engine::Collider*> colliders;
    scene->Root().GetAllInChildren(colliders);
    std::optional<float> nearest;
    for (const engine::Collider* c : colliders) {
      if (!Blocks(*c)) continue;
      if (const std::optional<float> hit = FirstHit(c->WorldShape(), nowPos, unit, length); hit && (!nearest || *hit < *nearest))
        nearest = hit;
    }
    if (nearest) {
      rate = *nearest / length;
      return nowPos + unit * (*nearest - (objSize * 0.5f + margine));
    }
  }
  engine::log::Info("壁ヒット無し");
  return targetPos;
}

engine::Tween KnockBackByTween(const engine::Ref<engine::Object>& target, const glm::vec3& dir, float power, float time) {
  engine::Object* self = target.TryGet();
  if (!self || !self->InScene()) return {};
  const glm::vec3 from = self->Position();
  float rate = 1.0f;
  const glm::vec3 end = SearchInnerPos(rate, from, from + dir * power, dir, kKnockBackWallGap, 0.0f);
  const glm::vec3 localEnd = self->Parent() ? self->Parent()->InverseTransformPoint(end) : end;
  return engine::TweenSystem::Of(*self->GetScene())
      .JumpLocal(target, localEnd, kKnockBackHeight, kKnockBackHops, time * rate)
      .SetEase(engine::Ease::Linear);
}

}  // namespace game::GameUtility
