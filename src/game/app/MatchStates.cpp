// The match's states, run by every device in the fixed step; the master's countdown and the end
// check; the start of play.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/battle/CContributionManager.h"
#include "game/battle/YureiManager.h"
#include "game/app/layers/CLayerController.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/CArrowCalcManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CObjectPoolManager.h"
#include "game/data/SaveLoad.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/CNetworkActionManager.h"
#include "game/net/NetAccess.h"
#include "game/screens/CAnnounce.h"
#include "game/screens/CInGameUILayer.h"

namespace game {
namespace {

constexpr int kTwoOnTwoBots = 3;
constexpr float kStartSoundVolume = 0.5f;
constexpr float kMatchMusicFade = 1.0f, kMatchMusicVolume = 0.3f;

CMasterClientManager* MasterCalls(const CGameManager& root) { return root.GetObject().Get<CMasterClientManager>(); }

}  // namespace

const char* CGameManager::StateName(STATE_GAME state) {
  constexpr const char* kNames[] = {"PRE_WAIT",    "WAITING_PLAYERS", "SETUP_CHARA_INFO", "WAITING_CHARA_INFO",
                                    "PRE_IN_GAME", "IN_GAME",         "RESULT"};
  return kNames[static_cast<int>(state)];
}

// In a room the room's master; alone, whatever the installed calls say (always, locally).
bool CGameManager::IsMaster() const {
  const rooms::replica::RoomSession* session = NetAccess::SessionOf(GetObject().InScene() ? &GetScene() : nullptr);
  if (session && session->InRoom()) return session->IsMasterClient();
  return BattleCalls::Current().IsRoomMaster();
}

int CGameManager::GetMasterDataMaxPlayerNum() { return CNetConnectManager::GetMasterDataMaxPlayerNum(); }

int CGameManager::GetMasterDataMaxAINum() {
  return CNetConnectManager::s_selectGameMode == CNetConnectManager::TWO_ON_TWO ? kTwoOnTwoBots
                                                                                 : MASTER_DATA_AI_PLAYER_NUM;
}

int CGameManager::MatchSeconds() {
  return CNetConnectManager::s_selectGameMode == CNetConnectManager::TWO_ON_TWO ? TIME_GAME2on2 : TIME_GAME;
}

void CGameManager::Init() {
  instance = this;
  SetModelScale();  // the end pillars back at the field's ends
  // The in-match display is the layer controller's; a scene without it (or with a stand-in screen
  // in its place) keeps its own.
  if (CLayerController* layers = CLayerController::instance())
    if (auto* display = dynamic_cast<CInGameUILayer*>(layers->GetLayer(CLayerController::LAYER_ID::INGAME)))
      m_inGameUILayer = display;
  m_receiveCharaStatusList.clear();
  m_charaObjList.clear();
  m_charaObjList_ai.clear();
  m_roomPlayerNumOK = false;
  // Reset here, at the join, not when the waiting begins: the master's count may reach a guest
  // before its first fixed step, and clearing it then would leave the guest waiting for good.
  m_maxPlayerNum = -1;
  // The unique ids of the last room's players are no one's here: actor numbers start again.
  if (auto* actions = GetObject().Get<CNetworkActionManager>()) actions->m_playersUniqIdList.clear();
  m_arrowSpeed = 1;
  m_gameState = m_isTutorial ? STATE_GAME::IN_GAME : STATE_GAME::PRE_WAIT;
  m_gameCnt = static_cast<float>(MatchSeconds());
  m_oldCnt = static_cast<uint8_t>(MatchSeconds());
  m_timeShown = MatchSeconds();
  m_startGameNot = false;
  m_isPreStartGame = false;
  if (CArrowCalcManager* registry = m_arrowCalcManager.TryGet()) registry->Init();
  if (CObjectPoolManager* pool = m_objPoolManager.TryGet()) pool->ClearNullArrow();
  if (auto* ghosts = GetObject().Get<YureiManager>()) ghosts->Init();
  if (auto* points = GetObject().Get<CContributionManager>()) points->Init();
  if (CAnnounce* announce = CAnnounce::instance()) announce->SetView(CAnnounce::View::MATCH);
  m_isForceEnd = false;
  m_teamIdListFromMaster.reset();
  m_chanceBattleRate = 0;
  m_resultDone = false;
  m_activeBackUpPlan = false;
  m_endStarted = false;
  m_init = true;
}

void CGameManager::NextState() {
  m_gameState = static_cast<STATE_GAME>(static_cast<int>(m_gameState) + 1);
  engine::log::Info(std::string("go next = ") + StateName(m_gameState));
}

void CGameManager::OnFixedStep() {
  UpdateAndroid();
  if (!m_init) return;
  switch (m_gameState) {
    case STATE_GAME::PRE_WAIT:
      StartRoutine(WaitUntilPlayerMaxNum());
      NextState();
      break;
    case STATE_GAME::SETUP_CHARA_INFO:
      StartRoutine(SetupCharaInfoCol());
      NextState();
      break;
    case STATE_GAME::PRE_IN_GAME:
      if (!m_isPreStartGame) StartRoutine(PreStartGameCol());
      break;
    case STATE_GAME::IN_GAME:
      InGameUpdate(GetTime().deltaTime);
      break;
    case STATE_GAME::RESULT:
      if (IsMaster() && !m_activeBackUpPlan) {
        m_activeBackUpPlan = true;
        StartRoutine(ResultBackUpPlan());
      }
      break;
    default:
      break;  // the waiting routines run on their own
  }
}

// The seconds sent are the remaining time rounded up: 80 when the count falls below 80, and so on.
void CGameManager::InGameUpdate(float dt) {
  if (!IsMaster()) return;
  CMasterClientManager* calls = MasterCalls(*this);
  m_gameCnt -= dt;
  const auto whole = static_cast<uint8_t>(std::max(0, static_cast<int>(m_gameCnt)));
  if (whole != m_oldCnt) {
    if (calls) calls->SendTimeCntData(m_oldCnt);
    m_oldCnt = whole;
    if (m_gameCnt > 0.0f) return CheckEndGameAndSendEndGame();
  } else if (m_gameCnt > 0.0f) {
    return;
  }
  engine::log::Info("時間切れ！ゲーム終了");
  if (calls) calls->SendTimeCntData(0);
  int winTeam = -1;
  CheckGameEnd(winTeam);
  if (calls) calls->SendEndGame(winTeam);
  NextState();
}

void CGameManager::ReceivedTime(int seconds) {
  const bool master = IsMaster();
  const float ownCount = m_gameCnt;
  m_timeShown = seconds;
  UpdateTimeCntText(seconds);
  // The master goes on with its own count. A guest keeps the master's, so that, made master, it
  // goes on from the second shown; the master has already passed that second, so the next one to
  // send is the one below it.
  if (master) m_gameCnt = ownCount;
  else m_oldCnt = static_cast<uint8_t>(std::clamp(seconds - 1, 0, 255));
}

bool CGameManager::CheckGameEnd(int& winTeam) const {
  const std::array<int, 2> living = LivingByTeam();
  winTeam = living[0] == living[1] ? -1 : living[0] > living[1] ? 0 : 1;
  return living[0] == 0 || living[1] == 0;
}

void CGameManager::CheckEndGameAndSendEndGame() {
  int winTeam = -1;
  if (!IsGamePlaying() || !CheckGameEnd(winTeam)) return;
  if (CMasterClientManager* calls = MasterCalls(*this)) calls->SendEndGame(winTeam);
  NextState();
}

void CGameManager::GameStart() {
  engine::log::Info(std::string("ゲーム開始！私はマスタークライアント") + (IsMaster() ? "です" : "ではありません"));
  if (CAudioManager* audio = m_audioManager.TryGet()) {
    audio->PlaySE(CAudioManager::ID_SE::HORAGAI, 1.0f, kStartSoundVolume);
    // The arena has its first background only, whose music is the battle theme.
    audio->PlayBGMwithFadeOut(CAudioManager::ID_BGM::INGAME001, kMatchMusicFade, kMatchMusicVolume);
  }
  SaveLoad::Save(SAVE_KEY::NUM_PLAY_GAME, SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME) + 1);
  SaveLoad::Save(SAVE_KEY::NUM_PLAY_GAME_ONCE, SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME_ONCE) + 1);
  SaveLoad::Save(SAVE_KEY::IS_DONE_LOT_LUCKY_CM, false);
}

}  // namespace game
