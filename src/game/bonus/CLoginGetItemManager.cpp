/*
 * Waits at start-up until the save is loaded, then counts and logs the bonus request and starts
 * the follow-up as its own routine on the game's root, or drops it when no root exists.
 */
#include "game/bonus/CLoginGetItemManager.h"

#include "engine/core/Log.h"
#include "game/app/CGameManager.h"
#include "game/data/CSaveData.h"

namespace game {

void CLoginGetItemManager::GetBonus(const std::function<void()>& followUp) {
  ++s_getBonusCount;
  engine::log::Info("ログインボーナス確認");
  if (followUp) followUp();
}

engine::Routine GameUtility::ShowForceUpdatePageCol() {
  while (!CSaveData::s_isLoadedSave) co_await engine::NextFrame();
  CLoginGetItemManager::GetBonus([] {
    if (CGameManager* root = CGameManager::instance) root->StartRoutine(GetLoginBonusCol());
  });
}

engine::Routine GameUtility::GetLoginBonusCol() {
  engine::log::Info("ログインボーナス後の流れ");
  co_return;
}

}  // namespace game
