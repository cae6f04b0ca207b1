#include "game/app/GameUtilitySight.h"

#include <vector>

#include "engine/contact/ContactSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"

namespace game::GameUtility {

glm::vec3 SeenAt(const glm::vec3& point) {
  engine::Scene* scene = CGameManager::RootScene();
  const engine::Camera* camera = scene ? engine::Camera::Main(*scene) : nullptr;
  const engine::ContactSystem* contacts = scene ? scene->GetService<engine::ContactSystem>() : nullptr;
  if (!camera || !contacts) return point;
  // The camera looks along +z: its look at the point runs from its plane straight back to it.
  const float eyeZ = camera->GetObject().Position().z;
  const float depth = point.z - eyeZ;
  if (depth <= 0) return point;
  const std::vector<engine::RayHit> hits = contacts->Raycast({{point.x, point.y, eyeZ}, {0.0f, 0.0f, 1.0f}}, depth);
  return hits.empty() ? point : hits.front().point;
}

}  // namespace game::GameUtility
