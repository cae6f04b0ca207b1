#include "game/app/GameUtilityGuard.h"

#include "game/app/CGameManager.h"

namespace game::GameUtility {
namespace {
double Now() {
  engine::Scene* scene = CGameManager::RootScene();
  return scene ? scene->GetTime().unscaledTime : 0.0;
}
}  // namespace

bool CanPushBtn(const std::string& key) {
  const auto it = s_cannotBtnName.find(key);
  return it == s_cannotBtnName.end() || Now() >= it->second;
}

engine::Routine BtnGardCol(std::string key, float time) {
  if (!CanPushBtn(key)) co_return;
  const double unlockAt = Now() + time;
  s_cannotBtnName[key] = unlockAt;
  co_await engine::RealSeconds(time);
  // Only tidying: the lock has ended by the clock already. A later lock of the key stays.
  const auto it = s_cannotBtnName.find(key);
  if (it != s_cannotBtnName.end() && it->second == unlockAt) s_cannotBtnName.erase(it);
}

void RemoveBtnGardKey(const std::string& key) { s_cannotBtnName.erase(key); }

}  // namespace game::GameUtility
