#include "game/data/SaveLoad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "game/data/CSaveData.h"
#include "game/data/MasterData.h"

namespace game {
namespace {

engine::SaveStore* g_store = nullptr;

// The game's ints go to the store as they are: both are 32 bits on every target.
static_assert(std::is_same_v<int, int32_t>);

// Keys whose tag is not "KEY_" + the member's name.
struct KeyName {
  SAVE_KEY key;
  const char* member;
  const char* tag;  // nullptr: "KEY_" + member
};

constexpr KeyName kKeyNames[] = {
    {SAVE_KEY::USER_NAME, "USER_NAME", nullptr},
    {SAVE_KEY::COIN, "COIN", "KEYCOIN"},
    {SAVE_KEY::RATE, "RATE", nullptr},
    {SAVE_KEY::AVATAR, "AVATAR", nullptr},
    {SAVE_KEY::HAVE_ITEM_LIST_BODY, "HAVE_ITEM_LIST_BODY", nullptr},
    {SAVE_KEY::HAVE_ITEM_LIST_HEAD, "HAVE_ITEM_LIST_HEAD", nullptr},
    {SAVE_KEY::HAVE_ITEM_LIST_ACCESSORY, "HAVE_ITEM_LIST_ACCESSORY", nullptr},
    {SAVE_KEY::HAVE_ITEM_LIST_CAP, "HAVE_ITEM_LIST_CAP", nullptr},
    {SAVE_KEY::SOUND_VOLUME_BGM, "SOUND_VOLUME_BGM", "KEY_SOUND_VOLUME"},
    {SAVE_KEY::FIRST_FLAGS_LIST, "FIRST_FLAGS_LIST", "KEY_FIRST_FLAGS_LIST2"},
    {SAVE_KEY::OBJ_ID_USER_DATA, "OBJ_ID_USER_DATA", nullptr},
    {SAVE_KEY::MASTER_DATA_INT_LIST, "MASTER_DATA_INT_LIST", nullptr},
    {SAVE_KEY::IS_BAN, "IS_BAN", nullptr},
    {SAVE_KEY::PLAY_AREA_SIZE_FLOAT, "PLAY_AREA_SIZE_FLOAT", nullptr},
    {SAVE_KEY::LAST_MASTER_DATA_GET_DAY, "LAST_MASTER_DATA_GET_DAY", nullptr},
    {SAVE_KEY::LANGUAGE, "LANGUAGE", nullptr},
    {SAVE_KEY::BTN_POS_SUPER, "BTN_POS_SUPER", nullptr},
    {SAVE_KEY::NUM_PLAY_GAME, "NUM_PLAY_GAME", "KEY_NUM_PLAY_GAME2"},
    {SAVE_KEY::NUM_PLAY_GAME_ONCE, "NUM_PLAY_GAME_ONCE", "KEY_NUM_PLAY_GAME_ONCE2"},
    {SAVE_KEY::REQUEST_REVIEW, "REQUEST_REVIEW", nullptr},
    {SAVE_KEY::SOUND_VOLUME_SE, "SOUND_VOLUME_SE", nullptr},
    {SAVE_KEY::IS_DONE_LOT_LUCKY_CM, "IS_DONE_LOT_LUCKY_CM", nullptr},
    {SAVE_KEY::IS_AGREE_PRIVACY, "IS_AGREE_PRIVACY", nullptr},
    {SAVE_KEY::SAVED_MASTER_DATE_VERSION, "SAVED_MASTER_DATE_VERSION", nullptr},
    {SAVE_KEY::SETTING_MATCH_VIVE_NOT, "SETTING_MATCH_VIVE_NOT", nullptr},
    {SAVE_KEY::LAST_GET_LOGIN_BONUS_DAY, "LAST_GET_LOGIN_BONUS_DAY", nullptr},
    {SAVE_KEY::NUM_CONSECUTIVE_WIN, "NUM_CONSECUTIVE_WIN", nullptr},
    {SAVE_KEY::MAX_NUM_CONSECUTIVE_WIN, "MAX_NUM_CONSECUTIVE_WIN", nullptr},
    {SAVE_KEY::NUM_KILL, "NUM_KILL", nullptr},
    {SAVE_KEY::NUM_WIN, "NUM_WIN", nullptr},
    {SAVE_KEY::NUM_LOSE, "NUM_LOSE", nullptr},
    {SAVE_KEY::MOST_TOP_RANK, "MOST_TOP_RANK", "KEY_NUM_MOST_TOP_RANK"},
    {SAVE_KEY::SETTING_RECORD_REPLAY, "SETTING_RECORD_REPLAY", nullptr},
    {SAVE_KEY::IS_SUPER_OUEN_MODE, "IS_SUPER_OUEN_MODE", nullptr},
    {SAVE_KEY::NUM_HIME_TALK, "NUM_HIME_TALK", nullptr},
    {SAVE_KEY::HIME_TALK_ID_LIST, "HIME_TALK_ID_LIST", nullptr},
    {SAVE_KEY::SCORE_HIMETOKKUN, "SCORE_HIMETOKKUN", nullptr},
    {SAVE_KEY::NUM_NO1, "NUM_NO1", nullptr},
    {SAVE_KEY::RECORD_HIMETOKKUN2, "RECORD_HIMETOKKUN2", nullptr},
    {SAVE_KEY::WEAPON_LEVEL_LIST, "WEAPON_LEVEL_LIST", "KEY_WEAPON_ATTACK_LEVEL_LIST"},
    {SAVE_KEY::WEAPON_MODEL_LIST, "WEAPON_MODEL_LIST", "KEY_WEAPON_ATTACK_MODEL_LIST"},
    {SAVE_KEY::WEAPON_EQUIP_ARROW, "WEAPON_EQUIP_ARROW", "KEY_WEAPON_ATTACK_EQUIP_ARROW"},
    {SAVE_KEY::WEAPON_EQUIP_SHIELD, "WEAPON_EQUIP_SHIELD", "KEY_WEAPON_ATTACK_EQUIP_SHIELD"},
    {SAVE_KEY::SETTING_NO_VOCALOID, "SETTING_NO_VOCALOID", nullptr},
    {SAVE_KEY::NUM_WIN_ARROW, "NUM_WIN_ARROW", nullptr},
    {SAVE_KEY::NUM_LOSE_ARROW, "NUM_LOSE_ARROW", nullptr},
    {SAVE_KEY::NUM_WIN_SHIELD, "NUM_WIN_SHIELD", nullptr},
    {SAVE_KEY::NUM_LOSE_SHIELD, "NUM_LOSE_SHIELD", nullptr},
    {SAVE_KEY::NEW_MARK_AVATAR_LIST, "NEW_MARK_AVATAR_LIST", nullptr},
    {SAVE_KEY::SCORE_SEASON1_LIST, "SCORE_SEASON1_LIST", nullptr},
    {SAVE_KEY::LAST_HIME_TOKKUN_RETRY_DAY, "LAST_HIME_TOKKUN_RETRY_DAY", nullptr},
    {SAVE_KEY::GET_BONUS_ID_LIST, "GET_BONUS_ID_LIST", nullptr},
    {SAVE_KEY::NUM_RESET_TICKET, "NUM_RESET_TICKET", nullptr},
    {SAVE_KEY::SETTING_EFFECT_OFF, "SETTING_EFFECT_OFF", nullptr},
    {SAVE_KEY::FRIEND_BATTLE_SCORE, "FRIEND_BATTLE_SCORE", nullptr},
    {SAVE_KEY::FAV_CAP_ID_LIST, "FAV_CAP_ID_LIST", nullptr},
    {SAVE_KEY::SCORE_SEASON2_LIST, "SCORE_SEASON2_LIST", nullptr},
    {SAVE_KEY::LAST_GET_RANK_IDX, "LAST_GET_RANK_IDX", nullptr},
    {SAVE_KEY::NUM_CHEAT_SEND, "NUM_CHEAT_SEND", nullptr},
    {SAVE_KEY::NUM_HIKKOSHI_INPORT, "NUM_HIKKOSHI_INPORT", nullptr},
    {SAVE_KEY::NUM_HIKKOSHI_EXPORT, "NUM_HIKKOSHI_EXPORT", nullptr},
    {SAVE_KEY::NUM_LOGIN, "NUM_LOGIN", nullptr},
    {SAVE_KEY::LAST_LOGIN_DAY, "LAST_LOGIN_DAY", nullptr},
    {SAVE_KEY::USER_ID, "USER_ID", nullptr},
    {SAVE_KEY::NUM_BAN_GET, "NUM_BAN_GET", nullptr},
    {SAVE_KEY::SCORE_SEASON3_LIST, "SCORE_SEASON3_LIST", nullptr},
    {SAVE_KEY::SETTING_MATCH_WITH_BAN_PLAYER, "SETTING_MATCH_WITH_BAN_PLAYER", nullptr},
    {SAVE_KEY::BAN_USER_ID_LIST, "BAN_USER_ID_LIST", nullptr},
};

constexpr size_t kKeySlots = 69;  // keys are numbered 0 to 68, with gaps
constexpr const char* kSaveFile = "someFile";
constexpr int kEnglishColumn = 1;

struct KeyTables {
  std::array<std::string, kKeySlots> tags;
  std::array<std::string, kKeySlots> paths;  // SAVE_KEY_LIST: "someFile?tag=" + tag
};

const KeyTables& Tables() {
  static const KeyTables tables = [] {
    KeyTables t;
    for (const KeyName& k : kKeyNames) {
      const auto i = static_cast<size_t>(k.key);
      t.tags[i] = k.tag ? std::string(k.tag) : std::string("KEY_") + k.member;
      t.paths[i] = std::string(kSaveFile) + "?tag=" + t.tags[i];
    }
    return t;
  }();
  return tables;
}

const std::string& Tag(SAVE_KEY key) { return Tables().tags[static_cast<size_t>(key)]; }

engine::SaveStore& TheStore() {
  if (!g_store) throw std::logic_error("the save store is not bound");
  return *g_store;
}

}  // namespace

void SaveLoad::Bind(engine::SaveStore* store) { g_store = store; }
engine::SaveStore* SaveLoad::Store() { return g_store; }
const std::string& SaveLoad::PathOf(SAVE_KEY key) { return Tables().paths[static_cast<size_t>(key)]; }

template <class T>
LoadResult<T> SaveLoad::Load(SAVE_KEY key) {
  if constexpr (std::is_same_v<T, std::string>) {
    return TheStore().Find<std::string>(Tag(key));
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return TheStore().Get<engine::DateTime>(Tag(key), kMinDate);
  } else {
    return TheStore().Get<T>(Tag(key));
  }
}
template int SaveLoad::Load<int>(SAVE_KEY);
template bool SaveLoad::Load<bool>(SAVE_KEY);
template float SaveLoad::Load<float>(SAVE_KEY);
template std::optional<std::string> SaveLoad::Load<std::string>(SAVE_KEY);
template engine::DateTime SaveLoad::Load<engine::DateTime>(SAVE_KEY);

template <class T>
std::optional<T> SaveLoad::Find(SAVE_KEY key) {
  return TheStore().Find<T>(Tag(key));
}
template std::optional<int> SaveLoad::Find<int>(SAVE_KEY);
template std::optional<bool> SaveLoad::Find<bool>(SAVE_KEY);
template std::optional<float> SaveLoad::Find<float>(SAVE_KEY);

void SaveLoad::WarnRepaired(SAVE_KEY key, const std::string& what) { engine::log::Notice("save: " + Tag(key) + " " + what); }

int SaveLoad::LoadClamped(SAVE_KEY key, int lo, int hi) {
  const int stored = Load<int>(key);
  const int clamped = std::clamp(stored, lo, hi);
  if (clamped != stored) WarnRepaired(key, fmt::format("holds {}, outside {} to {}: read as {}", stored, lo, hi, clamped));
  return clamped;
}

std::optional<float> SaveLoad::FindFraction(SAVE_KEY key, float ifNaN) {
  const std::optional<float> stored = Find<float>(key);
  if (!stored) return std::nullopt;
  const float read = std::isnan(*stored) ? ifNaN : std::clamp(*stored, 0.0f, 1.0f);
  if (read != *stored) WarnRepaired(key, fmt::format("holds {}, outside 0 to 1: read as {}", *stored, read));
  return read;
}

template <class T>
std::vector<T> SaveLoad::LoadList(SAVE_KEY key) {
  return TheStore().Get<std::vector<T>>(Tag(key));
}
template std::vector<int> SaveLoad::LoadList<int>(SAVE_KEY);
template std::vector<bool> SaveLoad::LoadList<bool>(SAVE_KEY);

engine::SaveDict SaveLoad::LoadDictionary(SAVE_KEY key) { return TheStore().Get<engine::SaveDict>(Tag(key)); }

void SaveLoad::Save(SAVE_KEY key, int value) { TheStore().Set(Tag(key), value); }
void SaveLoad::Save(SAVE_KEY key, bool value) { TheStore().Set(Tag(key), value); }
void SaveLoad::Save(SAVE_KEY key, float value) { TheStore().Set(Tag(key), value); }
void SaveLoad::Save(SAVE_KEY key, const std::string& value) { TheStore().Set(Tag(key), value); }
void SaveLoad::Save(SAVE_KEY key, const engine::DateTime& value) { TheStore().Set(Tag(key), value); }
void SaveLoad::SaveList(SAVE_KEY key, const std::vector<int>& list) { TheStore().Set(Tag(key), list); }
void SaveLoad::SaveList(SAVE_KEY key, const std::vector<bool>& list) { TheStore().Set(Tag(key), list); }
void SaveLoad::SaveDictionary(SAVE_KEY key, const engine::SaveDict& dictionary) { TheStore().Set(Tag(key), dictionary); }

bool SaveLoad::IsExistKey(SAVE_KEY key) { return TheStore().Has(Tag(key)); }

bool SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY flag) {
  const std::vector<bool> flags = LoadList<bool>(SAVE_KEY::FIRST_FLAGS_LIST);
  const auto index = static_cast<size_t>(flag);
  return index < flags.size() && flags[index];
}

void SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY flag, bool value) {
  std::vector<bool> flags = LoadList<bool>(SAVE_KEY::FIRST_FLAGS_LIST);
  const auto index = static_cast<size_t>(flag);
  if (flags.size() < index + 1) flags.resize(index + 1, false);
  flags[index] = value;
  SaveList(SAVE_KEY::FIRST_FLAGS_LIST, flags);
}

bool SaveLoad::GetOneceFlgAndSetTrue(const std::string& path) {
  engine::SaveStore& store = TheStore();
  if (store.HasSide(path)) return true;
  store.WriteSide(path, "true");
  return false;
}

void SaveLoad::LoadMasterData() {
  CSaveData::s_masterData = LoadList<int>(SAVE_KEY::MASTER_DATA_INT_LIST);
  // A stored list is used as it is, short or not; entries past the last key are never read.
  if (CSaveData::s_masterData.size() > kMasterDataDefaults.size()) {
    WarnRepaired(SAVE_KEY::MASTER_DATA_INT_LIST,
                 fmt::format("holds {} entries: the {} the game has keys for are read", CSaveData::s_masterData.size(), kMasterDataDefaults.size()));
    CSaveData::s_masterData.resize(kMasterDataDefaults.size());
  }
  if (!CSaveData::s_masterData.empty()) return;
  CSaveData::s_masterData.assign(kMasterDataDefaults.begin(), kMasterDataDefaults.end());
  SaveList(SAVE_KEY::MASTER_DATA_INT_LIST, CSaveData::s_masterData);
}

namespace {

std::string RecoveredNoticeText() {
  return CSaveData::s_settedLang == kEnglishColumn ? kSaveRecoveredNoticeEn : kSaveRecoveredNoticeJa;
}

}  // namespace

std::optional<std::string> SaveLoad::TakeLoadNotice() {
  if (!TheStore().TakeLoadNotice()) return std::nullopt;
  return RecoveredNoticeText();
}

std::optional<std::string> SaveLoad::PeekLoadNotice() {
  if (TheStore().LastLoad().message.empty()) return std::nullopt;
  return RecoveredNoticeText();
}

std::optional<std::string> SaveLoad::TakeWriteFailure() { return TheStore().TakeWriteFailure(); }

void SaveLoad::DeleteAll() { TheStore().DeleteAll(); }

}  // namespace game
