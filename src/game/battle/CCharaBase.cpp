/*
 * Links a soldier behaviour to the controller on the same object and gives super attacks their
 * common start. Controller() tests nothing, so it needs that link; the super start copes without
 * controller or status.
 */
#include "game/battle/CCharaBase.h"

#include "engine/scene/Object.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CCharaController.h"

namespace game {

void CCharaBase::Init() { m_charaCon = GetObject().Get<CCharaController>(); }

CCharaController& CCharaBase::Controller() const { return *m_charaCon; }

void CCharaBase::StartSuperAttackStart(float, int, int, CWeaponInfoManager::TYPE_WEAPON weaponType, int, int, int) {
  battle_fx::PlaySE(weaponType == CWeaponInfoManager::ARROW_POWER_BOW ? battle_fx::SE::IKAZUTI : battle_fx::SE::SPECIAL, 0.5f);
  if (CCharaController* chara = m_charaCon.TryGet(); chara && chara->m_status) chara->m_status->m_super = 0.0f;
}

}  // namespace game
