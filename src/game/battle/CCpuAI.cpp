// The bot brain's step: its level, the dodge, the limits of its half, the super attack and the
// weighted choice of the next action.
#include "game/battle/CCpuAI.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityRandom.h"
#include "game/app/layers/CharaTutorial.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/CArrowCalcManager.h"
#include "game/battle/CCharaBase.h"
#include "game/battle/CCharaController.h"
#include "game/screens/CInGameUILayer.h"

namespace game {
namespace {

using W = CWeaponInfoManager;

// Dodge chance and think interval by level: the first row the level reaches.
struct LevelRow {
  int fromLevel;
  int avoidProv;  // percent
  float thinkMin, thinkMax;
};
constexpr std::array<LevelRow, 4> kLevels = {{{4, 100, 0.4f, 0.5f}, {3, 80, 0.5f, 0.6f}, {2, 60, 0.6f, 0.7f}, {0, 40, 0.7f, 0.8f}}};

// Weights of the next action (right, left, stop-and-shoot, super, hold), by the action just
// applied and the bow: the first row that fits. NUM stands for any weapon.
struct ChoiceRow {
  bool afterHold;
  W::TYPE_WEAPON weapon;
  std::array<int, CCpuAI::NUM> weights;
};
constexpr W::TYPE_WEAPON kAnyWeapon = W::NUM;
constexpr std::array<ChoiceRow, 4> kChoices = {{{true, W::ARROW_POWER_BOW, {0, 0, 20, 0, 80}},
                                                {true, kAnyWeapon, {0, 0, 80, 20, 0}},
                                                {false, W::ARROW_STEP_BOW, {5, 5, 40, 10, 40}},
                                                {false, kAnyWeapon, {5, 5, 65, 10, 15}}}};

// A shield soldier behind its raised shield stays there this often when an arrow comes.
constexpr int kStayBehindShieldChance = 80;
// A step-bow archer whose shot is ready rolls out of the way this often.
constexpr int kStepRollChance = 50;
// The controller clamps the outer ends in world space; the way back into the arena's space may
// leave the x a hair inside the limit.
constexpr float kWallSlack = 0.001f;

struct HalfLimits {
  float low, high;
};

// The two limits of the team's half, lowest first; none for a team with no half.
bool LimitsOf(int team, HalfLimits& out) {
  const CGameManager* gm = CGameManager::instance;
  if (!gm || (team != 0 && team != 1)) return false;
  out = team == 1 ? HalfLimits{gm->GetAreaPos(0), gm->GetAreaPos(1)} : HalfLimits{gm->GetAreaPos(2), gm->GetAreaPos(3)};
  return true;
}

bool IsShieldSoldier(const CCharaController& chara) { return chara.m_status->m_soldierType == CCharaStatus::SHIELD; }

bool IsShieldUp(const CCharaController& chara) {
  const CCharaBase* soldier = chara.Soldier();
  return soldier && soldier->IsShielding();
}

}  // namespace

engine::RandomStream& CCpuAI::Random() { return GetScene().MatchRandom(); }

void CCpuAI::OnCreate() {
  m_charaCon = GetObject().Get<CCharaController>();
  if (m_aiLevel == -1) SetLevelTuning(0);
  m_aiAction = RandomRun();
}

void CCpuAI::SetLevel(int level) {
  // Half the old interval already counts: the first decision of the match comes early.
  m_cnt = m_timeMargine * 0.5f;
  SetLevelTuning(level);
}

void CCpuAI::SetLevelTuning(int level) {
  m_aiLevel = level;
  for (const LevelRow& row : kLevels) {
    if (level < row.fromLevel && &row != &kLevels.back()) continue;
    m_avoidProv = row.avoidProv;
    m_timeMargine = Random().Range(row.thinkMin, row.thinkMax);
    return;
  }
}

CCpuAI::AI_ACTION CCpuAI::RandomRun() { return Random().Range(0, 2) == 0 ? MOVE_LEFT : MOVE_RIGHT; }

void CCpuAI::OnFixedStep() {
  CCharaController* chara = m_charaCon.TryGet();
  if (!chara || !chara->m_status) return;
  if (CharaTutorial::s_himeGame) {
    MoveFromWall();
    return;
  }
  const CGameManager* gm = CGameManager::instance;
  if (!gm || !gm->IsGamePlaying() || !BattleCalls::Current().IsRoomMaster()) return;
  const float dt = GetTime().deltaTime;
  if (!chara->IsAlive()) {
    CheerStep(dt);
    return;
  }
  // The echo of a sent super empties the gauge; until then the super stays sent.
  if (m_superSent && chara->m_status->m_super < CCharaStatus::kFullSuper) m_superSent = false;

  m_avoidTimeCnt += dt;
  if (m_avoidTimeCnt > kArrowCheckSeconds) {
    m_avoidTimeCnt = 0.0f;
    if (CheckArrowAndOverrideAction()) {
      ApplyAction();  // a dodge acts at once and is not a decision
      return;
    }
  }
  if (debug_ai_notMove) {
    if (IsShieldSoldier(*chara)) {
      m_aiAction = STOP_ATTACK;
      m_avoidTime = 0.0f;
    } else if (!debug_ai_canMove) {
      return;
    }
  }
  if (IsTouchWall()) {
    // Stop now: left running, the character would press into the limit until the next decision.
    m_avoidTime = 0.0f;
    m_aiAction = STOP_ATTACK;
    engine::log::Info("bot " + std::to_string(chara->m_myId) + " at a limit of its half: stops");
    ApplyAction();
    return;
  }
  if (m_avoidTime > 0.0f) {
    m_avoidTime -= dt;
    return;
  }
  m_cnt += dt;
  if (m_cnt < m_timeMargine) return;
  m_cnt = 0.0f;
  DrawNextAction(ApplyAction());
}

void CCpuAI::CheerStep(float dt) {
  // With ghosts on, a dead bot cheers once its ghost has dived; no ghost is made here, so it waits.
  if (CGameManager::instance->m_isYureiSystem) return;
  m_ouenTimeCnt += dt;
  if (m_ouenTimeCnt <= kCheerSeconds) return;
  m_ouenTimeCnt = 0.0f;
  // The match display turns full gauges into cheers; a battle without it only fills the gauge.
  if (CInGameUILayer* ui = CInGameUILayer::instance())
    ui->AddOuenGage(*m_charaCon, kCheerPower);
  else
    m_charaCon->m_status->m_ouenGage += static_cast<float>(kCheerPower);
}

CCpuAI::AI_ACTION CCpuAI::ApplyAction() {
  CCharaController& chara = *m_charaCon;
  const AI_ACTION action = m_aiAction;
  switch (action) {
    case MOVE_RIGHT: chara.SetInputState(CCharaController::RIGHT); break;
    case MOVE_LEFT: chara.SetInputState(CCharaController::LEFT); break;
    case SUPER_ATTACK:
      if (!SuperAttackIf()) m_cnt += kDecideAtOnce;
      break;
    case HOLD:
      if (IsShieldSoldier(chara))
        m_cnt += kDecideAtOnce;  // a shield soldier cannot hold
      else
        chara.SetInputState(CCharaController::HOLD);
      break;
    default: chara.SetInputState(CCharaController::NONE); break;  // stand: the controller shoots
  }
  m_oldAiAction = action;
  return action;
}

void CCpuAI::DrawNextAction(AI_ACTION applied) {
  const W::TYPE_WEAPON weapon = m_charaCon->m_status->m_equipWeaponType;
  const bool afterHold = applied == HOLD;
  for (const ChoiceRow& row : kChoices) {
    if (row.afterHold != afterHold || (row.weapon != kAnyWeapon && row.weapon != weapon)) continue;
    auto next = static_cast<AI_ACTION>(GameUtility::GetProbIdx(row.weights, Random()));
    // Never two stands in a row: run instead.
    if (next == STOP_ATTACK && applied == STOP_ATTACK) next = RandomRun();
    m_aiAction = next;
    return;
  }
}

bool CCpuAI::CheckArrowAndOverrideAction() {
  CCharaController& chara = *m_charaCon;
  const CArrowCalcManager* registry = CArrowCalcManager::instance();
  if (!registry) return false;
  if (!registry->SearchArrowInfo(kDodgeLookAhead, chara.m_status->m_team, m_arrowsComing)) return false;
  const float x = chara.GetObject().LocalPosition().x;
  const CArrowCalcManager::ArrowInfo* coming = nullptr;
  for (const CArrowCalcManager::ArrowInfo& info : m_arrowsComing) {
    if (std::abs(info.m_receivePos.x - x) < kDodgeReach) {
      coming = &info;
      break;
    }
  }
  if (!coming || Random().Range(0, 100) >= m_avoidProv) return false;

  if (IsShieldSoldier(chara) && Random().Range(0, 100) < kStayBehindShieldChance && IsShieldUp(chara)) {
    m_aiAction = STOP_ATTACK;
  } else if (MoveFromWall()) {
    // turned away from the limit
  } else if (chara.m_status->m_equipWeaponType == W::ARROW_STEP_BOW && chara.m_canAttack_time &&
             Random().Range(0, 100) < kStepRollChance) {
    m_aiAction = STOP_ATTACK;  // the step bow's shot is its roll
  } else {
    m_aiAction = x < coming->m_receivePos.x ? MOVE_LEFT : MOVE_RIGHT;
  }
  m_avoidTime = kDodgeSeconds;
  return true;
}

bool CCpuAI::SuperAttackIf() {
  CCharaController& chara = *m_charaCon;
  const CCharaStatus& status = *chara.m_status;
  if (m_superSent || status.m_super < CCharaStatus::kFullSuper || chara.m_staminaOut) return false;
  if (IsShieldSoldier(chara) && !IsShieldUp(chara)) return false;
  AttackInfo info;
  info.id = chara.m_myId;
  info.arrowSpeed = kSuperFlight;
  info.pos = chara.GetObject().LocalPosition().x;
  info._weaponType = status.m_equipWeaponType;
  info._additionalVal = W::GetAdditionalVal(chara);
  info._level = chara.GetEquipWeaponLevel();
  BattleCalls::Current().SendStartSuperAttack(info);
  m_superSent = true;
  return true;
}

bool CCpuAI::MoveFromWall() {
  const CCharaController* chara = m_charaCon.TryGet();
  HalfLimits limits{};
  if (!chara || !chara->m_status || !LimitsOf(chara->m_status->m_team, limits)) return false;
  const float x = chara->GetObject().LocalPosition().x;
  if (x >= limits.high - kWallSlack) {
    m_aiAction = MOVE_LEFT;
    return true;
  }
  if (x <= limits.low + kWallSlack) {
    m_aiAction = MOVE_RIGHT;
    return true;
  }
  return false;
}

// The action in force is the one applied last: a bot that runs into a limit is still running
// into it although its next action may be another.
bool CCpuAI::IsTouchWall() const {
  const CCharaController* chara = m_charaCon.TryGet();
  HalfLimits limits{};
  if (!chara || !chara->m_status || !LimitsOf(chara->m_status->m_team, limits)) return false;
  const float x = chara->GetObject().LocalPosition().x;
  return (x >= limits.high - kWallSlack && m_oldAiAction == MOVE_RIGHT) ||
         (x <= limits.low + kWallSlack && m_oldAiAction == MOVE_LEFT);
}

}  // namespace game
