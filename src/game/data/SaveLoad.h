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

class SaveLoad {
 public:
  // The store the game runs on; bound once at start (tests bind their own).
  static void Bind(engine::SaveStore* store);
  static engine::SaveStore* Store();

  // "someFile?tag=" + the key's tag.
  static const std::string& PathOf(SAVE_KEY key);

  // Typed reads: the stored value, or the type's default when nothing is stored.
  static int LoadInt(SAVE_KEY key);
  static bool LoadBool(SAVE_KEY key);
  static float LoadFloat(SAVE_KEY key);
  static std::optional<std::string> LoadString(SAVE_KEY key);  // none when absent
  static engine::DateTime LoadDate(SAVE_KEY key);              // year 1 when absent
  static std::vector<int> LoadList(SAVE_KEY key);              // empty when absent; nothing stored
  static std::vector<bool> LoadBoolList(SAVE_KEY key);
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

  // Deletes every saved value, both once-flags included: the next start is a first start.
  static void DeleteAll();
};

// The date a never-saved date reads as.
inline constexpr engine::DateTime kMinDate{1, 1, 1, 0, 0, 0};

}  // namespace game
