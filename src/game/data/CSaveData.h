#pragma once
// The player's state in memory for the whole run. Filled from the save at launch; the three values
// that change most (name, rating, gold) are written back by Save, every other key by its owner.
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Platform.h"
#include "engine/routine/Routine.h"
#include "game/avatar/AvatarPartCatalogue.h"
#include "game/data/LoadCSVEx.h"
#include "game/data/MasterData.h"

namespace engine {
class Object;
}

namespace game {

class CCharaController;

class CSaveData {
 public:
  // The highest gold and rating a load accepts: far beyond what years of play earn, and far enough
  // below the int limit that adding any reward, or a price of "never affordable", stays exact.
  static constexpr int kMaxCoin = 999'999'999;
  static constexpr int kMaxRate = 999'999'999;
  // Copies of one cap a load keeps: more than draws and gifts give, few enough to bound the list.
  static constexpr int kMaxCopiesPerCap = 99;

  static inline bool s_isBan = false;
  static inline std::optional<std::string> s_name;  // none until loaded or made
  static inline int s_rate = 0;
  static inline int s_coin = 0;
  static inline int s_superBtnPos = 0;
  static inline bool s_isEffectOff = false;
  static inline std::vector<int> s_haveItemList_body;
  static inline std::vector<int> s_haveItemList_head;
  static inline std::vector<int> s_haveItemList_accessory;
  static inline std::vector<int> s_haveItemList_cap;  // one entry per copy
  static inline std::vector<int> s_masterData;
  static inline int s_settedLang = 0;  // text column: 0 Japanese, 1 English
  static inline bool s_isLoadedSave = false;
  static inline std::vector<int> s_banUserList;
  static inline int s_myUniqueId = 0;
  static inline bool s_battleWithBanPlayer = false;
  static inline LoadCSVEx s_textTable;

  // Starts the load on the root; its first step runs inside this call, and it ends (with
  // s_isLoadedSave) once the root's weapon manager exists.
  static void Load(bool isNetInfo);
  static engine::Routine LoadCol();
  // The text column: the saved one, else the system language's (kept as it is for others). A
  // language asked for at start wins over the saved one for the run and leaves the save alone.
  static void LoadLangSetting(engine::Language systemLanguage, bool asked = false);
  // Gives an empty name a default, then saves name, rating and gold.
  static void Save();
  // A new player's name: "Archer" and four random digits.
  static std::string MakeDefaultName();
  // Saves the avatar as its four part ids (-1 for an empty or unknown name).
  static void SaveAvatar(const AvatarPartCatalogue::CharaPartsStatus& status);
  // Dresses a model from the saved avatar (see CAvatarChangeHelper::LoadAvatarFromList); the
  // new name record replaces *status when it is given.
  static void LoadAvatarFromSave(AvatarPartCatalogue::CharaPartsStatus* status, engine::Object& parent, float defaultRotY,
                                 CCharaController* charaCon);
  // Takes the worn cap off in the saved avatar and removes one owned copy of it.
  static void RemoveCapAvatar(int capId);
  // The cap lost in a friend match comes back at its end: owned again, and worn.
  static void GiveBackCapAvatar(int capId);

  // The stored master value, or 0 (logged) past the end of a short stored list.
  static int GetMasterData(MASTER_DATA_KEY key);
};

}  // namespace game
