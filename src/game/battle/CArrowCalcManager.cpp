/*
 * Keeps a list of expected landings that SetArrow appends to, SearchArrowInfo copies from and Age
 * shortens and clears out. Until the next tick a record may still name an arrow that has already
 * gone.
 */
#include "game/battle/CArrowCalcManager.h"

#include "game/app/CGameManager.h"

namespace game {

CArrowCalcManager* CArrowCalcManager::instance() {
  return CGameManager::instance ? CGameManager::instance->m_arrowCalcManager.TryGet() : nullptr;
}

void CArrowCalcManager::Init() {
  m_arrowInfoList.clear();
  // Restarts the partial tick too, so new records do not inherit time gathered earlier.
  timeCnt = 0.0f;
  m_uniqIdx = 0;
}

void CArrowCalcManager::SetArrow(engine::Object* _arrowObj, float _remainTime, const glm::vec3& _finalPos, int _fallTeamId,
                                 bool _isShield) {
  m_arrowInfoList.push_back({m_uniqIdx++, _finalPos, _remainTime, _arrowObj, _fallTeamId, _isShield});
}

bool CArrowCalcManager::SearchArrowInfo(float _remainTime, int _myTeamId, std::vector<ArrowInfo>& found) const {
  found.clear();
  for (const ArrowInfo& info : m_arrowInfoList)
    if (info.teamId == _myTeamId && info.m_remainTime <= _remainTime) found.push_back(info);
  return !found.empty();
}

// Each tick takes exactly one tick's time off, whatever the frames added up to.
void CArrowCalcManager::Age(float seconds) {
  timeCnt += seconds;
  if (timeCnt < TIME_CALC_MARGINE) return;
  timeCnt = 0.0f;
  // Runs from the back, because erasing shifts down only the records already visited.
  for (size_t i = m_arrowInfoList.size(); i-- > 0;) {
    ArrowInfo& info = m_arrowInfoList[i];
    info.m_remainTime -= TIME_CALC_MARGINE;
    const engine::Object* o = info.m_arrowObj.TryGet();
    // A record also ends early when its arrow is destroyed or switched off.
    if (info.m_remainTime <= 0.0f || !o || !o->ActiveInHierarchy())
      m_arrowInfoList.erase(m_arrowInfoList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace game
