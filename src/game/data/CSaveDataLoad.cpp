// The player state's load at launch, the language setting, the write-back of name, rating, gold,
// and the saved avatar.
#include <algorithm>
#include <cstdio>
#include <map>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/avatar/AvatarPartCatalogue.h"
#include "game/avatar/CAvatarChangeHelper.h"
#include "game/data/CSaveData.h"
#include "game/data/CWeaponInfoManager.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

constexpr float kFirstVolumeBgm = 0.3f;
constexpr float kFirstVolumeSe = 0.7f;
const std::vector<int> kFirstBodies = {0, 1, 2};
const std::vector<int> kFirstHeads = {0};
const std::vector<int> kFirstAvatar = {0, 0, -1, -1};  // body 0, head 0, no accessory, no cap
constexpr int kDefaultNameNumbers = 9999;                // "Archer0000" to "Archer9998"
constexpr size_t kAvatarCapSlot = AvatarPartCatalogue::CAP;  // the cap's place in an avatar id list

// A save that had to be recovered is the player's to hear of: the root's start-up takes the notice
// for its popup right after this load, so the load only logs it and leaves it there.
void ReportRecoveredSave() {
  if (const std::optional<std::string> notice = SaveLoad::PeekLoadNotice()) engine::log::Warning(*notice);
}

using Catalogue = AvatarPartCatalogue;

// Owned parts as the catalogue knows them: ids it has not are dropped, and each part is kept at
// most `maxCopies` times (once for bodies, heads and accessories).
std::vector<int> LoadOwnedParts(SAVE_KEY key, Catalogue::PARTS_TYPE kind, int maxCopies) {
  const std::vector<int> stored = SaveLoad::LoadList<int>(key);
  std::vector<int> kept;
  std::map<int, int> copies;
  for (int id : stored)
    if (Catalogue::FindName(kind, id) && ++copies[id] <= maxCopies) kept.push_back(id);
  if (kept.size() != stored.size())
    SaveLoad::WarnRepaired(key, fmt::format("holds {} entries, of which {} are parts one can own", stored.size(), kept.size()));
  return kept;
}

// A volume setting: a stored one in 0..1 (a NaN is the first-start value), else the first-start
// value, which is then stored. A stored 0 is the player's choice and stays.
float LoadVolume(SAVE_KEY key, float firstValue) {
  if (const std::optional<float> stored = SaveLoad::FindFraction(key, firstValue)) return *stored;
  SaveLoad::Save(key, firstValue);
  return firstValue;
}

// The load's first step: every saved value, brought into its range, and the first-start defaults.
void LoadSavedValues() {
  ReportRecoveredSave();
  CSaveData::s_isBan = SaveLoad::Load<bool>(SAVE_KEY::IS_BAN);
  SaveLoad::LoadMasterData();
  CSaveData::s_name = SaveLoad::Load<std::string>(SAVE_KEY::USER_NAME);
  CSaveData::s_rate = SaveLoad::LoadClamped(SAVE_KEY::RATE, 0, CSaveData::kMaxRate);
  CSaveData::s_coin = SaveLoad::LoadClamped(SAVE_KEY::COIN, 0, CSaveData::kMaxCoin);
  CSaveData::s_superBtnPos = SaveLoad::Load<int>(SAVE_KEY::BTN_POS_SUPER);
  CSaveData::s_isEffectOff = SaveLoad::Load<bool>(SAVE_KEY::SETTING_EFFECT_OFF);
  CSaveData::s_haveItemList_body = LoadOwnedParts(SAVE_KEY::HAVE_ITEM_LIST_BODY, Catalogue::BODY, 1);
  CSaveData::s_haveItemList_head = LoadOwnedParts(SAVE_KEY::HAVE_ITEM_LIST_HEAD, Catalogue::HEAD, 1);
  CSaveData::s_haveItemList_accessory = LoadOwnedParts(SAVE_KEY::HAVE_ITEM_LIST_ACCESSORY, Catalogue::ACCESSORY, 1);
  CSaveData::s_haveItemList_cap = LoadOwnedParts(SAVE_KEY::HAVE_ITEM_LIST_CAP, Catalogue::CAP, CSaveData::kMaxCopiesPerCap);
  CSaveData::s_banUserList = SaveLoad::LoadList<int>(SAVE_KEY::BAN_USER_ID_LIST);
  CSaveData::s_myUniqueId = SaveLoad::Load<int>(SAVE_KEY::USER_ID);
  CSaveData::s_battleWithBanPlayer = SaveLoad::Load<bool>(SAVE_KEY::SETTING_MATCH_WITH_BAN_PLAYER);

  if (CSaveData::s_haveItemList_body.empty()) {
    CSaveData::s_haveItemList_body = kFirstBodies;
    SaveLoad::SaveList(SAVE_KEY::HAVE_ITEM_LIST_BODY, kFirstBodies);
  }
  if (CSaveData::s_haveItemList_head.empty()) {
    CSaveData::s_haveItemList_head = kFirstHeads;
    SaveLoad::SaveList(SAVE_KEY::HAVE_ITEM_LIST_HEAD, kFirstHeads);
  }
  CGameManager::s_volume_bgm = LoadVolume(SAVE_KEY::SOUND_VOLUME_BGM, kFirstVolumeBgm);
  CGameManager::s_volume_se = LoadVolume(SAVE_KEY::SOUND_VOLUME_SE, kFirstVolumeSe);
  if (SaveLoad::LoadList<int>(SAVE_KEY::AVATAR).empty()) SaveLoad::SaveList(SAVE_KEY::AVATAR, kFirstAvatar);
  CAudioManager::ChangeBGMVolume();
}

}  // namespace

