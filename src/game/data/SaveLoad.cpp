/*
 * Reads and writes the player's save through one bound engine::SaveStore. A call turns its
 * SAVE_KEY into a tag by way of Slot and Tag and passes that tag to the store; Bind has to come
 * first, because TheStore throws while nothing is bound. Reads that correct a value log it and
 * leave the stored one as it is. LoadMasterData is the step that fills CSaveData::s_masterData,
 * which GetMasterData reads afterwards.
 */
#include "game/data/SaveLoad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "game/data/CSaveData.h"
#include "game/data/MasterData.h"

namespace game {
namespace {

// Borrowed, never deleted here: whoever binds a store must keep it alive until another one, or
// nullptr, is bound.
engine::SaveStore* g_store = nullptr;

// The game's ints go to the store as they are: both are 32 bits on every target.
static_assert(std::is_same_v<int, int32_t>);

struct KeyRow {
  SAVE_KEY key;
  std::string_view tag;
};

// Plain rows get their tag from the ID's spelling: RATE becomes "KEY_RATE". Renamed rows use the
// given tag as it stands, so COIN gets "KEYCOIN".
#define ARROWFALL_SAVE_KEY_ROW(id, number) {SAVE_KEY::id, "KEY_" #id},
#define ARROWFALL_SAVE_KEY_RENAMED_ROW(id, number, tag) {SAVE_KEY::id, tag},
constexpr KeyRow kKeyRows[] = {ARROWFALL_SAVE_KEYS(ARROWFALL_SAVE_KEY_ROW, ARROWFALL_SAVE_KEY_RENAMED_ROW)};
#undef ARROWFALL_SAVE_KEY_ROW
#undef ARROWFALL_SAVE_KEY_RENAMED_ROW

constexpr size_t Number(SAVE_KEY key) { return static_cast<size_t>(key); }

// The numbers run from 0 to the highest, with gaps.
constexpr size_t SlotCount() {
  // One more than the highest number, not the count of rows: the highest key is 68, so there are
  // 69 slots, and slot 17 stays empty.
  size_t slots = 0;
  for (const KeyRow& row : kKeyRows) slots = std::max(slots, Number(row.key) + 1);
  return slots;
}
constexpr size_t kKeySlots = SlotCount();

// Two keys on one number, or one tag, would read and write each other's value.
constexpr bool EachNumberAndTagOnce() {
  for (size_t i = 0; i < std::size(kKeyRows); ++i) {
    // A negative number would turn into a huge index in Number, and an empty tag is how Slot
    // recognises a number without a key, so neither may appear in a row.
    if (static_cast<int>(kKeyRows[i].key) < 0 || kKeyRows[i].tag.empty()) return false;
    for (size_t j = i + 1; j < std::size(kKeyRows); ++j)
      if (kKeyRows[i].key == kKeyRows[j].key || kKeyRows[i].tag == kKeyRows[j].tag) return false;
  }
  return true;
}
static_assert(EachNumberAndTagOnce(), "every save key needs a number and a tag of its own");

// Used only to build the paths; reads and writes go by the tag alone.
constexpr const char* kSaveFile = "someFile";
constexpr int kEnglishColumn = 1;

struct KeyTables {
  std::array<std::string, kKeySlots> tags;   // empty for a number no key has
  std::array<std::string, kKeySlots> paths;  // SAVE_KEY_LIST: "someFile?tag=" + tag
};

const KeyTables& Tables() {
  // Built once, at the first call, and constant from then on, so the references that Tag and
  // PathOf return stay valid while the program runs. For COIN, slot 1 holds the tag "KEYCOIN" and
  // the path "someFile?tag=KEYCOIN".
  static const KeyTables tables = [] {
    KeyTables t;
    for (const KeyRow& row : kKeyRows) {
      const size_t i = Number(row.key);
      t.tags[i] = row.tag;
      t.paths[i] = std::string(kSaveFile) + "?tag=" + t.tags[i];
    }
    return t;
  }();
  return tables;
}

// A number no key has (a cast from a wrong int) is a programming error, never a value under an
// empty tag.
size_t Slot(SAVE_KEY key) {
  const size_t i = Number(key);
  // The range tests come first because the last test indexes the array.
  if (static_cast<int>(key) < 0 || i >= kKeySlots || Tables().tags[i].empty())
    throw std::logic_error("no save key numbered " + std::to_string(static_cast<int>(key)));
  return i;
}

const std::string& Tag(SAVE_KEY key) { return Tables().tags[Slot(key)]; }

engine::SaveStore& TheStore() {
  if (!g_store) throw std::logic_error("the save store is not bound");
  return *g_store;
}

}  // namespace

void SaveLoad::Bind(engine::SaveStore* store) { g_store = store; }
engine::SaveStore* SaveLoad::Store() { return g_store; }
const std::string& SaveLoad::PathOf(SAVE_KEY key) { return Tables().paths[Slot(key)]; }

// The return type depends on T: a string comes back as an optional, so a caller can tell a missing
// string from an empty one.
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
// The template bodies are in this file, so other files can link only to the types instantiated
// here; a new type needs a line of its own. The same holds for Find and LoadList.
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

// lo must not be above hi, as std::clamp requires. With bounds 0 to 10, a stored 12 is read as 10
// and logged.
int SaveLoad::LoadClamped(SAVE_KEY key, int lo, int hi) {
  const int stored = Load<int>(key);
  const int clamped = std::clamp(stored, lo, hi);
  if (clamped != stored) WarnRepaired(key, fmt::format("holds {}, outside {} to {}: read as {}", stored, lo, hi, clamped));
  return clamped;
}

std::optional<float> SaveLoad::FindFraction(SAVE_KEY key, float ifNaN) {
  const std::optional<float> stored = Find<float>(key);
  if (!stored) return std::nullopt;
  // NaN needs its own branch: it compares false with both bounds, so std::clamp would hand it back
  // unchanged. A stored 1.5 is read as 1.
  const float read = std::isnan(*stored) ? ifNaN : std::clamp(*stored, 0.0f, 1.0f);
  // NaN differs from everything, itself included, so a replaced NaN is logged too.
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

// A list too short to hold the flag, such as an empty one, means the flag was never set.
bool SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY flag) {
  const std::vector<bool> flags = LoadList<bool>(SAVE_KEY::FIRST_FLAGS_LIST);
  const auto index = static_cast<size_t>(flag);
  return index < flags.size() && flags[index];
}

void SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY flag, bool value) {
  std::vector<bool> flags = LoadList<bool>(SAVE_KEY::FIRST_FLAGS_LIST);
  const auto index = static_cast<size_t>(flag);
  // The list grows only as far as needed and never shrinks, so flags already stored survive.
  // Saving position 11 into an empty list makes 12 entries, with 0 to 10 false.
  if (flags.size() < index + 1) flags.resize(index + 1, false);
  flags[index] = value;
  SaveList(SAVE_KEY::FIRST_FLAGS_LIST, flags);
}

