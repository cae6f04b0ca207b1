// The root's back key, hidden buttons, recording-cache removal and developer panel.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/app/BackKey.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/HostAccess.h"
#include "game/app/layers/CLayerController.h"
#include "game/app/popup/Popup.h"
#include "game/battle/CCharaController.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CNetConnectManager.h"
#include "game/screens/CInGameUILayer.h"
#include "game/screens/MatchClock.h"

namespace game {
namespace {

using LAYER_ID = CLayerController::LAYER_ID;

constexpr float kPlayerNumRefresh = 2.0f;
constexpr float kVideoCacheHoldMark = 3.0f;
constexpr const char* kVideoCacheFolder = "ReplayKit";
constexpr int kLeftMatchPlace = 999;
constexpr int kLeaveMatchText = 62, kLeaveMatchTitle = 63;  // rows of the text table  // a player who left has no place in the ranking

// Friend rooms (2 and above) never change the rating.
bool IsFriendRoomMode() { return CNetConnectManager::s_selectGameMode > 1; }

// The counts the hidden player-count card shows. No room service reports any, so they stay 0.
struct RoomCounts {
  int rooms = 0, playersInRooms = 0, players = 0;
};

void OpenTitle() {
  if (CLayerController* layers = CLayerController::instance()) layers->Open(LAYER_ID::OPENING, true);
}


}  // namespace

// Back is read inside the fixed step, where the input latches each press for exactly one step:
// a frame that runs no step keeps it for the next, a frame that runs two sees it once.
void CGameManager::UpdateAndroid() {
  if (!GetScene().GetInput().KeyDown(engine::Key::Back)) return;
  CLayerController* layers = CLayerController::instance();
  if (!layers) return;
  const std::vector<Popup*> popups = GameUtility::OpenPopups();
  Popup* popup = popups.empty() ? nullptr : popups.back();
  BackKeyState s;
  s.popupOpen = popup != nullptr;
  s.popupCancels = popup && popup->HasCancel();
  s.webViewOpen = layers->IsOpenWebView();
  s.secretTalkOpen = layers->IsOpen(LAYER_ID::SECRET_TALK);
  s.titleOpen = layers->IsOpen(LAYER_ID::OPENING);
  s.homeButtonShown = m_inGameUILayer && m_inGameUILayer->IsActiveHomeBtn();
  s.pastPreWait = m_gameState > STATE_GAME::PRE_WAIT;
  s.tutorial = m_isTutorial;
  s.waitingForPlayers = layers->IsOpen(LAYER_ID::PLAYER_WAITING) && m_gameState == STATE_GAME::WAITING_PLAYERS;
  switch (DecideBackKey(s)) {
    case BackKeyAction::CancelPopup: popup->PressCancel(); break;
    case BackKeyAction::CloseWebViewToTitle:
      layers->CloseWebView();
      OpenTitle();
      break;
    case BackKeyAction::CloseSecretTalk: layers->Close(LAYER_ID::SECRET_TALK); break;
    case BackKeyAction::AskToQuit: GameUtility::ShowQuitGamePopup([] {}); break;
    case BackKeyAction::Home: OnClickHomeBtn(); break;
    case BackKeyAction::ToTitle: OpenTitle(); break;
    case BackKeyAction::Nothing: break;
  }
}

void CGameManager::OnClick_secretBtn(int id) {
  if (id != command[static_cast<size_t>(m_secretCnt)]) {
    m_secretCnt = 0;
    return;
  }
  if (++m_secretCnt < static_cast<int>(command.size())) return;
  m_secretCnt = 0;
  s_showRealPlayerNum = !s_showRealPlayerNum;
  if (m_secretText) m_secretText->GetObject().SetActive(!m_secretText->GetObject().ActiveSelf());
  StartRoutine(Debug_ShowPlayerNumCol());
}

engine::Routine CGameManager::Debug_ShowPlayerNumCol() {
  while (m_secretText && m_secretText->GetObject().ActiveSelf()) {
    const RoomCounts counts;
    m_secretText->SetText("Room:" + std::to_string(counts.rooms) + " Player(inRoom):" + std::to_string(counts.playersInRooms) +
                          " Player(All)" + std::to_string(counts.players));
    co_await engine::Seconds(kPlayerNumRefresh);
  }
}

std::string CGameManager::VideoCachePath(const std::string& privateFilesDir) {
  if (privateFilesDir.empty()) return {};
  return (std::filesystem::path(privateFilesDir) / kVideoCacheFolder).string();
}

void CGameManager::RemoveVideoCache() { StartRoutine(RemoveVideoCacheCol()); }

engine::Routine CGameManager::RemoveVideoCacheCol() {
  GameUtility::ShowLoadingMark();
  co_await engine::NextFrame();
  engine::FileSystem* files = HostAccess::FilesOf(GetScene());
  const std::string path = VideoCachePath(files ? files->DataDir() : std::string());
  if (path.empty()) {
    // Never a folder relative to wherever the program happens to run.
    engine::log::Warning("アプリのデータフォルダが分からない: 録画キャッシュは消さない");
  } else {
    engine::log::Info("dataPath1=" + path);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) std::filesystem::remove_all(path, error);
    else engine::log::Info("ディレクトリ無し");
    if (error) engine::log::Warning("録画キャッシュを消せない: " + error.message());
  }
  co_await engine::Seconds(kVideoCacheHoldMark);
  GameUtility::HideLoadingMark(true);
}

