// The root's back key, hidden buttons, recording-cache removal and developer panel.
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/app/BackKey.h"
#include "game/app/CAudioManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/HostAccess.h"
#include "game/app/layers/CLayerController.h"
#include "game/app/popup/Popup.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/NetAccess.h"
#include "game/screens/CInGameUILayer.h"
#include "game/screens/CPlayerWaitingLayer.h"
#include "game/screens/MatchClock.h"

namespace game {
namespace {

using LAYER_ID = CLayerController::LAYER_ID;

constexpr float kPlayerNumRefresh = 2.0f;
constexpr float kVideoCacheHoldMark = 3.0f;
constexpr const char* kVideoCacheFolder = "ReplayKit";
constexpr int kLeftMatchPlace = 999;  // a player who left has no place in the ranking
constexpr int kLeaveMatchText = 62, kLeaveMatchTitle = 63;  // rows of the text table

// Friend rooms (2 and above) never change the rating.
bool IsFriendRoomMode() { return CNetConnectManager::s_selectGameMode > 1; }

// The counts the hidden player-count card shows: what this device sees of the service, its own
// room, since the service reports no counts of its other rooms.
struct RoomCounts {
  int rooms = 0, playersInRooms = 0, players = 0;
};

RoomCounts CountsSeenFrom(const engine::Scene& scene) {
  const rooms::replica::RoomSession* session = NetAccess::SessionOf(&scene);
  if (!session || !session->IsConnected()) return {};
  RoomCounts counts{.players = 1};
  if (session->InRoom()) counts = {.rooms = 1, .playersInRooms = session->PlayerCount(), .players = session->PlayerCount()};
  return counts;
}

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
    const RoomCounts counts = CountsSeenFrom(GetScene());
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

// The match ends at once with the own team (or the other) as the winner.
void CGameManager::DebugWin() {
  const CCharaController* own = m_myCharaInfo.TryGet();
  if (own && own->m_status) StartEndGame(own->m_status->m_team);
}
void CGameManager::DebugLose() {
  const CCharaController* own = m_myCharaInfo.TryGet();
  if (own && own->m_status) StartEndGame(own->m_status->m_team == 0 ? 1 : 0);
}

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
  m_autoDisconnectSeq.Kill();
  int charactersLeft = 0;
  for (const auto& chara : m_charaObjList) charactersLeft += chara ? 1 : 0;
  if (!LeaveNeedsAsking(IsGamePlaying(), m_gameCnt, charactersLeft)) {
    ForceDisconnect(false, false, true);
    return;
  }
  engine::Ref<CGameManager> self(this);
  Popup* question = GameUtility::ShowPopup({.str = CSaveData::s_textTable.GetTextData(kLeaveMatchText),
                                            .title = CSaveData::s_textTable.GetTextData(kLeaveMatchTitle),
                                            .eventA = [self] { if (self) self->ConfirmLeave(); },
                                            .eventB = [] {},
                                            .fadeColorBlack = true});
  m_leavePopup = question ? engine::Ref<Popup>(*question) : engine::Ref<Popup>();
}

// The match may have ended while the question was open: a match that is over is not left as a
// loss, and the result it reached stands.
void CGameManager::ConfirmLeave() {
  if (IsGamePlaying() && !m_endStarted) ForceDisconnect(true, false, true);
}

void CGameManager::UpdateTimeCntText(int cnt) {
  m_gameCnt = cnt;
  m_arrowSpeed = match_clock::ArrowLevelFor(cnt);
  CInGameUILayer* layer = m_inGameUILayer.TryGet();
  if (!layer) return;
  layer->SetRemainTime(cnt, m_arrowSpeed);
  const std::array<int, 2> living = LivingByTeam();
  layer->SetTeamCounts(living[0], living[1]);
}

// Leaving a match before its result: with calcRate (outside friend rooms) it counts as a loss,
// against the best ratings of the two teams (both 0 for a match the app died in, found at the next
// start). The room, the characters and every routine of the root go; the abnormal-end flag comes
// down, so such a match is counted once.
void CGameManager::ForceDisconnect(bool calcRate, bool abnormal, bool toOpening) {
  engine::log::Info("ForceDisconnect calcRate=" + std::to_string(calcRate) + " abnormal=" + std::to_string(abnormal));
  const std::array<int, 2> best = abnormal ? std::array<int, 2>{0, 0} : BestRatesOwnAndOther();
  StopAllRoutines();
  m_autoDisconnectSeq.Kill();
  if (CAudioManager* audio = m_audioManager.TryGet()) audio->StopBGM();
  if (CLayerController* layers = CLayerController::instance()) layers->Close(LAYER_ID::SEND_MSG);
  s_2on2roomExpandCnt = 0;
  if (rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene()); session && session->IsConnected())
    session->Disconnect();
  if (calcRate && !IsFriendRoomMode()) CountLeftMatchAsLoss(best[0], best[1]);
  DestroyAllCharaObj();
  m_gameState = STATE_GAME::RESULT;
  if (CInGameUILayer* display = m_inGameUILayer.TryGet()) display->HideOuenBtn();
  StopAllRoutines();
  m_init = false;
  if (toOpening) OpenTitle();
  CLayerController* layers = CLayerController::instance();
  if (auto* waiting = layers ? dynamic_cast<CPlayerWaitingLayer*>(layers->GetLayer(LAYER_ID::PLAYER_WAITING)) : nullptr)
    waiting->Hide2vs2Question();
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::ABNORMAL_END_FLG, false);
}

// The best rating of the own team and of the other, over the characters still here.
std::array<int, 2> CGameManager::BestRatesOwnAndOther() const {
  const CCharaController* own = m_myCharaInfo.TryGet();
  const int myTeam = own && own->m_status ? own->m_status->m_team : -1;
  std::array<int, 2> best{0, 0};
  for (const auto& ref : m_charaObjList)
    if (const CCharaController* chara = ref.TryGet(); chara && chara->m_status) {
      int& top = chara->m_status->m_team == myTeam ? best[0] : best[1];
      top = std::max(top, chara->m_rate);
    }
  return best;
}

void CGameManager::CountLeftMatchAsLoss(int bestOwnTeam, int bestOtherTeam) {
  const int change =
      CRatingUtility::CalcAddRatingNew(kLeftMatchPlace, 0, bestOwnTeam, bestOtherTeam, CSaveData::s_rate);
  CSaveData::s_rate = std::max(0, CSaveData::s_rate + change);
  CSaveData::Save();
  SaveLoad::Save(SAVE_KEY::NUM_CONSECUTIVE_WIN, 0);
  engine::log::Info("連勝ストップ！");
  SaveLoad::Save(SAVE_KEY::NUM_LOSE, SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE) + 1);
  const SAVE_KEY bySoldier =
      CLauncherScript::s_selectingType == CCharaStatus::SHIELD ? SAVE_KEY::NUM_LOSE_SHIELD : SAVE_KEY::NUM_LOSE_ARROW;
  SaveLoad::Save(bySoldier, SaveLoad::Load<int>(bySoldier) + 1);
}

}  // namespace game
