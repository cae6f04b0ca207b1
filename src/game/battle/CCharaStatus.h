#pragma once
// The status record every character object of a match carries: hit points, team, speed, soldier
// type, the equipped weapon with its level, stamina, the super and cheer gauges, and the worn
// cap. The controller and the soldier behaviours read and change it every step; the match set-up
// fills it from the exchanged records; the title screen and the tutorial fill the own one from
// the save.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/data/CWeaponInfoManager.h"

namespace game {

class CCharaStatus : public engine::Component {
 public:
  enum TYPE_SOLDIER : int { ARCHER = 0, SHIELD = 1 };        // sent in the status record
  enum CHARA_TYPE : int { CHARA_ARCHER = 0, SHIELDER = 1 };  // the kind of character object

  static constexpr float DEFAULT_SPEED_ARCHER = 4.0f;
  static constexpr int kFullHp = 100;
  static constexpr float kFullStamina = 100.0f;
  static constexpr float kFullSuper = 100.0f;

  // Hit points, team, speed, stamina and the gauges back to a fresh match; the soldier type, the
  // weapon, the cap and the set-up flag stay.
  void Reset();
  void SetWeaponType(CWeaponInfoManager::TYPE_WEAPON type, int level);
  // The soldier the title screen chose, with the weapon saved for it and that weapon's level.
  void SetSoldierTypeAndWeaponTypeFromSave();
  void SetCap(engine::Object* capObj, int capId);

  int GetHp() const { return m_hp; }
  void SetHp(int hp) { m_hp = hp; }
  std::uint8_t GetTeam() const { return m_team; }
  void SetTeam(std::uint8_t team) { m_team = team; }
  float GetSpeed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  TYPE_SOLDIER GetSoldierType() const { return m_soldierType; }
  void SetSoldierType(TYPE_SOLDIER type) { m_soldierType = type; }
  const CWeaponInfo& GetWeaponTypeForAI() const { return m_weaponTypeForAI; }
  void SetWeaponTypeForAI(const CWeaponInfo& info) { m_weaponTypeForAI = info; }
  bool GetIsSettedUp() const { return m_isSettedUp; }
  void SetIsSettedUp(bool settedUp) { m_isSettedUp = settedUp; }
  int GetStreakWinsNum() const { return m_streakWinsNum; }
  void SetStreakWinsNum(int wins) { m_streakWinsNum = wins; }
  CWeaponInfoManager::TYPE_WEAPON GetEquipWeaponType() const { return m_equipWeaponType; }
  void SetEquipWeaponType(CWeaponInfoManager::TYPE_WEAPON type) { m_equipWeaponType = type; }
  engine::Object* GetSettedCapObj() const { return m_settedCapObj.TryGet(); }
  void SetSettedCapObj(engine::Object* capObj);
  int GetSettedCapId() const { return m_settedCapId; }
  void SetSettedCapId(int capId) { m_settedCapId = capId; }

  CHARA_TYPE m_charaType = CHARA_ARCHER;  // set by the character's template and only read
  bool m_isDeath = false;
  int m_hp = 0;              // never below 0
  std::uint8_t m_team = 0;   // 0 holds the right half (x > 0), 1 the left half
  float m_speed = 0.0f;      // running speed, units a second
  TYPE_SOLDIER m_soldierType = ARCHER;
  CWeaponInfo m_weaponTypeForAI;  // the equipped weapon's level, for every character but the own
  bool m_isSettedUp = false;
  int m_streakWinsNum = 0;
  float m_stamina = 0.0f;  // 0..100; running and rolling spend it
  float m_super = 0.0f;    // 0..100
  float m_ouenGage = 0.0f;
  CWeaponInfoManager::TYPE_WEAPON m_equipWeaponType = CWeaponInfoManager::ARROW_NORMAL;
  int m_weaponLevelAI = 0;
  engine::Ref<engine::Object> m_settedCapObj;  // the worn cap's model, which the match can knock off
  int m_settedCapId = -1;
};

}  // namespace game
