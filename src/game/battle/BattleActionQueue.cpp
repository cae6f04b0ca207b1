#include "game/battle/BattleActionQueue.h"

#include "engine/core/Log.h"
#include "game/app/CGameManager.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaSoldier_archer.h"

namespace game {
namespace {

// About half the backlog a step: the count is tested against what is still queued, so n entries
// give up ceil(n / 2) of them and the rest wait, in order, for the next steps.
template <class Queue, class Apply>
void DrainHalf(Queue& queue, Apply apply) {
  for (size_t i = 0; i < queue.size(); ++i) {
    auto entry = queue.front();
    queue.pop_front();
    apply(entry);
  }
}

CCharaController* Find(int id) {
  CCharaController* chara = CGameManager::instance ? CGameManager::instance->FindChara(id) : nullptr;
  if (!chara)
    engine::log::Info("action for a character not in the match: id " + std::to_string(id) + ", characters " +
                      std::to_string(CGameManager::instance ? CGameManager::instance->m_charaObjList.size() : 0));
  return chara;
}

// The own human's actions were applied when they were made; everyone else's come from here.
bool TakesEcho(const CCharaController& chara) { return !chara.m_isMine || chara.m_isAI; }

}  // namespace

BattleActionQueue* BattleActionQueue::instance() {
  return CGameManager::instance ? CGameManager::instance->GetObject().Get<BattleActionQueue>() : nullptr;
}

void BattleActionQueue::Init() {
  m_attackInfoQueue.clear();
  m_supuerInfoQueue.clear();
  m_damagedInfoQueue.clear();
  m_staminaOut.clear();
  m_arrowHold.clear();
}

void BattleActionQueue::Drain() {
  if (!CGameManager::instance || !CGameManager::instance->IsGamePlaying()) return;
  DrainHalf(m_attackInfoQueue, [this](const AttackInfo& e) { ApplyAttack(e); });
  DrainHalf(m_supuerInfoQueue, [this](const AttackInfo& e) { ApplySuperAttack(e); });
  DrainHalf(m_damagedInfoQueue, [this](const DamagedInfo& e) { ApplyDamage(e); });
  DrainHalf(m_staminaOut, [this](const StaminaOutInfo& e) { ApplyStaminaOut(e); });
  DrainHalf(m_arrowHold, [this](int id) { ApplyArrowHold(id); });
}

void BattleActionQueue::ApplyAttack(const AttackInfo& info) {
  CCharaController* chara = Find(info.id);
  if (!chara || !chara->m_status) return;
  const int team = chara->m_status->m_team;
  if (info._additionalVal == kReflectedArrow) {
    // Thrown back by a reflection shield: every device launches it, the sender's included.
    if (auto* archer = chara->GetObject().Get<CCharaSoldier_archer>())
      archer->CreateArrowAndShot(info.pos, team, static_cast<float>(info.arrowSpeed) * 0.1f, info.id, 0, info._weaponType,
                                 info._additionalVal, info._level);
    if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(battle_fx::SE::KAKIIIN, 1.0f, 0.8f);
    return;
  }
  if (info._additionalVal == kReflectedShield) return;  // thrown shields join with the shield soldier
  if (TakesEcho(*chara))
    chara->Attack(info.arrowSpeed, info.pos, team, info.isHoldShot == 1, info.id, info._weaponType, info._additionalVal,
                  info._level, info.isToRightAttack);
}

void BattleActionQueue::ApplySuperAttack(const AttackInfo& info) {
  CCharaController* chara = Find(info.id);
  if (!chara || !chara->m_status || !TakesEcho(*chara)) return;
  chara->SuperAttack(info.pos, chara->m_status->m_team, info.id, &chara->GetObject(), info._weaponType, info._additionalVal,
                     info._level, info.arrowSpeed);
}

// Damage is applied on every device, the hit character's own included: that is how its owner
// takes the hit it reported.
void BattleActionQueue::ApplyDamage(const DamagedInfo& info) {
  CCharaController* chara = Find(info.id);
  if (chara && chara->IsAlive()) chara->Damaged(info.damage);
}

void BattleActionQueue::ApplyStaminaOut(const StaminaOutInfo& info) {
  CCharaController* chara = Find(info[0]);
  if (chara && chara->IsAlive() && !chara->m_isMine) chara->StaminaOutAction(nullptr);
}

void BattleActionQueue::ApplyArrowHold(int id) {
  CCharaController* chara = Find(id);
  if (chara && chara->IsAlive() && !chara->m_isMine) chara->m_inputState = CCharaController::HOLD;
}

}  // namespace game
