/*
 * Adds one to the kind's entry in m_refCnt on construction and takes it off once, with released_
 * absorbing repeated Release calls.
 */
#include "game/app/EffectCount.h"

namespace game {

EffectCount::EffectCount(EffectManager::PARTICLE kind) : kind_(kind) {
  ++EffectManager::m_refCnt[static_cast<size_t>(kind_)];
}

void EffectCount::Release() {
  if (released_) return;
  released_ = true;
  --EffectManager::m_refCnt[static_cast<size_t>(kind_)];
}

void EffectCount::OnUpdate() {
  if (watching_ && !end_.IsActive()) Release();
}

}  // namespace game
