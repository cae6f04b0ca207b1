// The avatar screen's soldier: the switch between archer and shield soldier, the weapon in the
// preview's hands and its pose.
#include "engine/animation/Animator.h"
#include "game/app/CLauncherScript.h"
#include "game/app/GameUtilitySpeech.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CShield.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

bool ShieldChosen() { return CLauncherScript::s_selectingType == CCharaStatus::SHIELD; }

// The title opens the shield soldier once the rating has reached its rank; the screen lets the
// player switch from that rating on, before the title has seen it.
bool ShieldOpen() {
  return SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::OPEN_SHIELD) || CSaveData::s_rate >= CRatingUtility::NEED_RATE[1];
}

}  // namespace

void CAvatarChangeLayer::ShowWeaponImage() {
  const size_t shown = ShieldChosen() ? 1 : 0;
  for (size_t i = 0; i < m_view.m_weaponImg.size(); ++i)
    if (engine::Object* image = m_view.m_weaponImg[i].TryGet()) image->SetActive(i == shown);
}

void CAvatarChangeLayer::ReloadWeaponModel() {
  CCharaController* controller = Preview();
  m_shieldHold = {};
  if (!ShieldChosen()) {
    engine::Object* bow = m_avatarChangeHelper.LoadWeaponArrow();
    if (controller && bow) controller->m_weaponModel = bow;
  } else if (engine::Object* shield = m_avatarChangeHelper.LoadWeaponShield()) {
    shield->SetLocalScale(glm::vec3(kShieldScale));
    if (controller) controller->m_weaponModel = shield;
    // The plate that blocks is what a shield soldier raises (leant so that its face shows) and
    // lowers; a model without one moves whole.
    const CShield* blocking = shield->GetInChildren<CShield>(true);
    engine::Object& plate = blocking ? blocking->GetObject() : *shield;
    const glm::vec3 held = plate.LocalEuler();
    m_shieldHold = {plate, plate.LocalPosition(), held + glm::vec3(0.0f, 0.0f, blocking ? blocking->m_raisedLean : 0.0f),
                    held + (blocking ? blocking->m_restTurn : glm::vec3(0.0f))};
  }
  m_isPose = true;
  OnClick_animPose(0);
}

void CAvatarChangeLayer::OnClick_animPose(int) {
  CCharaController* controller = Preview();
  if (!controller) return;
  m_isPose = !m_isPose;
  if (!ShieldChosen()) {
    // The pose's flag and the standing motion's are one-at-a-time motion flags: each start
    // clears the other, so the pose's flag follows m_isPose.
    controller->StartAnim(m_isPose ? kArcherPoseFlag : "IDLE");
    return;
  }
  controller->ForceAnimStart(m_isPose ? CCharaController::SHIELD : CCharaController::IDLE, kPoseFade);
  if (engine::Object* plate = m_shieldHold.plate.TryGet()) {
    plate->SetLocalPosition(m_shieldHold.position);
    plate->SetLocalEuler(m_isPose ? m_shieldHold.raisedEuler : m_shieldHold.restEuler);
  }
}

void CAvatarChangeLayer::Oclick_changeWeapon() {
  m_isPose = true;
  OnClick_animPose(0);
  if (!ShieldChosen() && !ShieldOpen()) {
    engine::Object* bow = m_view.m_weaponImg[0].TryGet();
    engine::Ref<engine::Object> over;
    if (bow && bow->Parent()) over = bow->Parent();
    GameUtility::ShowTextPopup(CSaveData::s_textTable.GetTextData(kShieldLockedRow), glm::vec3(0.0f), kShieldLockedAt, over,
                               kShieldLockedScale);
    return;
  }
  CLauncherScript::s_selectingType = ShieldChosen() ? CCharaStatus::ARCHER : CCharaStatus::SHIELD;
  // The preview's own record follows the choice, as a match's character would take it.
  if (CCharaController* controller = Preview())
    if (CCharaStatus* status = controller->m_status.TryGet()) status->SetSoldierTypeAndWeaponTypeFromSave();
  ShowWeaponImage();
  ReloadWeaponModel();
}

}  // namespace game
