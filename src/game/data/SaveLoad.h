#pragma once
// The only road to the player's saved data: each numbered key is one tagged value of one save
// file. No cache: every load reads the store and every save writes it (the store makes each
// frame's writes one atomic commit).
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Platform.h"
#include "engine/store/SaveValue.h"
#include "game/data/SaveKeys.h"

namespace engine {
class SaveStore;
}

namespace game {

// What a typed load gives: the value itself, except a string, which may be absent.
template <class T>
struct LoadResultOf {
  using type = T;
};
template <>
struct LoadResultOf<std::string> {
  using type = std::optional<std::string>;
};
template <class T>
using LoadResult = typename LoadResultOf<T>::type;

class SaveLoad {
 public:
  // The store the game runs on; bound once at start (tests bind their own).
  static void Bind(engine::SaveStore* store);
  static engine::SaveStore* Store();

  // "someFile?tag=" + the key's tag. This and every load and save below throw std::logic_error
  // for a number that names no key.
  static const std::string& PathOf(SAVE_KEY key);

  // Typed reads of int, bool, float, std::string and DateTime: the stored value, or the type's
  // default when nothing is stored (a string reads as none, a date as year 1).
  //   const int gold = SaveLoad::Load<int>(SAVE_KEY::COIN);
  template <class T>
  static LoadResult<T> Load(SAVE_KEY key);
  // The stored value, or none when nothing is stored or a value of another type is (which the
  // store warns of): a wrong-typed value counts as absent, so the caller's default applies.
  template <class T>
  static std::optional<T> Find(SAVE_KEY key);
  // An int brought into lo..hi (absent reads 0 before that); a stored value outside is warned of.
  static int LoadClamped(SAVE_KEY key, int lo, int hi);
  // A setting between 0 and 1: none when absent or wrong-typed, `ifNaN` for NaN, else clamped.
  static std::optional<float> FindFraction(SAVE_KEY key, float ifNaN);
  // A warning on stderr that the stored value of `key` was read otherwise: "<tag> <what>".
  static void WarnRepaired(SAVE_KEY key, const std::string& what);

  // Lists of int or bool: the stored list, or a new empty one (and nothing is stored).
  template <class T>
  static std::vector<T> LoadList(SAVE_KEY key);
  static engine::SaveDict LoadDictionary(SAVE_KEY key);

  static void Save(SAVE_KEY key, int value);
  static void Save(SAVE_KEY key, bool value);
  static void Save(SAVE_KEY key, float value);
  static void Save(SAVE_KEY key, const std::string& value);
  static void Save(SAVE_KEY key, const char* value) { Save(key, std::string(value)); }
  static void Save(SAVE_KEY key, const engine::DateTime& value);
  static void SaveList(SAVE_KEY key, const std::vector<int>& list);
  static void SaveList(SAVE_KEY key, const std::vector<bool>& list);
  static void SaveDictionary(SAVE_KEY key, const engine::SaveDict& dictionary);

  static bool IsExistKey(SAVE_KEY key);

  // One-time flags share one bool list; a flag past its end reads false.
  static bool LoadFirstFlag(FIRST_FLAG_KEY flag);
  static void SaveFirstFlag(FIRST_FLAG_KEY flag, bool value);

  // False the first time (and true is stored at the path); true whenever the path exists.
  static bool GetOneceFlgAndSetTrue(const std::string& path);

  // Fills CSaveData::s_masterData: the stored list, or the defaults written at the first start.
  static void LoadMasterData();

  // The popup text in the chosen language, once, after a start that could not read the save
  // (it was damaged or missing beside its backup); none after a start that read it as it was.
  static std::optional<std::string> TakeLoadNotice();
  // The same text without taking it: the launch's load logs it and leaves it for the popup.
  static std::optional<std::string> PeekLoadNotice();

  // Why the save could not be written, once, after the first write that failed (see
  // SaveStore::TakeWriteFailure); the root then tells the player with a popup.
  static std::optional<std::string> TakeWriteFailure();

  // Deletes every saved value, both once-flags included: the next start is a first start.
  static void DeleteAll();
};

// The popup after a start that could not read the save: the store has kept any unreadable file
// aside and gone on from the backup, or from nothing when the backup could not be read either.
// Fixed texts rather than rows of the text table, whose ids each belong to the screen showing them.
inline constexpr const char* kSaveRecoveredNoticeJa = "セーブデータを読み込めなかったため、できるかぎり復元しました。";
inline constexpr const char* kSaveRecoveredNoticeEn = "Your save data could not be read, so it was recovered as far as possible.";

// The date a never-saved date reads as.
inline constexpr engine::DateTime kMinDate{1, 1, 1, 0, 0, 0};

}  // namespace game
