/*
 * Turns battle events that arrive through the NetBattleHooks interface into calls on characters,
 * their soldier components and the match's managers. OnCreate registers the object as the scene's
 * hooks service, and OnDestroy takes it back out. Handlers look up the component or manager they
 * need at call time, and the step that needs it is skipped when it is absent. MatchInit empties
 * the two logs that Damaged and GhostDive then fill during play.
 */
#include "game/app/MatchHooks.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaSoldier_archer.h"
#include "game/battle/CCharaSoldier_shield.h"
#include "game/battle/CShield.h"
#include "game/battle/CContributionManager.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CYurei.h"
#include "game/battle/YureiManager.h"
#include "game/screens/CSendMessage.h"

namespace game {
namespace {

// Reflected shots carry their speed as a count of tenths: an arrowSpeed of 25 is launched at 2.5.
// Attack and SuperAttack hand the raw number on unscaled.
constexpr float kTenthsToSeconds = 0.1f;

// A character without a status counts as team 0, so callers need no null check of their own.
int TeamOf(const CCharaController& chara) { return chara.m_status ? chara.m_status->m_team : 0; }

}  // namespace

void MatchHooks::OnCreate() { GetScene().SetService<NetBattleHooks>(this); }

void MatchHooks::OnDestroy() {
  // The service is cleared only while it still points here, so hooks registered later by another
  // object survive this one's end.
  if (GetScene().GetService<NetBattleHooks>() == this) GetScene().SetService<NetBattleHooks>(nullptr);
}

void MatchHooks::MatchInit(CGameManager& root) {
  hits_.clear();
  dives_.clear();
  NetBattleHooks::MatchInit(root);
}

void MatchHooks::EndGame(int winTeam) {
  if (auto* root = GetObject().Get<CGameManager>()) root->StartEndGame(winTeam);
}

void MatchHooks::Attack(CCharaController& chara, const AttackInfo& info) {
  // isHoldShot is a number on the wire, and only the value 1 counts as a held shot.
  chara.Attack(info.arrowSpeed, info.pos, TeamOf(chara), info.isHoldShot == 1, info.id, info._weaponType,
               info._additionalVal, info._level, info.isToRightAttack);
}

// Thrown back by a reflection shield: every device launches it, the sender's included.
void MatchHooks::ReflectArrow(CCharaController& chara, const AttackInfo& info) {
  if (auto* archer = chara.GetObject().Get<CCharaSoldier_archer>())
    archer->CreateArrowAndShot(info.pos, TeamOf(chara), static_cast<float>(info.arrowSpeed) * kTenthsToSeconds, info.id, 0,
                               info._weaponType, info._additionalVal, info._level);
}

// A thrown shield sent back: it leaves the reflecting soldier at once, on every device.
void MatchHooks::ReflectShield(CCharaController& chara, const AttackInfo& info) {
  if (auto* soldier = chara.GetObject().Get<CCharaSoldier_shield>())
    soldier->CreateShieldAndShot(TeamOf(chara), info.id, info.pos, info._additionalVal, info._level,
                                 static_cast<float>(info.arrowSpeed) * kTenthsToSeconds, info._weaponType);
}

// The owner's break and renewal reach the copies, and a bot's own device.
void MatchHooks::DestroyShield(CCharaController& chara) {
  auto* soldier = chara.GetObject().Get<CCharaSoldier_shield>();
  // Nothing happens when the character is no shield soldier or has no shield at the moment.
  if (CShield* shield = soldier ? soldier->Shield() : nullptr) shield->ShieldDestroyAction(true);
}

void MatchHooks::RenewShield(CCharaController& chara) {
  if (auto* soldier = chara.GetObject().Get<CCharaSoldier_shield>()) soldier->RenewShield();
}

void MatchHooks::SuperAttack(CCharaController& chara, const AttackInfo& info) {
  chara.SuperAttack(info.pos, TeamOf(chara), info.id, &chara.GetObject(), info._weaponType, info._additionalVal,
                    info._level, info.arrowSpeed);
}

void MatchHooks::LastAttack(CCharaController& chara, const LastAttackInfo& info) { chara.LastAttack(info); }

// Damage is applied on every device, the hit character's own included: that is how its owner
// takes the hit it reported.
void MatchHooks::Damaged(CCharaController& chara, const DamagedInfo& info) {
  // The second comes from the time shown in the message, not this device's clock, so late delivery
  // doesn't shift it: with MatchSeconds() at 180 and 150 shown, the hit is logged at second 30.
  hits_.push_back({.second = CGameManager::MatchSeconds() - info.shownSecond, .attackerId = info.attackerId,
                   .hitId = info.id, .damage = info.damage});
  chara.Damaged(info.damage);
  // Must follow Damaged: the hp read here decides whether the hit is credited as a knockout, and
  // an earlier read would miss the blow that brought it below 1.
  if (CContributionManager* points = CContributionManager::instance())
    points->HitAttack(info.id, chara.m_status && chara.m_status->m_hp < 1, info.attackerId);
}

void MatchHooks::CheerReceived(const OuenInfo& info) {
  if (CContributionManager* points = CContributionManager::instance()) points->ReceiveOuen(info.id, info.isBot);
}

bool MatchHooks::QuickMessagesShown() const {
  const CSendMessage* messages = CSendMessage::instance();
  return messages && messages->IsOpen();
}

void MatchHooks::QuickMessageReceived(int senderId, int messageId) {
  if (CSendMessage* messages = CSendMessage::instance()) messages->ReceiveMsg(senderId, messageId);
}

void MatchHooks::GhostHelped(int ghostId, bool red) {
  if (CContributionManager* points = CContributionManager::instance()) points->UpYureiOwnerPoint(ghostId, red);
}

void MatchHooks::StaminaOut(CCharaController& chara, int ghostId) {
  // A negative id means no ghost was involved; 0 is still looked up. The character runs out of
  // stamina either way, with a null object when no ghost is found.
  YureiManager* ghosts = ghostId >= 0 ? YureiManager::instance() : nullptr;
  CYurei* ghost = ghosts ? ghosts->FindYurei(ghostId) : nullptr;
  chara.StaminaOutAction(ghost ? &ghost->GetObject() : nullptr);
}

void MatchHooks::GhostDive(const YureiAttackInfo& info) {
  YureiManager* ghosts = YureiManager::instance();
  if (!ghosts) return;
  // The start x is read before the fall begins, while the ghost is still where it was shown. An id
  // that isn't found logs no dive, yet the manager still gets the call.
  if (const CYurei* ghost = ghosts->FindYurei(info.id))
    dives_.push_back({.id = info.id, .from = ghost->GetObject().LocalPosition().x, .to = info.posX});
  ghosts->StartYureiFallReal(info.id, info.posX);
}

void MatchHooks::GhostReborn(int id) {
  if (YureiManager* ghosts = YureiManager::instance()) ghosts->StartYurei(id);
}

void MatchHooks::ArrowHold(CCharaController& chara) { chara.m_inputState = CCharaController::HOLD; }

}  // namespace game
