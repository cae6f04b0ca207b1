/*
 * Converts between screen points, world points and rays, and filters what the rays meet. Screen
 * points pass through OnCameraPlane, which maps pixels to the camera's view; the ray and touch
 * functions build on it. Hits come from the root scene's contact system, and each query has a
 * fallback for when that or the camera is missing.
 */
#include "game/app/GameUtilityRay.h"

#include <algorithm>

#include "engine/contact/ContactSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/app/CGameManager.h"
#include "game/app/InputCtrl.h"

namespace game::GameUtility {
namespace {

constexpr const char* kEarthTag = "EARTH";
constexpr float kGroundRayRise = 10.0f;
constexpr float kGroundRayLength = 20.0f;

engine::ContactSystem* Contacts() {
  engine::Scene* scene = CGameManager::RootScene();
  return scene ? scene->GetService<engine::ContactSystem>() : nullptr;
}

engine::Screen ScreenOf(engine::Scene& scene) {
  const engine::Screen* screen = scene.GetService<engine::Screen>();
  return screen ? *screen : engine::Screen{};
}

// A screen point in the camera's plane, in world units.
glm::vec3 OnCameraPlane(const engine::Camera& camera, const glm::vec2& screenPoint) {
  const engine::Screen screen = ScreenOf(camera.GetScene());
  // Kept at 1 or more so that a screen without a size does not divide by zero below.
  const glm::vec2 size = glm::max(glm::vec2(screen.size), glm::vec2(1.0f));
  // Pixels count downward and the view upward, so y is flipped. On a 1280 x 720 screen (0, 0)
  // becomes (-1, 1), the centre (0, 0) and (1280, 720) becomes (1, -1).
  const glm::vec2 ndc{screenPoint.x / size.x * 2.0f - 1.0f, 1.0f - screenPoint.y / size.y * 2.0f};
  const glm::vec3 eye = camera.GetObject().Position();
  return eye + glm::vec3(ndc * camera.HalfExtents(screen.Aspect()), 0.0f);
}

}  // namespace

std::vector<engine::RayHit> GetRayCastHitPos(const engine::Ray& ray, const engine::Object* ignoreObj, const glm::vec3& /*minPos*/,
                                             const std::vector<std::string>& onlyTags, float radius) {
  engine::ContactSystem* contacts = Contacts();
  if (!contacts) return {};
  std::vector<engine::RayHit> hits = contacts->SphereCast(ray, radius, kRayLength);
  const auto unwanted = [&](const engine::RayHit& h) {
    const bool tagged = onlyTags.empty() || std::find(onlyTags.begin(), onlyTags.end(), h.tag) != onlyTags.end();
    // With a null ignoreObj, a hit whose object no longer exists compares equal to it and is
    // dropped as well.
    return h.point == ray.origin || h.distance < kTooNearHit || h.object.TryGet() == ignoreObj || !tagged;
  };
  hits.erase(std::remove_if(hits.begin(), hits.end(), unwanted), hits.end());
  return hits;
}

float GetUptoDownPos(const glm::vec3& pos, const engine::Object* ignoreObj, const glm::vec3& minPos) {
  float height = minPos.y;
  engine::ContactSystem* contacts = Contacts();
  if (!contacts) return height;
  // The ray starts above pos so that ground slightly higher than pos is still found. For pos.y = 2
  // it covers heights from 12 down to -8.
  const engine::Ray down{pos + glm::vec3(0.0f, kGroundRayRise, 0.0f), {0.0f, -1.0f, 0.0f}};
  // Takes the highest of the matching hits, so their order does not matter.
  for (const engine::RayHit& h : contacts->Raycast(down, kGroundRayLength))
    if (h.tag == kEarthTag && h.object.TryGet() != ignoreObj) height = std::max(height, h.point.y);
  return height;
}

engine::Ray ScreenRay(const engine::Camera& camera, const glm::vec2& screenPoint) {
  return {OnCameraPlane(camera, screenPoint), {0.0f, 0.0f, 1.0f}};
}

glm::vec3 GetTouchCanvas3DPos(const glm::vec2& screenPoint) {
  engine::Scene* scene = CGameManager::RootScene();
  engine::Camera* camera = scene ? engine::Camera::Main(*scene) : nullptr;
  // Without a camera nothing can be converted, and the result is still in pixels.
  if (!camera) return glm::vec3(screenPoint, 0.0f);
  const glm::vec3 p = OnCameraPlane(*camera, screenPoint);
  // The view rays run along z, so x and y are the same at any depth and only z has to be replaced.
  return {p.x, p.y, 0.0f};
}

std::optional<glm::vec3> GetTouchCanvas3DPos() {
  if (InputCtrl::GetTouch() == InputCtrl::TouchInfo::None) return std::nullopt;
  return GetTouchCanvas3DPos(InputCtrl::GetTouchPosition(0));
}

bool IsUnderButton(const glm::vec2& screenPoint) {
  engine::Scene* scene = CGameManager::RootScene();
  engine::Camera* camera = scene ? engine::Camera::Main(*scene) : nullptr;
  engine::ContactSystem* contacts = Contacts();
  if (!camera || !contacts) return false;
  // Looks through all the hits and not just the nearest, so a button behind another collider
  // counts too. The button must sit on the hit object itself; its parents are not searched.
  for (const engine::RayHit& h : contacts->Raycast(ScreenRay(*camera, screenPoint), kRayLength))
    if (const engine::Object* o = h.object.TryGet(); o && o->Get<engine::Button>()) return true;
  return false;
}

glm::vec3 CalcInsidePos(const glm::vec3& targetPos, const engine::Camera& camera, const glm::vec3& min, const glm::vec3& max) {
  const glm::vec2 half = camera.HalfExtents(ScreenOf(camera.GetScene()).Aspect());
  const glm::vec2 eye(camera.GetObject().Position());
  glm::vec2 p = glm::clamp(glm::vec2(targetPos), eye - half, eye + half);
  // Applied last, so the limits win when they lie outside the view. With a view of -8 to 8 and
  // limits of 10 to 20, x = 12 becomes 8 and then 10.
  p = glm::clamp(p, glm::vec2(min), glm::vec2(max));
  return {p, targetPos.z};
}

}  // namespace game::GameUtility
