/*
 * Resets and fills a character's status record. SetSoldierTypeAndWeaponTypeFromSave turns the
 * launcher's selection and the saved weapon into a soldier type, weapon and level, and hands the
 * last two to SetWeaponType, which stores the level in both places that hold it.
 */
#include "game/battle/CCharaStatus.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/app/CLauncherScript.h"
#include "game/data/SaveLoad.h"

namespace game {

void CCharaStatus::Reset() {
  m_isDeath = false;
  m_team = 0;
  m_hp = kFullHp;
  // Every soldier gets the archer's speed here; a shield soldier's Init sets 3.0, so a Reset after
  // it would leave 4.0.
  m_speed = DEFAULT_SPEED_ARCHER;
  m_stamina = kFullStamina;
  m_super = 0.0f;
  m_ouenGage = 0.0f;
}

void CCharaStatus::SetWeaponType(CWeaponInfoManager::TYPE_WEAPON type, int level) {
  m_equipWeaponType = type;
  m_weaponLevelAI = level;
  m_weaponTypeForAI = CWeaponInfo(level, 0);
}

void CCharaStatus::SetSoldierTypeAndWeaponTypeFromSave() {
  m_soldierType = CLauncherScript::s_selectingType == SHIELD ? SHIELD : ARCHER;
  // A shield soldier who never chose gets the normal shield, and the choice is saved.
  const CWeaponInfoManager::TYPE_WEAPON weapon = CWeaponInfoManager::GetEquipedWeaponType(m_soldierType == SHIELD);
  // Stays 0 when the manager has no entry for the weapon or does not exist yet.
  int level = 0;
  if (CWeaponInfoManager* manager = CWeaponInfoManager::instance()) {
    if (const CWeaponInfo* mine = manager->GetMyWeaponInfo(weapon)) level = mine->m_level;
  } else {
    engine::log::Warning("weapon levels are not loaded yet; the equipped weapon counts as level 0");
  }
  SetWeaponType(weapon, level);
}

void CCharaStatus::SetCap(engine::Object* capObj, int capId) {
  SetSettedCapObj(capObj);
  m_settedCapId = capId;
}

void CCharaStatus::SetSettedCapObj(engine::Object* capObj) {
  m_settedCapObj = capObj;
}

}  // namespace game
