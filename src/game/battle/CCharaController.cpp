/*
 * Ties a character object to its animator, status and soldier behaviour, hands attacks to that
 * behaviour, and turns and animates the model. Init looks the parts up and most other methods go
 * through the handles it leaves, testing them first. The fixed step runs the owner half, then the
 * replica half, and stores the position last.
 */
#include "game/battle/CCharaController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/app/CGameManager.h"
#include "game/app/layers/CTutorialLayer.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CCharaBase.h"
#include "game/battle/CCharaSoldier_archer.h"
#include "game/battle/CPlayerNameObjController.h"
#include "game/battle/CharaAnimStates.h"
#include "game/battle/Tuning.h"
#include "rooms/replica/NetView.h"

namespace game {
namespace {

constexpr float kYawRight = 90.0f, kYawLeft = 270.0f, kYawTeam0 = -90.0f;
constexpr float kNearLimit = 0.7f;
constexpr float kOwnModelSide = 0.8f;
constexpr float kTiredSeconds = 3.0f;

// A scene's plain pose controller has none of the match's motions: leave such an animator be.
bool PlaysMatchMotions(const engine::Animator* animator) {
  // The first of the match's bools stands for the whole set: a controller that has it is taken to
  // have the others.
  return animator && animator->Controller() && animator->Controller()->FindParameter(chara_anim::kBools[0]) >= 0;
}

// The behaviour of the character's kind. A shield character also carries the archer's launch,
// for what its shield throws back, so the archer acts only for an archer.
CCharaBase* SoldierOfKind(const engine::Object& o, CCharaStatus::CHARA_TYPE kind) {
  if (kind == CCharaStatus::CHARA_ARCHER) return o.Get<CCharaSoldier_archer>();
  // The first behaviour that is not the archer's wins, in component order; with none the result is
  // null, which the callers test.
  for (size_t i = 0; i < o.ComponentCount(); ++i)
    if (auto* soldier = dynamic_cast<CCharaBase*>(&o.ComponentAt(i)); soldier && !dynamic_cast<CCharaSoldier_archer*>(soldier))
      return soldier;
  return nullptr;
}

}  // namespace

void CCharaController::Init() {
  engine::Object& o = GetObject();
  animator = o.GetInChildren<engine::Animator>(true);
  // A new model comes with the plain pose states of the wardrobe.
  if (engine::Animator* a = animator.TryGet(); a && m_matchMotions && !PlaysMatchMotions(a)) {
    // The controller has to be in place before StartAnim, which sets nothing on an animator
    // without the match's bools.
    a->SetController(chara_anim::Controller());
    StartAnim("IDLE");
  }
  m_status = o.Get<CCharaStatus>();
  m_oldPos = o.LocalPosition();
  // In a room the character is this device's when its network object is: another player's copy
  // is not, nor a bot on a device that is not the master.
  if (const auto* view = o.Get<rooms::replica::NetView>()) m_isMine = view->IsMine();
  // Needs the status found above, since the kind is read from it; without a status the character
  // counts as an archer.
  m_charaCmp = SoldierOfKind(o, m_status ? m_status->m_charaType : CCharaStatus::CHARA_ARCHER);
  HideOwnMarks();
}

void CCharaController::UseMatchMotions() {
  // Set before Init, which reads the flag to decide whether to replace the animator's controller.
  m_matchMotions = true;
  Init();
}

void CCharaController::SetStaminaRate() {
  if (!m_status) return;
  // The weapon is read at the time of the call, so a later change of weapon needs another call.
  if (m_status->m_equipWeaponType == CWeaponInfoManager::ARROW_STEP_BOW) {
    RATE_STAMINA = tuning::Scaled(MASTER_DATA_KEY::S2_RATE_STAMINA_STEP, tuning::kHundredths);
    TIME_TIRED = tuning::Scaled(MASTER_DATA_KEY::S2_TIME_TIRED_STEP, tuning::kHundredths);
  } else {
    RATE_STAMINA = tuning::Scaled(MASTER_DATA_KEY::S2_RATE_STAMINA, tuning::kHundredths);
    TIME_TIRED = kTiredSeconds;
  }
}

void CCharaController::SetPlayerName(std::string_view name) {
  // Kept even when there is no name plate to show it.
  m_ownerName = name;
  if (CPlayerNameObjController* plate = m_playerNameController.TryGet()) plate->SetText(name);
}

bool CCharaController::IsTutorial() const { return CGameManager::instance && CGameManager::instance->m_isTutorial; }

bool CCharaController::IsMyCharaNotAI() const {
  // Tested first, so that a bot is refused in the tutorial and on the device that owns it.
  if (m_isAI) return false;
  return IsTutorial() || m_isMine;
}

bool CCharaController::IsMostEnd() const {
  const CGameManager* gm = CGameManager::instance;
  if (!gm || !m_status) return false;
  const float x = GetObject().LocalPosition().x;
  // Team 1's half runs from area position 0 up to 1, team 0's from 2 up to 3. With limits of 1 and
  // 8, say, the answer is true up to 1.7 and from 7.3 on.
  if (m_status->m_team == 1) return x >= gm->GetAreaPos(1) - kNearLimit || x <= gm->GetAreaPos(0) + kNearLimit;
  if (m_status->m_team == 0) return x <= gm->GetAreaPos(2) + kNearLimit || x >= gm->GetAreaPos(3) - kNearLimit;
  return false;
}

void CCharaController::OnFixedStep() {
  const CGameManager* gm = CGameManager::instance;
  if (!gm || !gm->IsGamePlaying() || !IsAlive()) return;
  if (IsTutorial() || m_isMine) UpdateMyChara();
  // A tired character skips the replica half and leaves m_oldPos as it was. The test follows the
  // owner half, so tiredness that starts there counts in the same step.
  if (m_staminaOut) return;
  if (!IsTutorial()) UpdateAllChara();
  m_oldPos = GetObject().LocalPosition();
}

// ---- actions

void CCharaController::Attack(int speedX10, float posX, int team, bool isHoldShot, int ownerId,
                              CWeaponInfoManager::TYPE_WEAPON weaponType, int additionalVal, int level, bool isRightAttack) {
  // The hold ends before the soldier acts, and also when no behaviour is found.
  StopHold();
  if (CCharaBase* soldier = Soldier())
    soldier->Attack(speedX10, posX, team, isHoldShot, ownerId, weaponType, additionalVal, level, isRightAttack);
}

void CCharaController::SuperAttack(float posX, int team, int ownerId, engine::Object* effectParent,
                                   CWeaponInfoManager::TYPE_WEAPON weaponType, int additionalVal, int level, int speedX10) {
  StopHold();
  if (CCharaBase* soldier = Soldier())
    soldier->StartSuperAttackStart(posX, team, ownerId, weaponType, additionalVal, level, speedX10);
  if (effectParent) EffectManager::PlayEffectNew(effectParent, EffectManager::PARTICLE::USE_SPECIAL_POWER, {.isSetChild = true});
  if (IsTutorial()) CTutorialLayer::RaiseActionState(4);
}

void CCharaController::LastAttack(const LastAttackInfo& info) {
  if (CCharaBase* soldier = Soldier()) soldier->StartLastAttackStart(info);
}

// ---- facing

bool CCharaController::HasMatchMotions() const { return PlaysMatchMotions(animator.TryGet()); }

void CCharaController::HideStaminaObjSet() {
  // Hides the slider's parent, the object TurnTo turns, so whatever else hangs below it disappears
  // too.
  if (engine::Object* slider = m_staminaSlider.TryGet(); slider && slider->Parent()) slider->Parent()->SetActive(false);
}

void CCharaController::HideOwnMarks() {
  for (const auto& mark : {m_myCharaMark, m_myCharaGuideLine})
    if (engine::Object* o = mark.TryGet()) o->SetActive(false);
}

void CCharaController::TurnTo(bool right) {
  engine::Object& o = GetObject();
  glm::vec3 euler = o.LocalEuler();
  // The star and the gauge get the opposite yaw below: facing left, 270 and -270 add up to 0.
  // Changing one of these angles means changing its counterpart.
  euler.y = right ? kYawRight : kYawLeft;
  o.SetLocalEuler(euler);
  if (CPlayerNameObjController* plate = m_playerNameController.TryGet()) plate->Rotate(right);
  // The star and the gauge sit in the turned object: undo the turn so that they read upright.
  if (engine::Object* star = m_starObj.TryGet()) star->SetLocalEuler({0, right ? -kYawRight : -kYawLeft, 0});
  // Bots and other players' copies stop here; the gauge is turned for the own character alone.
  if (!IsMyCharaNotAI()) return;
  if (engine::Object* slider = m_staminaSlider.TryGet(); slider && slider->Parent()) {
    engine::Object& gauge = *slider->Parent();
    gauge.SetLocalEuler({0, right ? -kYawRight : -kYawLeft, 0});
  }
}

void CCharaController::TurnForEnemy() {
  const bool right = m_status && m_status->m_team == 1;
  // Both facing flags are set alike and the present position becomes the old one at the end, so
  // comparing either pair shows no change after the turn. Without a status the character turns
  // left.
  m_isRight = m_isRight_old = right;
  TurnTo(right);
  if (!right) {
    // Team 0 faces -90, the same facing as 270.
    glm::vec3 euler = GetObject().LocalEuler();
    euler.y = kYawTeam0;
    GetObject().SetLocalEuler(euler);
  }
  m_oldPos = GetObject().LocalPosition();
}

void CCharaController::SetCanAttackTimeTrue() {
  m_canAttack_time = true;
  // The sound tells the player that a held step bow can shoot again; other bows, bots and copies
  // stay silent.
  if (IsMyCharaNotAI() && m_isHoldShot && m_status && m_status->m_equipWeaponType == CWeaponInfoManager::ARROW_STEP_BOW)
    battle_fx::PlaySE(battle_fx::SE::PIN, 0.7f);
}

void CCharaController::SetMyCharaZPos() {
  if (!IsMyCharaNotAI() || IsTutorial()) return;
  // The character is yawed by 90 or 270, so the model's local x runs along the parent's depth
  // axis. Swapping the sign with the facing keeps the model on the same side of its lane whichever
  // way it looks.
  if (engine::Object* model = m_inModel.TryGet()) model->SetLocalPosition({m_isRight ? kOwnModelSide : -kOwnModelSide, 0, 0});
}

// ---- animation

void CCharaController::StartAnim(std::string_view name) {
  // A tired character keeps its pose: requests for a named motion are dropped until the flag
  // clears. ForceAnimStart has no such test and still gets through.
  if (m_staminaOut) return;
  // Clearing every bool first leaves the requested one as the only one set.
  StopAllAnim();
  if (engine::Animator* a = animator.TryGet(); PlaysMatchMotions(a)) a->SetBool(name, true);
  // A replayed attack ends a replayed hold.
  if ((!m_isMine || IsTutorial()) && name == "ATTACK") m_inputState = NONE;
}

void CCharaController::StopAllAnim() {
  engine::Animator* a = animator.TryGet();
  if (!PlaysMatchMotions(a)) return;
  for (const char* b : chara_anim::kBools) a->SetBool(b, false);
}

void CCharaController::ForceAnimStart(ANIM_STATE state, float seconds) {
  if (!animator) animator = GetObject().GetInChildren<engine::Animator>(true);
  StopAllAnim();
  // Fades straight to the state instead of setting a bool. The enum value is the index into
  // kStates, so the order of ANIM_STATE and of that table must stay the same.
  if (engine::Animator* a = animator.TryGet(); PlaysMatchMotions(a)) a->CrossFade(chara_anim::kStates[state], seconds);
}

void CCharaController::ChangeCollider(int idx) {
  engine::Object* sets[] = {m_colliderParentUp.TryGet(), m_colliderParentCenter.TryGet(), m_colliderParentDown.TryGet()};
  // All three sets are checked before one is switched, so a missing set never leaves the body half
  // changed.
  for (engine::Object* s : sets)
    if (!s) return;
  // Exactly one set stays on for an index from 0 to 2; another index would switch all three off.
  for (int i = 0; i < 3; ++i) sets[i]->SetActive(i == idx);
}

}  // namespace game
