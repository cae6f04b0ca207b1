#include "game/app/decor/CLoadingMark.h"

#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace game {
namespace {
// Clockwise as seen by the camera, one turn a second.
constexpr glm::vec3 kTurn{0.0f, 0.0f, -360.0f};
constexpr float kTurnSeconds = 1.0f;
}  // namespace

void CLoadingMark::OnEnable() {
  const engine::Ref<engine::Object> image = m_loadingImg ? m_loadingImg : engine::Ref<engine::Object>(GetObject());
  spin_.Kill();
  spin_ = engine::TweenSystem::Of(GetScene())
              .RotateBy(image, kTurn, kTurnSeconds)
              .SetEase(engine::Ease::Linear)
              .SetLoops(engine::kInfiniteLoops);
}

}  // namespace game
