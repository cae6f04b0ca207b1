/*
 * Joins a constant table of weapon models, icons and text numbers with the texts and master data
 * that complete it, and keeps the player's saved weapon levels. The completed table is shared by
 * all callers, built on first use and kept until it is forgotten; the levels live in the instance
 * held by the game's root. LoadLastAttackData has to run before SaveLastAttackData, which
 * otherwise refuses, so unread levels cannot overwrite the save. The own player's weapon is looked
 * up in those levels, another character's in its own status.
 */
#include "game/data/CWeaponInfoManager.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

using Type = CWeaponInfoManager::TYPE_WEAPON;
using FixedTable = std::map<Type, CWeaponInfoManager::WEAPON_FIXED_INFO>;

constexpr float kHundredths = 100.0f;

// Empty means not built yet, which is what makes WEAPON_FIXED_INFO_DIC run Init.
std::optional<FixedTable>& Table() {
  static std::optional<FixedTable> table;
  return table;
}

struct FixedRow {
  Type type;
  const char* model;
  const char* missile;
  int nameText;
  const char* icon;
  int explainText;
  // None for a bow, which Init turns into 0 shield points.
  std::optional<MASTER_DATA_KEY> shieldHp;
};

const FixedRow kFixedRows[] = {
    {Type::ARROW_NORMAL, "Prefab/Weapon/Longbow 01 Black", "Prefab/Weapon/Arrow_normal", 210, "Texture/WeaponSprite/arrow (1)", 217, std::nullopt},
    {Type::ARROW_BIG_BOW, "Prefab/Weapon/Bow_big", "Prefab/Weapon/Arrow_big", 211, "Texture/WeaponSprite/arrow (2)", 218, std::nullopt},
    {Type::ARROW_POWER_BOW, "Prefab/Weapon/Bow_power", "Prefab/Weapon/Arrow_power", 212, "Texture/WeaponSprite/arrow (3)", 219, std::nullopt},
    {Type::ARROW_STEP_BOW, "Prefab/Weapon/Bow_wind", "Prefab/Weapon/Arrow_step", 213, "Texture/WeaponSprite/arrow (4)", 220, std::nullopt},
    {Type::SHIELD_NORMAL, "Prefab/Weapon/Shield_02", "Prefab/Weapon/Shield_Weapon", 214, "Texture/WeaponSprite/shield (1)", 221, MASTER_DATA_KEY::ShieldHP},
    {Type::SHIELD_HIGH_GURD_SHIELD, "Prefab/Weapon/Shield_High", "Prefab/Weapon/Shield_Weapon", 215, "Texture/WeaponSprite/shield (2)", 222, MASTER_DATA_KEY::S2_SHIELD_HP_HIGH_GURD},
    {Type::SHIELD_REFLECTION_SHIELD, "Prefab/Weapon/Shield_Reflec", "Prefab/Weapon/Shield_Weapon", 216, "Texture/WeaponSprite/shield (3)", 223, MASTER_DATA_KEY::S2_SHIELD_HP_REFLEC},
};

// Needs neither texts nor master data, so the model paths can be asked for before Init. It also
// tells whether a number cast from the save is a known type: null when no row has it.
const FixedRow* RowOf(Type type) {
  for (const FixedRow& row : kFixedRows)
    if (row.type == type) return &row;
  return nullptr;
}

// Only the upper end is tested, so index must not be negative.
int EntryOr(const std::vector<int>& list, int index, int fallback) {
  return index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : fallback;
}

}  // namespace

const char* CWeaponInfoManager::WeaponModelPathOf(TYPE_WEAPON type) {
  const FixedRow* row = RowOf(type);
  return row ? row->model : nullptr;
}

const char* CWeaponInfoManager::MissileModelPathOf(TYPE_WEAPON type) {
  const FixedRow* row = RowOf(type);
  return row ? row->missile : nullptr;
}

// Null until the root exists and holds its manager; CSaveData::LoadCol polls this every frame
// before it loads the levels.
CWeaponInfoManager* CWeaponInfoManager::instance() {
  return CGameManager::instance ? CGameManager::instance->m_lastAttackDataManager.TryGet() : nullptr;
}

