// Before play: both teams run in from outside the arena's ends, a short window for quick
// messages, then the master's start, which every device waits for.
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/layers/CLayerController.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/data/SaveLoad.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/CNormalClientManager.h"
#include "game/screens/CAnnounce.h"
#include "game/screens/CInGameUILayer.h"
#include "game/screens/CPlayerWaitingLayer.h"
#include "game/screens/CSendMessage.h"

namespace game {
namespace {

constexpr float kOpeningPause = 1.0f;
constexpr float kRunStartX = 20.0f;
constexpr float kRunSeconds = 2.5f;
constexpr float kRunFade = 0.1f;
constexpr float kMinRunIn = 1.0f, kMaxRunIn = 7.0f;
constexpr float kChanceNoticeSeconds = 3.0f;
constexpr float kMessageWindowSeconds = 4.0f;
constexpr float kReadySeconds = 2.0f;
constexpr int kReadyBanner = 0, kStartBanner = 1;
constexpr float kStartBannerSeconds = 1.0f;
constexpr float kCheerVolume = 0.5f;  // the crowd as the teams are named
// The bots' stamps as the quick-message window opens: half of them post one of these after a
// moment.
constexpr int kStampChance = 2;  // one in two
constexpr float kStampMinDelay = 1.0f, kStampMaxDelay = 3.0f;
constexpr std::array<short, 4> kStartStamps{26, 27, 25, 31};

// Team 1 holds the left half.
float Side(const CCharaController& chara) { return chara.m_status && chara.m_status->m_team == 1 ? -1.0f : 1.0f; }

// One character this device moves in, from where it stands to its place in its half.
struct RunIn {
  engine::Ref<CCharaController> chara;
  float from, to;
};

engine::Routine PostStamp(engine::Ref<CCharaController> bot, engine::Ref<CNormalClientManager> calls, float delay, short stamp) {
  co_await engine::RealSeconds(delay);
  if (bot && calls) calls->SendTextMsg(static_cast<short>(bot->m_myId), stamp);
}

}  // namespace

// The master's bots post their stamps in the random battles only.
void CGameManager::StartBotStamps() {
  if (!IsMaster() || CNetConnectManager::s_selectGameMode > CNetConnectManager::TWO_ON_TWO) return;
  engine::Ref<CNormalClientManager> calls(GetObject().Get<CNormalClientManager>());
  engine::RandomStream& random = GetScene().MatchRandom();
  for (const auto& bot : m_charaObjList_ai) {
    if (!bot || random.Range(0, kStampChance) != 0) continue;
    const float delay = random.Range(kStampMinDelay, kStampMaxDelay);
    const short stamp = kStartStamps[static_cast<size_t>(random.Range(0, static_cast<int>(kStartStamps.size())))];
    StartRoutine(PostStamp(bot, calls, delay, stamp));
  }
}

engine::Routine CGameManager::PreStartGameCol() {
  if (m_isPreStartGame) co_return;
  m_isPreStartGame = true;
  if (CLayerController* layers = CLayerController::instance()) layers->Close(CLayerController::LAYER_ID::PLAYER_WAITING);
  co_await engine::Seconds(kOpeningPause);
  CCharaController* own = m_myCharaInfo.TryGet();
  if (!own) co_return ShowErrorPopAndDisconnect(1);
  if (CNetConnectManager::s_selectGameMode <= CNetConnectManager::TWO_ON_TWO)
    SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::ABNORMAL_END_FLG, true);
  if (CInGameUILayer* display = m_inGameUILayer.TryGet()) {
    display->SetRemainTime(static_cast<int>(m_gameCnt), m_arrowSpeed);
    const std::array<int, 2> living = LivingByTeam();
    display->SetTeamCounts(living[0], living[1]);
    display->Open();
  }
  if (CAnnounce* announce = CAnnounce::instance()) {
    announce->Open();
    for (int team : {0, 1}) announce->SetupNameList(team, false, -1);
    announce->ShowNameListAndFadeout();
  }
  if (CAudioManager* audio = m_audioManager.TryGet()) audio->PlaySE(CAudioManager::ID_SE::UOOOO, 1.0f, kCheerVolume);
  // The cap the match may take, for a friend room's end to give back.
  m_helmetId = own->m_status ? own->m_status->GetSettedCapId() : -1;

