/*
 * Gathers the arrow's colliders and trail once, at creation, so that both switches work without
 * searching the children; a handle whose object is gone is skipped.
 */
#include "game/battle/CArrow.h"

#include "game/data/CSaveData.h"

namespace game {

void CArrow::OnCreate() {
  std::vector<engine::Collider*> found;
  GetObject().GetAllInChildren(found, true);
  m_colliders.assign(found.begin(), found.end());
  // A trail already assigned is kept; the search only fills an empty handle.
  if (!m_effect) m_effect = GetObject().FindDeep(kTrailName);
}

void CArrow::DisableCollider() {
  for (const auto& c : m_colliders)
    if (engine::Collider* collider = c.TryGet()) collider->SetEnabled(false);
  if (engine::Object* trail = m_effect.TryGet()) trail->SetActive(false);
}

void CArrow::EnableCollider() {
  for (const auto& c : m_colliders)
    if (engine::Collider* collider = c.TryGet()) collider->SetEnabled(true);
  if (engine::Object* trail = m_effect.TryGet()) trail->SetActive(!CSaveData::s_isEffectOff);
}

}  // namespace game