// Texts and shield points are looked up once, here: a later change in the text table or master
// data needs ForgetFixedTable and a new build.
void CWeaponInfoManager::Init() {
  FixedTable table;
  for (const FixedRow& row : kFixedRows) {
    table[row.type] = WEAPON_FIXED_INFO{row.model,
                                        row.missile,
                                        CSaveData::s_textTable.GetTextData(row.nameText),
                                        row.icon,
                                        CSaveData::s_textTable.GetTextData(row.explainText),
                                        row.shieldHp ? CSaveData::GetMasterData(*row.shieldHp) : 0};
  }
  Table() = std::move(table);
  // The master value is in hundredths: 150 gives a limit of 1.5.
  MAX_TIME_POWER_BOW = static_cast<float>(CSaveData::GetMasterData(MASTER_DATA_KEY::S2_TIME_MAX_TAME)) / kHundredths;
}

// Ends every pointer GetFixedWeaponInfo gave out. The default hold limit applies until the next
// table lookup runs Init again.
void CWeaponInfoManager::ForgetFixedTable() {
  Table().reset();
  MAX_TIME_POWER_BOW = kDefaultPowerBowHold;
}

const FixedTable& CWeaponInfoManager::WEAPON_FIXED_INFO_DIC() {
  if (!Table()) Init();
  return *Table();
}

const CWeaponInfoManager::WEAPON_FIXED_INFO* CWeaponInfoManager::GetFixedWeaponInfo(TYPE_WEAPON type) {
  const FixedTable& table = WEAPON_FIXED_INFO_DIC();
  auto it = table.find(type);
  return it == table.end() ? nullptr : &it->second;
}

bool CWeaponInfoManager::IsArrowType(TYPE_WEAPON type) {
  return std::find(TYPE_ARROW_LIST.begin(), TYPE_ARROW_LIST.end(), type) != TYPE_ARROW_LIST.end();
}

bool CWeaponInfoManager::IsDefaultWeaponType(TYPE_WEAPON type) { return type == ARROW_NORMAL || type == SHIELD_NORMAL; }

CWeaponInfoManager::TYPE_WEAPON CWeaponInfoManager::GetEquipedWeaponType(bool isShield) {
  if (!isShield) {
    const int bow = SaveLoad::Load<int>(SAVE_KEY::WEAPON_EQUIP_ARROW);
    if (IsArrowType(static_cast<TYPE_WEAPON>(bow))) return static_cast<TYPE_WEAPON>(bow);
    SaveLoad::WarnRepaired(SAVE_KEY::WEAPON_EQUIP_ARROW, fmt::format("holds {}, not a bow: the normal bow is used", bow));
    return ARROW_NORMAL;
  }
  const int shield = SaveLoad::Load<int>(SAVE_KEY::WEAPON_EQUIP_SHIELD);
  // A shield is whatever has a row and is not in TYPE_ARROW_LIST, so a new bow has to be added to
  // that list or it would pass as a shield.
  if (RowOf(static_cast<TYPE_WEAPON>(shield)) && !IsArrowType(static_cast<TYPE_WEAPON>(shield)))
    return static_cast<TYPE_WEAPON>(shield);
  // A stored or missing 0 is the normal shield by design; anything else that is no shield is
  // repaired the same way, and said.
  if (shield != 0)
    SaveLoad::WarnRepaired(SAVE_KEY::WEAPON_EQUIP_SHIELD, fmt::format("holds {}, not a shield: the normal shield is used", shield));
  // Written back, so the next call reads a shield and does not warn again.
  SaveLoad::Save(SAVE_KEY::WEAPON_EQUIP_SHIELD, static_cast<int>(SHIELD_NORMAL));
  return SHIELD_NORMAL;
}