// False on the first call for a path, true on later ones while the side entry exists. Only its
// presence counts; the text "true" is not read back here.
bool SaveLoad::GetOneceFlgAndSetTrue(const std::string& path) {
  engine::SaveStore& store = TheStore();
  if (store.HasSide(path)) return true;
  store.WriteSide(path, "true");
  return false;
}

void SaveLoad::LoadMasterData() {
  CSaveData::s_masterData = LoadList<int>(SAVE_KEY::MASTER_DATA_INT_LIST);
  // A stored list is used short or not; entries past the last key are never read.
  if (CSaveData::s_masterData.size() > kMasterDataDefaults.size()) {
    WarnRepaired(SAVE_KEY::MASTER_DATA_INT_LIST,
                 fmt::format("holds {} entries: the {} the game has keys for are read", CSaveData::s_masterData.size(), kMasterDataDefaults.size()));
    // Cut before the clamping below, so surplus entries are not counted as repaired.
    CSaveData::s_masterData.resize(kMasterDataDefaults.size());
  }
  // The readers multiply these together (the rating step takes three of them at once): a bound
  // well past any tuning keeps every such product inside an int.
  int repaired = 0;
  for (int& value : CSaveData::s_masterData) {
    const int kept = std::clamp(value, -kMasterDataBound, kMasterDataBound);
    // Adds 1 for each changed value. A stored 25000 becomes 10000 and counts once, which gives one
    // log line for the whole list instead of one per entry.
    repaired += kept != value;
    value = kept;
  }
  if (repaired > 0)
    WarnRepaired(SAVE_KEY::MASTER_DATA_INT_LIST,
                 fmt::format("holds {} entries outside {} to {}: read as the nearest end", repaired, -kMasterDataBound, kMasterDataBound));
  // An empty list passes through the steps above untouched, so only a save without any tuning
  // values goes on to the defaults.
  if (!CSaveData::s_masterData.empty()) return;
  CSaveData::s_masterData.assign(kMasterDataDefaults.begin(), kMasterDataDefaults.end());
  // Saved at once, so the next load finds a full list and keeps these values even if the defaults
  // in the code change.
  SaveList(SAVE_KEY::MASTER_DATA_INT_LIST, CSaveData::s_masterData);
}

namespace {

// Any language value other than 1 gives the Japanese text. The language is read at each call, so
// the notice follows a change of setting.
std::string RecoveredNoticeText() {
  return CSaveData::s_settedLang == kEnglishColumn ? kSaveRecoveredNoticeEn : kSaveRecoveredNoticeJa;
}

}  // namespace

std::optional<std::string> SaveLoad::TakeLoadNotice() {
  if (!TheStore().TakeLoadNotice()) return std::nullopt;
  return RecoveredNoticeText();
}

// Looks at the last load's message instead of calling the store's TakeLoadNotice. Only whether
// that message is empty matters; the player gets the fixed notice, not the message itself.
std::optional<std::string> SaveLoad::PeekLoadNotice() {
  if (TheStore().LastLoad().message.empty()) return std::nullopt;
  return RecoveredNoticeText();
}

std::optional<std::string> SaveLoad::TakeWriteFailure() { return TheStore().TakeWriteFailure(); }

// Clears the store only: CSaveData::s_masterData keeps its values in memory until LoadMasterData
// runs again.
void SaveLoad::DeleteAll() { TheStore().DeleteAll(); }

}  // namespace game
