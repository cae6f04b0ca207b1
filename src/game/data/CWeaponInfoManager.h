#pragma once
// The seven weapons: the fixed table (models, icon, texts, shield strength), level prices, and the
// player's own level and model type per weapon, loaded from and saved to the store.
#include <array>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class CCharaController;

class CWeaponInfo {
 public:
  CWeaponInfo() = default;
  CWeaponInfo(int level, int modelType) : m_level(level), m_modelType(modelType) {}
  int m_level = -1;  // 0 is locked for a weapon that is not a default one; up to MAX_LEVEL
  int m_modelType = 0;
};

class CWeaponInfoManager : public engine::Component {
 public:
  enum TYPE_WEAPON : int {
    ARROW_NORMAL = 0,
    ARROW_BIG_BOW = 1,
    ARROW_POWER_BOW = 2,
    ARROW_STEP_BOW = 3,
    SHIELD_NORMAL = 4,
    SHIELD_HIGH_GURD_SHIELD = 5,
    SHIELD_REFLECTION_SHIELD = 6,
    NUM = 7,
  };

  struct WEAPON_FIXED_INFO {
    std::string weaponModelpath;  // held by the character
    std::string arrowModelpath;   // the arrow, or the thrown shield
    std::string weaponName;       // from the text table
    std::string iconImgPath;
    std::string expText;          // from the text table
    int shieldNum = 0;            // a shield's starting hit points; 0 for bows
  };

  static constexpr int MAX_LEVEL = 10;
  // Gold to go from level i to i + 1; entry 0 opens a locked weapon; entry 10 is never affordable.
  const std::array<int, MAX_LEVEL + 1> NEED_LEVEL_UP_GOLD = {1000, 500, 1000, 2000, 3000, 4000,
                                                             5000, 6000, 7000, 8000, INT_MAX};
  static constexpr float kDefaultPowerBowHold = 1.5f;
  static inline float MAX_TIME_POWER_BOW = kDefaultPowerBowHold;  // seconds; master data once the table is built
  static inline const std::vector<TYPE_WEAPON> TYPE_ARROW_LIST = {ARROW_NORMAL, ARROW_BIG_BOW, ARROW_POWER_BOW,
                                                                   ARROW_STEP_BOW};

  // The root's weapon manager (CGameManager::m_lastAttackDataManager); none until the root has
  // fetched it at start, and none again once the root or the manager is gone.
  static CWeaponInfoManager* instance();

  // (Re)builds the fixed table in the current language; a language change builds it again.
  static void Init();
  // Drops the fixed table and the tuning it read: the next read builds it again.
  static void ForgetFixedTable();
  // The fixed row, building the table first when needed; nullptr outside 0 to 6.
  static const WEAPON_FIXED_INFO* GetFixedWeaponInfo(TYPE_WEAPON type);
  // The whole fixed table, always built first (the weapon panel lists it).
  static const std::map<TYPE_WEAPON, WEAPON_FIXED_INFO>& WEAPON_FIXED_INFO_DIC();
  // The held model's and the missile's resource paths, straight from the fixed rows: they need no
  // texts or tuning, so reading them never builds the table (which would then miss the tuning
  // that the start-up loads later). nullptr outside 0 to 6.
  static const char* WeaponModelPathOf(TYPE_WEAPON type);
  static const char* MissileModelPathOf(TYPE_WEAPON type);
  static bool IsArrowType(TYPE_WEAPON type);
  static bool IsDefaultWeaponType(TYPE_WEAPON type);
  // The equipped bow, or the equipped shield (a stored or missing 0 is saved as the normal shield).
  static TYPE_WEAPON GetEquipedWeaponType(bool isShield);
  // The power bow's charge that travels with an attack: whole hundredths of the counted hold time.
  static int GetAdditionalVal(TYPE_WEAPON equipped, float arrowHoldTime);
  // The same for a character's equipped weapon and its current hold; 0 without a status.
  static int GetAdditionalVal(const CCharaController& chara);

  int GetLevelUpNeedGold(int nowLevel) const;
  void LoadLastAttackData();
  // Refused (and logged) before the first load: it would write seven locked levels over the save.
  bool SaveLastAttackData();
  CWeaponInfo* GetMyWeaponInfo(TYPE_WEAPON type);
  // A character's weapon: the player's own entry for the own character (none, logged, while the
  // match has no own character yet), the level its status carries for anyone else.
  const CWeaponInfo* GetEquipWeaponInfo(const CCharaController& chara);
  bool HasLoaded() const { return m_loaded; }

  std::map<TYPE_WEAPON, CWeaponInfo> m_lastAttackDataDic;

 private:
  bool m_loaded = false;
};

}  // namespace game
