/*
 * Puts the game's process-wide statics back to their starting values, so that nothing kept from
 * one run reaches the next. One entry point runs three helpers, for the player's data, the match
 * root and the utilities, then resets the remaining classes itself. Installed calls and bindings
 * are detached in that same pass, the save and text ones last.
 */
#include "game/app/ProcessState.h"

#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/EffectManager.h"
#include "game/app/GameUtilityGuard.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilityTime.h"
#include "game/app/InputCtrl.h"
#include "game/app/layers/CTutorialLayer.h"
#include "game/app/layers/CharaTutorial.h"
#include "game/app/popup/Popup.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/CCpuAI.h"
#include "game/bonus/CLoginGetItemManager.h"
#include "game/data/CSaveData.h"
#include "game/data/CWeaponInfoManager.h"
#include "game/data/SaveLoad.h"
#include "game/data/TextResource.h"
#include "game/net/CNetConnectManager.h"

namespace game {
namespace {

void ResetPlayerData() {
  CSaveData::s_isBan = false;
  CSaveData::s_name.reset();
  CSaveData::s_rate = 0;
  CSaveData::s_coin = 0;
  CSaveData::s_superBtnPos = 0;
  CSaveData::s_isEffectOff = false;
  CSaveData::s_haveItemList_body.clear();
  CSaveData::s_haveItemList_head.clear();
  CSaveData::s_haveItemList_accessory.clear();
  CSaveData::s_haveItemList_cap.clear();
  CSaveData::s_masterData.clear();
  CSaveData::s_settedLang = 0;
  CSaveData::s_isLoadedSave = false;
  CSaveData::s_banUserList.clear();
  CSaveData::s_myUniqueId = 0;
  // While this is true, CheckPlayerUniqIdsAndProc returns before it looks for blocked players.
  CSaveData::s_battleWithBanPlayer = false;
  // Loaded anew rather than cleared, and before ResetProcessState unbinds the text resources at
  // its end.
  CSaveData::s_textTable = LoadCSVEx();
}

void ResetRoot() {
  // Stays null until the next Init sets it.
  CGameManager::instance = nullptr;
  CGameManager::s_volume_se = CGameManager::kDefaultVolume;
  CGameManager::s_volume_bgm = CGameManager::kDefaultVolume;
  CGameManager::MASTER_DATA_MAX_PLAYER_NUM = CGameManager::kDefaultMaxPlayers;
  CGameManager::MASTER_DATA_AI_PLAYER_NUM = CGameManager::kDefaultMaxBots;
  // -1 means not yet decided: a guest waits while it holds, so 0 would end that wait at once.
  CGameManager::m_maxPlayerNum = -1;
  CGameManager::m_maxAINum = 0;
  CGameManager::s_startGameByMaster = false;
  CGameManager::m_font = {0, 0};
  // Random rooms then show the padded count: one player after 7 seconds reads as 3.
  CGameManager::s_showRealPlayerNum = false;
  CGameManager::s_debugSuper = false;
  CGameManager::s_centerEndPosL = CGameManager::CENTER_END_POS;
  CGameManager::s_centerEndPosR = CGameManager::CENTER_END_POS;
}

void ResetHelpers() {
  GameUtility::s_cannotBtnName.clear();
  GameUtility::s_loadingViewNum = 0;
  GameUtility::s_timeServerUrl.clear();
  GameUtility::s_timeServerFetch = nullptr;
  GameUtility::s_serverTimeState = GameUtility::ServerTimeState::Waiting;
  GameUtility::s_serverTime = {};
  InputCtrl::TouchPosition = glm::vec2(0.0f);
}

}  // namespace

void ResetProcessState() {
  ResetPlayerData();
  ResetRoot();
  ResetHelpers();
  // A leftover TWO_ON_TWO would give the next match its shorter bot limit of 3 and its own match
  // time.
  CNetConnectManager::s_selectGameMode = CNetConnectManager::TEN_PLAYER;
  CNetConnectManager::s_passWord.clear();
  CNetConnectManager::s_myUniqId = 0;
  CLauncherScript::s_selectingType = 0;
  CLoginGetItemManager::s_getBonusCount = 0;
  // Only the counts are zeroed here and below; nothing they count is released.
  Popup::s_bgRefCnt = {};
  EffectManager::m_refCnt.fill(0);
  CWeaponInfoManager::ForgetFixedTable();
  CTutorialLayer::m_tutorialActionState = 0;
  CharaTutorial::s_himeGame = false;
  // Outside a room, IsMaster takes its answer from the installed calls.
  BattleCalls::Install(nullptr);
  CCpuAI::s_useNameList.clear();
  CCpuAI::s_cpuInfoDic.clear();
  CCpuAI::debug_ai_notMove = false;
  SaveLoad::Bind(nullptr);
  BindTextResources(nullptr);
}

}  // namespace game
