#pragma once
// Rays into the arena and points under a finger. Rays meet colliders as the contact system sees
// them (engine/contact/RayCast.h); the camera looks along +z, so a ray from a screen point runs
// along +z from the camera's plane.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/contact/RayCast.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace game::GameUtility {

// How far a hit list looks, and how near a hit may lie before it counts as the ray's own start.
inline constexpr float kRayLength = 100.0f;
inline constexpr float kTooNearHit = 0.05f;

// Every hit of the ray (a sphere cast when radius > 0) within kRayLength, nearest first, less the
// hits at its own origin or nearer than kTooNearHit, those on ignoreObj and, when onlyTags is not
// empty, those whose tag is not in it. minPos is carried for the callers; no hit is dropped by it.
std::vector<engine::RayHit> GetRayCastHitPos(const engine::Ray& ray, const engine::Object* ignoreObj, const glm::vec3& minPos,
                                             const std::vector<std::string>& onlyTags = {}, float radius = 0.0f);

// The height of the ground under pos: the highest "EARTH" hit of a ray downward from 10 above it,
// 20 long, other than ignoreObj; never below minPos.y (minPos.y itself when nothing is met).
float GetUptoDownPos(const glm::vec3& pos, const engine::Object* ignoreObj, const glm::vec3& minPos);

// The ray from the camera through a screen point (pixels, top left origin).
engine::Ray ScreenRay(const engine::Camera& camera, const glm::vec2& screenPoint);
// The world point under a screen point, on the plane z = 0 where the stage stands.
glm::vec3 GetTouchCanvas3DPos(const glm::vec2& screenPoint);
// The same under the first finger; nullopt with no finger down.
std::optional<glm::vec3> GetTouchCanvas3DPos();

// True when the ray from the main camera through the point meets, within kRayLength, an object
// that carries a button.
bool IsUnderButton(const glm::vec2& screenPoint);

// The target clamped into what the camera shows, then into [min, max]; z is kept.
glm::vec3 CalcInsidePos(const glm::vec3& targetPos, const engine::Camera& camera, const glm::vec3& min, const glm::vec3& max);

}  // namespace game::GameUtility
