/*
 * Takes the rest scale once at creation, then on each enabling draws one wait and loops a sequence
 * that waits, swells and shrinks back to that scale.
 */
#include "game/app/decor/CRandomPoyon.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace game {
namespace {
constexpr float kSwellSeconds = 0.2f;
}  // namespace

void CRandomPoyon::OnCreate() {
  m_defaultScale = m_setDefaultScale != 0 ? glm::vec3(m_setDefaultScale) : GetObject().LocalScale();
}

void CRandomPoyon::OnEnable() {
  // The sequence repeats without end, so the old one goes first; otherwise a second enabling would
  // leave two driving the scale.
  seq.Kill();
  // One draw per enabling: every repetition then waits the same.
  wait_ = GetScene().LookRandom().Range(m_randomTimeFrom, m_randomTimeTo);
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<engine::Object> target(GetObject());
  seq = tweens.NewSequence(target);
  seq.AppendInterval(wait_)
      .Append(tweens.Scale(target, m_defaultScale * m_bigSize, kSwellSeconds))
      .Append(tweens.Scale(target, m_defaultScale, kSwellSeconds))
      .SetLoops(engine::kInfiniteLoops);
}

}  // namespace game