engine::Routine CSaveData::LoadCol() {
  LoadSavedValues();
  // The weapon levels wait for the root to have fetched its weapon manager.
  while (!CWeaponInfoManager::instance()) co_await engine::NextFrame();
  CWeaponInfoManager::instance()->LoadLastAttackData();
  s_isLoadedSave = true;
}

void CSaveData::Load(bool /*isNetInfo*/) {
  if (!CGameManager::instance) {
    engine::log::Error("CGameManagerがない: セーブデータを読めない");
    return;
  }
  CGameManager::instance->StartRoutine(LoadCol());
}

void CSaveData::LoadLangSetting(engine::Language systemLanguage, bool asked) {
  if (asked && systemLanguage != engine::Language::Other) {
    s_settedLang = systemLanguage == engine::Language::Japanese ? 0 : 1;
    return;
  }
  if (const std::optional<int> stored = SaveLoad::Find<int>(SAVE_KEY::LANGUAGE)) {
    if (*stored == 0 || *stored == 1) {
      s_settedLang = *stored;
      return;
    }
    // A column the text table does not have would blank every text: choose again.
    SaveLoad::WarnRepaired(SAVE_KEY::LANGUAGE, fmt::format("holds {}, not a language of ours: the system's is used", *stored));
  }
  if (systemLanguage == engine::Language::Japanese) s_settedLang = 0;
  if (systemLanguage == engine::Language::English) s_settedLang = 1;
  SaveLoad::Save(SAVE_KEY::LANGUAGE, s_settedLang);
}

std::string CSaveData::MakeDefaultName() {
  char name[16];
  std::snprintf(name, sizeof name, "Archer%04d", CGameManager::LookRandom().Range(0, kDefaultNameNumbers));
  return name;
}

void CSaveData::Save() {
  if (!s_name || s_name->empty()) s_name = MakeDefaultName();
  SaveLoad::Save(SAVE_KEY::USER_NAME, *s_name);
  SaveLoad::Save(SAVE_KEY::RATE, s_rate);
  SaveLoad::Save(SAVE_KEY::COIN, s_coin);
}

void CSaveData::SaveAvatar(const AvatarPartCatalogue::CharaPartsStatus& status) {
  SaveLoad::SaveList(SAVE_KEY::AVATAR, CAvatarChangeHelper::ConvertToIntList(status));
}

void CSaveData::LoadAvatarFromSave(AvatarPartCatalogue::CharaPartsStatus* status, engine::Object& parent,
                                   float defaultRotY, CCharaController* charaCon) {
  CAvatarChangeHelper::LoadAvatarFromList(status, SaveLoad::LoadList<int>(SAVE_KEY::AVATAR), parent, defaultRotY, charaCon);
}

void CSaveData::RemoveCapAvatar(int capId) {
  // A short stored list wears nothing, so the cap slot always exists.
  std::vector<int> avatar = CAvatarChangeHelper::FourIds(SaveLoad::LoadList<int>(SAVE_KEY::AVATAR));
  avatar[kAvatarCapSlot] = -1;
  SaveLoad::SaveList(SAVE_KEY::AVATAR, avatar);
  auto it = std::find(s_haveItemList_cap.begin(), s_haveItemList_cap.end(), capId);
  if (it != s_haveItemList_cap.end()) s_haveItemList_cap.erase(it);
  SaveLoad::SaveList(SAVE_KEY::HAVE_ITEM_LIST_CAP, s_haveItemList_cap);
}

void CSaveData::GiveBackCapAvatar(int capId) {
  s_haveItemList_cap.push_back(capId);
  SaveLoad::SaveList(SAVE_KEY::HAVE_ITEM_LIST_CAP, s_haveItemList_cap);
  std::vector<int> avatar = CAvatarChangeHelper::FourIds(SaveLoad::LoadList<int>(SAVE_KEY::AVATAR));
  avatar[kAvatarCapSlot] = capId;
  SaveLoad::SaveList(SAVE_KEY::AVATAR, avatar);
}

}  // namespace game
