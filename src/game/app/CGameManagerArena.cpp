// The arena as the battle reads it from the root: the limits of the two halves, the arrow speed
// and the characters of the match.
#include <algorithm>
#include <cmath>

#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/Tuning.h"

namespace game {
namespace {

constexpr float kShotSeconds = 2.5f;
constexpr float kHoldShotSeconds = 2.0f;
constexpr float kFasterBySpeedLevel = 0.5f;

float LocalXOf(const engine::Ref<engine::Object>& marker) {
  const engine::Object* o = marker.TryGet();
  return o ? o->LocalPosition().x : 0.0f;
}

float WorldXOf(const engine::Ref<engine::Object>& marker) {
  const engine::Object* o = marker.TryGet();
  return o ? o->Position().x : 0.0f;
}

}  // namespace

// Shots get faster by half a second a speed level, down to the master value's floor.
float CGameManager::GetArrowSpeed(bool isHoldShot) const {
  const float base = isHoldShot ? kHoldShotSeconds : kShotSeconds;
  const float floor = tuning::Scaled(MASTER_DATA_KEY::MAX_ARROW_SPEED, tuning::kTenths);
  return std::max(base - kFasterBySpeedLevel * static_cast<float>(m_arrowSpeed - 1), floor);
}

// The centre edges are where the halves' inner limits stand now.
float CGameManager::GetAreaPos(int idx) const {
  switch (idx) {
    case 0: return LocalXOf(m_pillerStart);
    case 1: return -s_centerEndPosL;
    case 2: return s_centerEndPosR;
    case 3: return LocalXOf(m_pillerEnd);
    default: return 0.0f;
  }
}

float CGameManager::GetEndPosX_L() const { return WorldXOf(m_endPosBlick_playAreaL); }
float CGameManager::GetEndPosX_R() const { return -std::abs(WorldXOf(m_endPosBlick_playAreaR)); }

// The characters' parent carries the arena's scale for this screen.
float CGameManager::GetCharaScaleEx() const {
  const engine::Object* parent = m_charaObjParent.TryGet();
  return parent ? parent->LossyScale().x : 1.0f;
}

// Any team but 0 counts as team 1.
std::array<int, 2> CGameManager::LivingByTeam() const {
  std::array<int, 2> living{0, 0};
  for (const auto& chara : m_charaObjList)
    if (const CCharaController* c = chara.TryGet(); c && c->IsAlive()) ++living[c->m_status->m_team == 0 ? 0 : 1];
  return living;
}

CCharaController* CGameManager::FindChara(int id) const {
  for (const auto& chara : m_charaObjList)
    if (CCharaController* c = chara.TryGet(); c && c->m_myId == id) return c;
  return nullptr;
}

}  // namespace game