// ---- the developer panel

void CGameManager::DebugWin() { engine::log::Info("DebugWin: no match to end (own team wins)"); }
void CGameManager::DebugLose() { engine::log::Info("DebugLose: no match to end (other team wins)"); }

// Turning it on fills the own character's super gauge when there is one.
void CGameManager::Debug_superMode() {
  const bool wasOff = !s_debugSuper;
  s_debugSuper = !s_debugSuper;
  CCharaController* own = m_myCharaInfo.TryGet();
  CCharaStatus* status = own ? own->m_status.TryGet() : nullptr;
  if (wasOff && status) status->m_super = CCharaStatus::kFullSuper;
}

void CGameManager::Debug_Onclick_loginBonusDayReset() {
  SaveLoad::Save(SAVE_KEY::LAST_GET_LOGIN_BONUS_DAY, kMinDate);
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::HIME_TALK_DONE, false);
  if (CLauncherScript* title = CLauncherScript::instance()) title->ShowHimeBtn();
}

void CGameManager::Debug_onClick_himetokkun2() {
  if (CLayerController* layers = CLayerController::instance()) layers->Open(LAYER_ID::HIMETOKKUN2, true);
}

void CGameManager::Debug_showCapIdListText() {
  std::string ids;
  for (int id : SaveLoad::LoadList<int>(SAVE_KEY::HAVE_ITEM_LIST_CAP)) ids += std::to_string(id) + ",";
  engine::log::Info(ids);
}

void CGameManager::TestSave() { CSaveData::Save(); }

// ---- the match's entries

// Leaving in play costs rating, so the player is asked first; outside play, or from a thinned-out
// match with a long way to go, home leaves at once and free.
void CGameManager::OnClickHomeBtn() {
  engine::log::Info("OnClickHomeBtn");
  int charactersLeft = 0;
  for (const auto& chara : m_charaObjList) charactersLeft += chara ? 1 : 0;
  if (!LeaveNeedsAsking(IsGamePlaying(), m_gameCnt, charactersLeft)) {
    ForceDisconnect(false, false, true);
    return;
  }
  engine::Ref<CGameManager> self(this);
  GameUtility::ShowPopup({.str = CSaveData::s_textTable.GetTextData(kLeaveMatchText),
                          .title = CSaveData::s_textTable.GetTextData(kLeaveMatchTitle),
                          .eventA = [self] { if (self) self->ForceDisconnect(true, false, true); },
                          .eventB = [] {},
                          .fadeColorBlack = true});
}

void CGameManager::UpdateTimeCntText(int cnt) {
  m_gameCnt = cnt;
  m_arrowSpeed = match_clock::ArrowLevelFor(cnt);
  if (CInGameUILayer* layer = m_inGameUILayer.TryGet()) layer->SetRemainTime(cnt, m_arrowSpeed);
}

// Leaving a match before its result: with calcRate (outside friend rooms) it counts as a loss, and
// the abnormal-end flag is cleared, so a match the app died in (found at the next start) is
// counted once. No routines, room or characters of a match exist to stop here.
void CGameManager::ForceDisconnect(bool calcRate, bool abnormal, bool toOpening) {
  engine::log::Info("ForceDisconnect calcRate=" + std::to_string(calcRate) + " abnormal=" + std::to_string(abnormal));
  // The teams' best ratings would come from the match's characters; there are none, and an
  // abnormal end counts both as 0 in any case.
  if (calcRate && !IsFriendRoomMode()) CountLeftMatchAsLoss(0, 0);
  if (toOpening) OpenTitle();
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::ABNORMAL_END_FLG, false);
}

void CGameManager::CountLeftMatchAsLoss(int bestOwnTeam, int bestOtherTeam) {
  const int change =
      CRatingUtility::CalcAddRatingNew(kLeftMatchPlace, 0, bestOwnTeam, bestOtherTeam, CSaveData::s_rate);
  CSaveData::s_rate = std::max(0, CSaveData::s_rate + change);
  CSaveData::Save();
  SaveLoad::Save(SAVE_KEY::NUM_CONSECUTIVE_WIN, 0);
  engine::log::Info("連勝ストップ！");
  SaveLoad::Save(SAVE_KEY::NUM_LOSE, SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE) + 1);
  // Counted for the archer: the title screen offers no other soldier.
  SaveLoad::Save(SAVE_KEY::NUM_LOSE_ARROW, SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE_ARROW) + 1);
}

}  // namespace game