  // This device places its own character and, on the master, the bots; the rest follow by sync.
  std::vector<engine::Ref<CCharaController>> moved{m_myCharaInfo};
  if (IsMaster()) moved.insert(moved.end(), m_charaObjList_ai.begin(), m_charaObjList_ai.end());
  for (auto& ref : moved)
    if (CCharaController* chara = ref.TryGet()) {
      chara->GetObject().SetLocalPosition({kRunStartX * Side(*chara), PLAYER_BASE_POS.y, PLAYER_BASE_POS.z});
      chara->TurnForEnemy();
      chara->SetMyCharaZPos();
    }
  co_await engine::NextFrame();
  RemoveNullPlayerObj(true);
  for (auto& ref : m_charaObjList)
    if (CCharaController* chara = ref.TryGet()) {
      chara->ForceAnimStart(CCharaController::ANIM_STATE::RUN, kRunFade);
      chara->TurnForEnemy();
    }
  co_await engine::Seconds(kOpeningPause);
  if (CInGameUILayer* display = m_inGameUILayer.TryGet())
    display->SetBattleModeText(CNetConnectManager::s_selectGameMode > CNetConnectManager::TWO_ON_TWO,
                               CPlayerWaitingLayer::s_isClassicBattle, CPlayerWaitingLayer::s_isNoHelmentBattle);
  if (m_chanceBattleRate > 0 && CNetConnectManager::s_selectGameMode <= CNetConnectManager::TWO_ON_TWO) {
    if (CAnnounce* announce = CAnnounce::instance()) announce->ShowChanceBattleLayer(m_chanceBattleRate);
    co_await engine::Seconds(kChanceNoticeSeconds);
  }

  engine::RandomStream& random = GetScene().MatchRandom();
  std::vector<RunIn> runs;
  for (auto& ref : moved)
    if (CCharaController* chara = ref.TryGet())
      runs.push_back({ref, chara->GetObject().LocalPosition().x, Side(*chara) * (CENTER_END_POS + random.Range(kMinRunIn, kMaxRunIn))});
  for (float t = 0.0f; t < kRunSeconds; t += GetTime().deltaTime) {
    for (RunIn& run : runs)
      if (CCharaController* chara = run.chara.TryGet()) {
        glm::vec3 at = chara->GetObject().LocalPosition();
        at.x = run.from + (run.to - run.from) * (t / kRunSeconds);
        chara->GetObject().SetLocalPosition(at);
      }
    co_await engine::NextFrame();
  }
  for (RunIn& run : runs)
    if (CCharaController* chara = run.chara.TryGet()) {
      glm::vec3 at = chara->GetObject().LocalPosition();
      at.x = run.to;
      chara->GetObject().SetLocalPosition(at);
    }
  if (CInGameUILayer* display = m_inGameUILayer.TryGet()) display->ShowPositionEffect();

  RemoveNullPlayerObj(false);
  for (auto& ref : m_charaObjList)
    if (CCharaController* chara = ref.TryGet()) {
      chara->StartAnim("IDLE");
      chara->m_oldPos = chara->GetObject().LocalPosition();
    }

  // The quick-message window closes early when the start arrives.
  CLayerController* layers = CLayerController::instance();
  if (CSendMessage* messages = CSendMessage::instance(); messages && layers) {
    messages->ChangeButtons(CSendMessage::Buttons::START);
    layers->Open(CLayerController::LAYER_ID::SEND_MSG, false);
  }
  StartBotStamps();
  for (float waited = 0.0f; waited < kMessageWindowSeconds && !m_startGameNot; waited += GetTime().deltaTime)
    co_await engine::NextFrame();
  if ((layers = CLayerController::instance())) layers->Close(CLayerController::LAYER_ID::SEND_MSG);
  CMasterClientManager* calls = GetObject().Get<CMasterClientManager>();
  CInGameUILayer* display = m_inGameUILayer.TryGet();
  bool startSent = false;
  if (!m_startGameNot) {
    if (display) display->ShowCenterText(kReadyBanner, kReadySeconds, false);
    if (IsMaster()) co_await engine::Seconds(kReadySeconds);
  }
  if (display && !m_isTutorial) display->ShowHomeBtn();
  while (!m_startGameNot) {
    if (m_isForceEnd) co_return;
    // Whoever is master by now sends the start, a device made master while waiting for it too.
    if (!startSent && IsMaster() && calls) {
      calls->SendStartGame();
      startSent = true;
    }
    co_await engine::NextFrame();
  }
  if (display) display->ShowCenterText(kStartBanner, kStartBannerSeconds, true);
  GameStart();
  NextState();
  m_isPreStartGame = false;
}

}  // namespace game
