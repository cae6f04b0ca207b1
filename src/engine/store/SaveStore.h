#pragma once
// The player's save: typed values under tags of one file, and small files beside it for flags that
// are set once. A write is readable at once, and reaches the disk in the frame's commit phase; a
// frame that changed nothing writes nothing.
//
// What a commit promises:
// - every value written in the frame lands in one atomic replacement of the save file, so a price
//   and what it bought are stored together or not at all;
//
//     store.Set("gold", store.Get<int32_t>("gold") - price);
//     store.Set("caps", caps);   // both land in the same replacement
//
// - side files are not part of that replacement: after the save file, each is replaced atomically
//   on its own. A crash in between can keep the frame's values and lose a side file of the same
//   frame, never the other way round: a side file never reaches the disk before the values
//   written with it;
// - a commit that fails keeps what it did not write and tries it again at the next commit.
//
// On disk, in the data folder the host gives: save.json, save.backup.json (the last commit too, in
// case the main file is damaged later), save.damaged-N.json (what a load could not read, kept for
// the player), NAME.flag (the side files). See SaveFormat.h for the format.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <filesystem>

#include "engine/scene/Scene.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/SaveFormat.h"
#include "engine/store/SaveValue.h"

namespace engine {

enum class SaveLoadOutcome : uint8_t {
  Fresh,               // no save yet: a first start
  Loaded,              // the save read as it was
  RestoredFromBackup,  // the save was damaged or missing; the last commit's backup was used
  StartedOver,         // neither the save nor its backup could be read: defaults
};

struct SaveLoadReport {
  SaveLoadOutcome outcome = SaveLoadOutcome::Fresh;
  std::string message;                     // for the player when the save was recovered, else empty
  std::vector<std::string> damagedCopies;  // where unreadable files were copied aside
};

class SaveStore : public FrameSystem {
 public:
  // `dataDir` is created when missing. `name` names the files ("save" gives save.json).
  explicit SaveStore(std::string dataDir, std::string name = "save");
  // A store that starts empty and never touches a disk: its values and side files live as long
  // as it does. For scenes that show the game without keeping anything of it.
  struct InMemory {};
  explicit SaveStore(InMemory);
  bool IsInMemory() const { return inMemory_; }

  // Reads the save. Call once, before the game reads anything; nothing is committed before.
  const SaveLoadReport& Open();
  const SaveLoadReport& LastLoad() const { return report_; }
  // The recovery message of the last load, the first time it is asked for; none afterwards.
  std::optional<std::string> TakeLoadNotice();
  // Why the save could not be written, the first time it is asked for after a write failed
  // (the disk refused, or a folder stands where the save goes); none afterwards. The game goes on
  // and the store keeps trying, but the player must hear that their progress is not kept.
  std::optional<std::string> TakeWriteFailure();
  // Whether a write of the save failed since it was opened.
  bool WriteFailed() const { return !writeFailure_.empty(); }

  // ---- values by tag. Text that is not UTF-8 is stored with U+FFFD for its bad bytes (and a
  // warning); a tag that is not UTF-8 is refused.
  bool Has(std::string_view tag) const { return values_.find(tag) != values_.end(); }
  // None when nothing is stored there, or a value of another type (logged once per tag).
  template <class T>
  std::optional<T> Find(std::string_view tag) const {
    static_assert(kIsSaveType<T>, "a save holds int32_t, bool, float, std::string, DateTime, int and bool lists, SaveDict");
    const auto it = values_.find(tag);
    if (it == values_.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    WarnWrongType(tag, it->second, SaveTypeName<T>());
    return std::nullopt;
  }
  template <class T>
  T Get(std::string_view tag, T fallback = T{}) const {
    std::optional<T> found = Find<T>(tag);
    return found ? std::move(*found) : std::move(fallback);
  }
  template <class T>
  void Set(std::string_view tag, T value) {
    static_assert(kIsSaveType<T>, "a save holds int32_t, bool, float, std::string, DateTime, int and bool lists, SaveDict");
    Put(tag, SaveValue(std::move(value)));
  }
  void Set(std::string_view tag, const char* text) { Put(tag, SaveValue(std::string(text))); }
  void Delete(std::string_view tag);
  // Removes, at once, every file of this save in the data folder: the save, its backup, damaged
  // copies, side files. Nothing outside the folder, and no file of another kind inside it.
  void DeleteAll();

  // ---- side files: one small value each, beside the save. Names are letters, digits, '_', '-', '.'.
  bool HasSide(std::string_view name);
  std::optional<std::string> ReadSide(std::string_view name);
  void WriteSide(std::string_view name, std::string value);

  // ---- commits
  // Writes what changed since the last commit; the frame calls it in the commit phase.
  // False when there was nothing to write or the disk refused (then it tries again next time).
  bool Commit();
  bool HasChanges() const { return dirty_ || !pendingSides_.empty(); }
  int CommitCount() const { return commits_; }
  // Runs after each commit that reached the disk, and after DeleteAll.
  void SetAfterCommit(std::function<void()> afterCommit) { afterCommit_ = std::move(afterCommit); }

  void RunPhase(Phase phase) override;

  const std::string& DataDir() const { return dataDir_; }
  std::string MainPath() const;
  std::string BackupPath() const;
  std::string SidePath(std::string_view name) const;

 private:
  void Put(std::string_view tag, SaveValue value);
  void WarnWrongType(std::string_view tag, const SaveValue& found, std::string_view wanted) const;
  bool LoadFrom(const std::string& path, std::string& error);
  std::string SetAside(const std::string& path);
  bool WriteSave(std::string& error);
  void ReportWriteFailure(const std::string& error);
  bool IsOwnFile(const std::string& fileName) const;
  void DeleteOwnFiles();

  std::string dataDir_;
  std::string name_;
  bool inMemory_ = false;
  // What each commit writes to, and the text it writes, kept from one commit to the next.
  std::filesystem::path dataFolder_;
  std::filesystem::path mainFile_;
  AtomicTarget mainTarget_;
  AtomicTarget backupTarget_;
  SaveWriter writer_;
  bool opened_ = false;
  SaveLoadReport report_;
  bool noticeTaken_ = false;

  SaveValues values_;
  bool dirty_ = false;
  std::map<std::string, std::optional<std::string>, std::less<>> sides_;  // read or written so far
  std::set<std::string, std::less<>> pendingSides_;
  int commits_ = 0;
  bool failing_ = false;  // the last commit failed: its message is not repeated every frame
  std::string writeFailure_;  // the first write failure since the load
  bool writeFailureTaken_ = false;
  std::function<void()> afterCommit_;
  mutable std::set<std::string, std::less<>> warnedTags_;
};

}  // namespace engine