int CWeaponInfoManager::GetAdditionalVal(TYPE_WEAPON equipped, float arrowHoldTime) {
  if (equipped != ARROW_POWER_BOW) return 0;
  // With a limit of 1.5, a hold of 0.5 gives 50 and a hold of 2.0 gives 150. The limit comes from
  // master data only once Init has run.
  return static_cast<int>(std::min(MAX_TIME_POWER_BOW, arrowHoldTime) * kHundredths);
}

int CWeaponInfoManager::GetAdditionalVal(const CCharaController& chara) {
  const CCharaStatus* status = chara.m_status.TryGet();
  return status ? GetAdditionalVal(status->m_equipWeaponType, chara.m_arrowHoldTime) : 0;
}

// A level outside the range is priced as the nearest valid one, so NEED_LEVEL_UP_GOLD needs
// MAX_LEVEL + 1 entries.
int CWeaponInfoManager::GetLevelUpNeedGold(int nowLevel) const {
  const int clamped = std::clamp(nowLevel, 0, MAX_LEVEL);
  return NEED_LEVEL_UP_GOLD[static_cast<size_t>(clamped)];
}

// The place in each saved list is the type's number. Types past the end of a short or missing list
// get level 0 and model 0, so afterwards every type below NUM has an entry.
void CWeaponInfoManager::LoadLastAttackData() {
  m_lastAttackDataDic.clear();
  const std::vector<int> levels = SaveLoad::LoadList<int>(SAVE_KEY::WEAPON_LEVEL_LIST);
  const std::vector<int> models = SaveLoad::LoadList<int>(SAVE_KEY::WEAPON_MODEL_LIST);
  for (int t = 0; t < NUM; ++t) {
    const int stored = EntryOr(levels, t, 0);
    const int level = std::clamp(stored, 0, MAX_LEVEL);
    if (level != stored)
      SaveLoad::WarnRepaired(SAVE_KEY::WEAPON_LEVEL_LIST, fmt::format("gives weapon {} level {}, outside 0 to {}: read as {}", t, stored, MAX_LEVEL, level));
    m_lastAttackDataDic[static_cast<TYPE_WEAPON>(t)] = CWeaponInfo(level, EntryOr(models, t, 0));
  }
  // Set even when nothing was stored, so a new player can save.
  m_loaded = true;
}

bool CWeaponInfoManager::SaveLastAttackData() {
  if (!m_loaded) {
    engine::log::Error("武器レベルを読み込む前に保存しようとした");
    return false;
  }
  std::vector<int> levels, models;
  for (int t = 0; t < NUM; ++t) {
    auto it = m_lastAttackDataDic.find(static_cast<TYPE_WEAPON>(t));
    // A type without an entry still takes its place, or later types would shift; the next load
    // reads the -1 as level 0.
    levels.push_back(it == m_lastAttackDataDic.end() ? -1 : it->second.m_level);
    models.push_back(it == m_lastAttackDataDic.end() ? 0 : it->second.m_modelType);
  }
  SaveLoad::SaveList(SAVE_KEY::WEAPON_LEVEL_LIST, levels);
  SaveLoad::SaveList(SAVE_KEY::WEAPON_MODEL_LIST, models);
  return true;
}

// The pointer leads into the level map and ends when LoadLastAttackData clears it.
CWeaponInfo* CWeaponInfoManager::GetMyWeaponInfo(TYPE_WEAPON type) {
  auto it = m_lastAttackDataDic.find(type);
  return it == m_lastAttackDataDic.end() ? nullptr : &it->second;
}

const CWeaponInfo* CWeaponInfoManager::GetEquipWeaponInfo(const CCharaController& chara) {
  const CCharaStatus* status = chara.m_status.TryGet();
  if (!status) {
    engine::log::Error("a character without a status has no weapon");
    return nullptr;
  }
  if (!chara.IsOwnPlayer()) return &status->m_weaponTypeForAI;
  const CGameManager* root = CGameManager::instance;
  if (!root || !root->m_myCharaInfo) {
    engine::log::Error("まだm_myCharaInfoセットしていない");
    return nullptr;
  }
  return GetMyWeaponInfo(status->m_equipWeaponType);
}

}  // namespace game
