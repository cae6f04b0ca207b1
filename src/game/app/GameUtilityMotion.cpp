/*
 * Turns characters and knocks them back through tweens, with a ray cast deciding how far a
 * knock-back may go. KnockBackByTween asks SearchInnerPos for the end point and the share of the
 * way that is free, and uses that share to shorten the time. An object that is gone or outside a
 * scene gets an empty tween.
 */
#include "game/app/GameUtilityMotion.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/contact/ContactSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityMath.h"

namespace game::GameUtility {
namespace {
constexpr const char* kWallTag = "WALL";
constexpr const char* kEnemyTag = "ENEMY";
constexpr float kKnockBackHeight = 2.0f;
constexpr int kKnockBackHops = 1;
// What a knock-back keeps between the character's centre and a wall.
constexpr float kKnockBackWallGap = 0.1f;

bool Blocks(const std::string& tag) { return tag == kWallTag || tag == kEnemyTag; }
}  // namespace

engine::Tween RotateSlow(const engine::Ref<engine::Object>& myObj, const engine::Ref<engine::Object>& targetObj, float time) {
  engine::Object* self = myObj.TryGet();
  const engine::Object* target = targetObj.TryGet();
  if (!self || !target || !self->InScene()) return {};
  const glm::vec3 euler = self->Euler();
  const float yaw = VectorToDeg(target->Position() - self->Position());
  // Pitch and roll are passed back as they were, so only the yaw changes. A target 3 along x and 3
  // along z from the object gives a yaw of 45.
  return engine::TweenSystem::Of(*self->GetScene()).RotateTo(myObj, {euler.x, yaw, euler.z}, time, engine::Space::World);
}

glm::vec3 SearchInnerPos(float& rate, const glm::vec3& nowPos, const glm::vec3& targetPos, const glm::vec3& dir, float margine,
                         float objSize) {
  rate = 1.0f;
  const float length = glm::length(targetPos - nowPos);
  engine::Scene* scene = CGameManager::RootScene();
  engine::ContactSystem* contacts = scene ? scene->GetService<engine::ContactSystem>() : nullptr;
  if (contacts && length > 0) {
    // Takes the first blocking hit in the order Raycast returns them, so it relies on the nearest
    // coming first.
    for (const engine::RayHit& hit : contacts->Raycast({nowPos, dir}, length)) {
      if (!Blocks(hit.tag)) continue;
      rate = hit.distance / length;
      return hit.point - glm::normalize(dir) * (objSize * 0.5f + margine);
    }
  }
  // Also reached when there is no contact system or the way has no length; the move is then
  // unrestricted.
  engine::log::Info("壁ヒット無し");
  return targetPos;
}

engine::Tween KnockBackByTween(const engine::Ref<engine::Object>& target, const glm::vec3& dir, float power, float time,
                               int /*kbType*/) {
  engine::Object* self = target.TryGet();
  if (!self || !self->InScene()) return {};
  const glm::vec3 from = self->Position();
  float rate = 1.0f;
  const glm::vec3 end = SearchInnerPos(rate, from, from + dir * power, dir, kKnockBackWallGap, 0.0f);
  const glm::vec3 localEnd = self->Parent() ? self->Parent()->InverseTransformPoint(end) : end;
  // With a unit dir, power 5 and a wall at 2, rate is 0.4 and the hop ends at 1.9. A time of 0.5 s
  // becomes 0.2 s, which keeps the pace close to that of a free hop; the height stays 2.
  return engine::TweenSystem::Of(*self->GetScene())
      .JumpLocal(target, localEnd, kKnockBackHeight, kKnockBackHops, time * rate)
      .SetEase(engine::Ease::Linear);
}

}  // namespace game::GameUtility
