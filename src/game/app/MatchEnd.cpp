// The end of a match on every device: the end show (winners dance, the others drop tired), the
// result screen, the master's re-send of the end, the automatic disconnection, and the retry.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityDance.h"
#include "game/app/layers/CLayerController.h"
#include "game/app/popup/Popup.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CCpuAI.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/CNormalClientManager.h"
#include "game/net/NetAccess.h"
#include "game/screens/AnnounceLists.h"
#include "game/screens/CInGameUILayer.h"
#include "game/screens/CResultLayer.h"
#include "game/screens/CSendMessage.h"
#include "rooms/replica/NetObjects.h"
#include "rooms/replica/NetTransform.h"
#include "rooms/replica/NetView.h"

namespace game {
namespace {

using engine::Seconds;
using LAYER_ID = CLayerController::LAYER_ID;

constexpr float kEndMusicFade = 0.5f;
constexpr float kBeforeResultState = 0.5f;
constexpr float kEndSoundVolume = 0.5f;
constexpr float kTiredFade = 0.1f;
constexpr float kBeforeResultScreen = 1.5f;
constexpr float kBeforeReplayOffer = 4.0f;
constexpr float kAutoDisconnectSeconds = 5.0f;
constexpr float kResendSeconds = 3.0f;
constexpr float kTitleMusicVolume = 0.3f;

// The bots' stamps at the result, by whether their team won (or drew) or lost, and the second one.
constexpr std::array<short, 3> kBotStampsWon{0, 1, 21};
constexpr std::array<short, 3> kBotStampsLost{11, 13, 21};
constexpr short kBotSecondStamp = 20;
constexpr float kBotStampChance = 0.5f, kBotSecondStampChance = 0.25f;
constexpr float kBotStampFrom = 1.0f, kBotStampTo = 4.0f;
constexpr float kBotSecondFrom = 2.0f, kBotSecondTo = 3.0f;

bool Present(const engine::Ref<CCharaController>& ref) {
  const CCharaController* chara = ref.TryGet();
  return chara && chara->m_status;
}

// The character stays where it stands on every device, no longer synchronised: this device's
// copy lets go of the room without the room destroying it anywhere.
void Unsync(engine::Object& object) {
  if (auto* view = object.Get<rooms::replica::NetView>()) {
    if (rooms::replica::NetObjects* registry = view->Registry()) registry->LetGo(*view);
    object.RemoveComponent(*view);
  }
  if (auto* transform = object.Get<rooms::replica::NetTransform>()) object.RemoveComponent(*transform);
}

void Disconnect(const engine::Scene& scene) {
  if (rooms::replica::RoomSession* session = NetAccess::SessionOf(&scene); session && session->IsConnected())
    session->Disconnect();
}

CResultLayer* ResultLayer() {
  CLayerController* layers = CLayerController::instance();
  return layers ? layers->GetLayer<CResultLayer>(LAYER_ID::RESULT) : nullptr;
}

// Friend rooms (2 and above) pay nothing and count nothing.
bool CountsRecords() { return CNetConnectManager::s_selectGameMode <= CNetConnectManager::TWO_ON_TWO; }

}  // namespace

void CGameManager::StartEndGame(int winTeamId) {
  if (m_endStarted) return;
  m_endStarted = true;
  StartRoutine(EndGameCol(winTeamId));
}

engine::Routine CGameManager::EndGameCol(int winTeamId) {
  CInGameUILayer* display = m_inGameUILayer.TryGet();
  if (display) display->HideHomeBtn();
  // A leave question still open would cost a loss for a match that has ended: it goes.
  if (Popup* question = m_leavePopup.TryGet()) question->CloseDestroy();
  engine::log::Info("ゲーム終了！勝ち=" + std::to_string(winTeamId));
  if (CAudioManager* audio = m_audioManager.TryGet()) audio->FadeOutBGM(kEndMusicFade);
  for (const auto& ref : m_charaObjList)
    if (Present(ref)) ref->StopHold();
  co_await Seconds(kBeforeResultState);

  m_gameState = STATE_GAME::RESULT;
  if (CAudioManager* audio = m_audioManager.TryGet()) audio->PlaySE(CAudioManager::ID_SE::HORAGAI, 1.0f, kEndSoundVolume);
  for (const auto& ref : m_charaObjList) {
    if (!Present(ref)) continue;
    CCharaController& chara = *ref;
    const bool winner = winTeamId != -1 && chara.m_status->m_team == winTeamId;
    // A body without the match's motions (a plain pose controller) stands as it is.
    if (chara.IsAlive() && winner && chara.HasMatchMotions())
      GameUtility::DoDanceRandom({.chara = &chara.GetObject(), .animator = chara.animator, .model = chara.m_inModel});
    else if (chara.IsAlive() && !winner)
      chara.ForceAnimStart(CCharaController::TIRED, kTiredFade);
    Unsync(chara.GetObject());
  }
  if ((display = m_inGameUILayer.TryGet())) {
    display->HideOuenBtn();
    display->HideDangerMarks();
  }
  // A friend match that reaches its end costs no cap: the one lost to a hit is owned and worn again.
  CCharaController* own = m_myCharaInfo.TryGet();
  if (!CountsRecords() && m_helmetId != -1 && own && own->m_status && own->m_status->GetSettedCapId() != m_helmetId) {
    own->m_status->SetSettedCapId(m_helmetId);
    CSaveData::GiveBackCapAvatar(m_helmetId);
  }
  co_await ShowResultCol(winTeamId);
}

engine::Routine CGameManager::ShowResultCol(int winTeamId) {
  if (m_resultDone) co_return;
  m_resultDone = true;
  const CCharaController* own = m_myCharaInfo.TryGet();
  const int myTeam = own && own->m_status ? own->m_status->m_team : -1;
  if (winTeamId != -1 && winTeamId == myTeam)
    if (CAudioManager* audio = m_audioManager.TryGet()) audio->PlaySE(CAudioManager::ID_SE::YEAH, 1.0f, kEndSoundVolume);
  co_await Seconds(kBeforeResultScreen);

  if (CSendMessage* messages = CSendMessage::instance())
    if (CLayerController* layers = CLayerController::instance()) {
      const bool won = winTeamId == -1 || winTeamId == myTeam;
      messages->ChangeButtons(won ? CSendMessage::Buttons::WIN : CSendMessage::Buttons::LOSE);
      layers->Open(CLayerController::LAYER_ID::SEND_MSG, false);
    }
  if (IsMaster() && CountsRecords()) PostBotStamps(winTeamId);
  if (CNetConnectManager::s_selectGameMode == CNetConnectManager::FRIEND_CREATE) CountFriendScores(winTeamId);
  CountBotStreaks(winTeamId);
  if (CAudioManager* audio = m_audioManager.TryGet()) audio->StopBGM();
  if (CInGameUILayer* display = m_inGameUILayer.TryGet()) display->Close();
  CResultLayer* result = ResultLayer();
  if (result) {
    result->m_chanceBattleRate = m_chanceBattleRate;
    result->m_nameLists = [self = engine::Ref<CGameManager>(this)](int team) {
      return self ? self->ResultNameList(team) : std::vector<ResultRow>{};
    };
    result->Open();
    result->ShowResultPoint(winTeamId, m_isForceEnd, m_chanceBattleRate > 0);
  }
  m_init = false;
  co_await Seconds(kBeforeReplayOffer);
  if ((result = ResultLayer()) && result->IsOpen()) ScheduleAutoDesconnect(kAutoDisconnectSeconds);
}

// Half the bots post a stamp at the result a moment apart, and now and then a second one.
void CGameManager::PostBotStamps(int winTeamId) {
  auto* tweens = GetScene().GetService<engine::TweenSystem>();
  if (!tweens) return;
  engine::RandomStream& random = GetScene().MatchRandom();
  const engine::Ref<CGameManager> self(this);
  for (const auto& ref : m_charaObjList_ai) {
    const CCharaController* bot = ref.TryGet();
    if (!bot || !bot->m_status || random.Value() >= kBotStampChance) continue;
    const bool won = winTeamId == -1 || bot->m_status->m_team == winTeamId;
    const auto& stamps = won ? kBotStampsWon : kBotStampsLost;
    const short stamp = stamps[static_cast<size_t>(random.Range(0, static_cast<int>(stamps.size())))];
    const short id = bot->m_myId;
    auto send = [self, id](short message) {
      if (auto* calls = self ? self->GetObject().Get<CNormalClientManager>() : nullptr) calls->SendTextMsg(id, message);
    };
    engine::Sequence seq = tweens->NewSequence(self);
    seq.AppendInterval(random.Range(kBotStampFrom, kBotStampTo)).AppendCallback([send, stamp] { send(stamp); }, self);
    if (random.Value() < kBotSecondStampChance)
      seq.AppendInterval(random.Range(kBotSecondFrom, kBotSecondTo)).AppendCallback([send] { send(kBotSecondStamp); }, self);
    seq.SetUnscaled();
  }
}

// The friend room's creator keeps every player's score for as long as the app runs, by the unique
// id each sent with its status.
void CGameManager::CountFriendScores(int winTeamId) const {
  for (const auto& ref : m_charaObjList) {
    const CCharaController* chara = ref.TryGet();
    if (!chara || chara->m_isAI || !chara->m_status) continue;
    const auto sent = std::find_if(m_receiveCharaStatusList.begin(), m_receiveCharaStatusList.end(),
                                   [id = chara->m_myId](const NetCharaStatus& status) { return status.id == id; });
    if (sent == m_receiveCharaStatusList.end() || sent->uniqId == 0) continue;
    CNetConnectManager::FriendBattlePlayerInfo& score = CNetConnectManager::FriendBattleInfoOf(sent->uniqId);
    if (winTeamId == -1) ++score.draw;
    else if (chara->m_status->m_team == winTeamId) ++score.win;
    else ++score.lose;
    score.name = chara->m_ownerName;
  }
}

// The bots remember their streaks by name while the app runs; a draw leaves them as they are.
void CGameManager::CountBotStreaks(int winTeamId) const {
  if (winTeamId == -1) return;
  for (const auto& ref : m_charaObjList_ai) {
    const CCharaController* bot = ref.TryGet();
    if (!bot || !bot->m_status) continue;
    int& streak = CCpuAI::s_cpuInfoDic[bot->m_ownerName].m_streakWinNum;
    streak = bot->m_status->m_team == winTeamId ? streak + 1 : 0;
  }
}

// A team's rows for the result, highest contribution first.
std::vector<announce::Info> CGameManager::ResultNameList(int team) const { return announce::TeamList(*this, team, true); }

engine::Routine CGameManager::ResultBackUpPlan() {
  while (!m_resultDone) {
    co_await Seconds(kResendSeconds);
    if (m_resultDone) co_return;
    int winTeam = -1;
    if (!CheckGameEnd(winTeam)) continue;
    if (CMasterClientManager* calls = GetObject().Get<CMasterClientManager>()) calls->SendEndGame(winTeam);
  }
}

void CGameManager::ScheduleAutoDesconnect(float time) {
  m_autoDisconnectSeq.Kill();
  auto* tweens = GetScene().GetService<engine::TweenSystem>();
  if (!tweens) return;
  const engine::Ref<CGameManager> self(this);
  m_autoDisconnectSeq = tweens->NewSequence(self);
  m_autoDisconnectSeq.AppendInterval(time).AppendCallback(
      [self] {
        if (!self || !self->IsGameResult() || !NetAccess::IsConnected(&self->GetScene())) return;
        engine::log::Info("自動切断実行");
        Disconnect(self->GetScene());
        if (CSendMessage* messages = CSendMessage::instance()) messages->ChangeButtons(CSendMessage::Buttons::NONE);
      },
      self);
}

// The last match's routines go with its room: the master's re-send of the end would otherwise
// wake in the next room, find no one living there and end that match before it starts.
void CGameManager::OnClick_retry() {
  StopAllRoutines();
  m_autoDisconnectSeq.Kill();
  m_gameState = STATE_GAME::PRE_WAIT;
  Disconnect(GetScene());
  if (CLayerController* layers = CLayerController::instance()) layers->Close(CLayerController::LAYER_ID::SEND_MSG);
  DestroyAllCharaObj();
  if (CNetConnectManager::s_selectGameMode == CNetConnectManager::TWO_ON_TWO)
    CNetConnectManager::s_selectGameMode = CNetConnectManager::TEN_PLAYER;
  if (CAudioManager* audio = m_audioManager.TryGet()) audio->PlayBGM(CAudioManager::ID_BGM::OPENING, 1.0f, kTitleMusicVolume, true);
  if (CLayerController* layers = CLayerController::instance()) layers->OpenAvatarChangeLayer(1);
}

void CGameManager::DestroyAllCharaObj() {
  for (const auto& ref : m_charaObjList)
    if (CCharaController* chara = ref.TryGet()) GetScene().Destroy(chara->GetObject());
  m_charaObjList.clear();
}

}  // namespace game
