/*
 * Keeps the player's values in memory and moves them between there and the data folder. Opening
 * fills the map from the main file, or else from the backup, and copies aside what can't be
 * decoded. After that, setters change only memory and mark it as changed; a commit encodes the
 * whole map, replaces the main file, then the backup, then writes the waiting side files. Open
 * must come before the first commit, which is otherwise refused. An in-memory store runs through
 * the same calls but skips the disk.
 */
#include "engine/store/SaveStore.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>
#include <utf8.h>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// These follow the store's name, except the side suffix, which follows the side file's own name.
// IsOwnFile recognises files by the same pieces, so a changed suffix leaves files already on disk
// unrecognised by DeleteAll.
constexpr std::string_view kMainSuffix = ".json";
constexpr std::string_view kBackupSuffix = ".backup.json";
constexpr std::string_view kDamagedInfix = ".damaged-";
constexpr std::string_view kSideSuffix = ".flag";
constexpr std::string_view kTempSuffix = ".tmp";

// The name becomes part of a path, so neither slash nor backslash passes, and a leading dot is
// refused, which rules out "." and "..". Dots further in are fine: "intro.seen" passes, ".seen"
// does not.
bool IsSideName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!plain) return false;
  }
  return true;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Replaces each byte that is not part of valid UTF-8 with U+FFFD; true when there was one.
bool RepairUtf8(std::string& text) {
  // Valid text, the usual case, returns here without building a second string.
  if (utf8::is_valid(text.begin(), text.end())) return false;
  std::string repaired;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
  text = std::move(repaired);
  return true;
}

bool RepairScalar(SaveScalar& scalar) {
  std::string* text = std::get_if<std::string>(&scalar);
  return text && RepairUtf8(*text);
}

// Every text of a value: a string, or a dict's keys and strings.
bool RepairValue(SaveValue& value) {
  if (std::string* text = std::get_if<std::string>(&value)) return RepairUtf8(*text);
  SaveDict* dict = std::get_if<SaveDict>(&value);
  if (!dict) return false;
  bool repaired = false;
  SaveDict out;
  // Map keys can't be changed in place, so the dict is rebuilt. Two keys may become the same text
  // once repaired; insert_or_assign then keeps the later one in byte order. For example, "a"
  // followed by byte FE and "a" followed by byte FF both end as "a" plus U+FFFD, and the value of
  // the FF key stays.
  for (auto& [key, scalar] : *dict) {
    std::string name = key;
    repaired |= RepairUtf8(name);
    repaired |= RepairScalar(scalar);
    out.insert_or_assign(std::move(name), std::move(scalar));
  }
  *dict = std::move(out);
  return repaired;
}

}  // namespace

// MainPath and BackupPath read dataDir_ and name_, so those two must stay declared ahead of the
// path members in the class: members are initialised in declaration order.
SaveStore::SaveStore(std::string dataDir, std::string name)
    : dataDir_(std::move(dataDir)),
      name_(std::move(name)),
      dataFolder_(dataDir_),
      mainFile_(MainPath()),
      mainTarget_(MainPath()),
      backupTarget_(BackupPath()) {}
SaveStore::SaveStore(InMemory) : name_("save"), inMemory_(true), mainTarget_(""), backupTarget_("") {}

std::string SaveStore::MainPath() const { return (fs::path(dataDir_) / (name_ + std::string(kMainSuffix))).string(); }
std::string SaveStore::BackupPath() const { return (fs::path(dataDir_) / (name_ + std::string(kBackupSuffix))).string(); }
std::string SaveStore::SidePath(std::string_view name) const {
  return (fs::path(dataDir_) / (std::string(name) + std::string(kSideSuffix))).string();
}

// ---- loading

const SaveLoadReport& SaveStore::Open() {
  if (inMemory_) {
    opened_ = true;
    values_.clear();
    dirty_ = false;
    report_ = {};
    return report_;
  }
  std::error_code ec;
  fs::create_directories(dataDir_, ec);
  if (ec) log::Notice(fmt::format("save: can't create the data folder {}: {}", dataDir_, ec.message()));
  opened_ = true;
  noticeTaken_ = false;
  values_.clear();
  dirty_ = false;
  report_ = {};
  writeFailure_.clear();
  writeFailureTaken_ = false;

  std::string mainError, backupError;
  // A folder where the save goes holds no save to lose or copy aside: the backup is loaded
  // quietly, and the first write says that nothing can be kept.
  const bool mainInTheWay = fs::is_directory(MainPath(), ec);
  // Stays false when a folder has the save's name, so such a folder is neither loaded nor copied
  // aside. With no backup either, the outcome is then Fresh.
  const bool mainExists = !mainInTheWay && fs::exists(MainPath(), ec);
  if (mainExists && LoadFrom(MainPath(), mainError)) {
    report_.outcome = SaveLoadOutcome::Loaded;
    return report_;
  }
  const bool backupExists = fs::exists(BackupPath(), ec);
  if (!mainExists && !backupExists) {
    report_.outcome = SaveLoadOutcome::Fresh;
    return report_;
  }

  // Reached only when the main file gave nothing. LoadFrom leaves values_ alone on failure, so if
  // the backup fails too, the map is still empty as cleared above.
  if (backupExists && LoadFrom(BackupPath(), backupError)) {
    report_.outcome = SaveLoadOutcome::RestoredFromBackup;
    if (mainInTheWay)
      log::Notice(fmt::format("save: {} is a folder; the backup was read", MainPath()));
    else
      report_.message = mainExists ? "The save data was damaged; it was restored from its last backup."
                                   : "The save data was missing; it was restored from its last backup.";
  } else {
    report_.outcome = SaveLoadOutcome::StartedOver;
    report_.message = "The save data was damaged and could not be restored; the game starts over.";
  }
  if (!report_.message.empty()) log::Notice("save: " + report_.message);
  if (mainExists) log::Notice(fmt::format("save: {} can't be read: {}", MainPath(), mainError));
  if (!backupError.empty()) log::Notice(fmt::format("save: {} can't be read: {}", BackupPath(), backupError));
  for (const auto& copy : report_.damagedCopies) log::Notice("save: the unreadable file was kept as " + copy);

  // The damaged bytes are safe in their copies: write a good save over them at once, so the next
  // start finds it rather than recovering again.
  std::string error;
  // Calls WriteSave directly rather than Commit: the commit count and the after-commit callback
  // are for commits of the game's own changes. After StartedOver this writes a save with no
  // values.
  if (!WriteSave(error)) ReportWriteFailure(error);
  return report_;
}

// Replaces values_ only once the whole text has decoded. A file that is too long or doesn't decode
// is copied aside and listed in report_; one that can't be opened gives only an error, as there
// are no bytes to keep.
bool SaveStore::LoadFrom(const std::string& path, std::string& error) {
  // A file too long to be a save is refused before it is read into memory.
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  // The limit itself is allowed: 1048576 bytes are read, 1048577 are not. The size means something
  // only when ec is clear, hence the order of the tests.
  const std::optional<std::string> bytes = !ec && size <= kMaxSaveBytes ? ReadWholeFile(path) : std::nullopt;
  if (ec || !bytes) {
    error = ec ? "can't open it: " + ec.message() : "can't open it";
    if (!ec && size > kMaxSaveBytes) {
      error = fmt::format("{} bytes, more than a save can hold ({})", size, kMaxSaveBytes);
      report_.damagedCopies.push_back(SetAside(path));
    }
    return false;
  }
  DecodedSave decoded = DecodeSave(*bytes);
  if (!decoded.ok) {
    error = decoded.error;
    report_.damagedCopies.push_back(SetAside(path));
    return false;
  }
  values_ = std::move(decoded.values);
  return true;
}

std::string SaveStore::SetAside(const std::string& damaged) {
  std::error_code ec;
  // Takes the first free number, so an earlier copy is never overwritten: with damaged-1 and
  // damaged-2 present, the new one is damaged-3.
  for (int n = 1;; ++n) {
    const std::string path = (fs::path(dataDir_) / fmt::format("{}{}{}.json", name_, kDamagedInfix, n)).string();
    if (fs::exists(path, ec)) continue;
    std::string error;
    if (!CopyFileAtomically(damaged, path, error)) log::Notice("save: can't keep a damaged copy: " + error);
    return path;
  }
}

// The text stays in writeFailure_ after it is taken, because WriteFailed tests it; the separate
// flag is what makes this answer once. Only Open resets both.
std::optional<std::string> SaveStore::TakeWriteFailure() {
  if (writeFailureTaken_ || writeFailure_.empty()) return std::nullopt;
  writeFailureTaken_ = true;
  return writeFailure_;
}

std::optional<std::string> SaveStore::TakeLoadNotice() {
  if (noticeTaken_ || report_.message.empty()) return std::nullopt;
  noticeTaken_ = true;
  return report_.message;
}

// ---- values

void SaveStore::Put(std::string_view tag, SaveValue value) {
  if (!utf8::is_valid(tag.begin(), tag.end())) {
    log::Notice("save: a tag that is not UTF-8 text is refused; its value is not stored");
    return;
  }
  // Repaired before the comparison below, so giving the same bad text again matches what is stored
  // and causes no new write.
  if (RepairValue(value))
    log::Notice(fmt::format("save: \"{}\" was given text that is not UTF-8; its bad bytes are stored as U+FFFD", tag));
  auto it = values_.find(tag);
  if (it == values_.end()) {
    values_.emplace(std::string(tag), std::move(value));
  } else if (!SameSaveValue(it->second, value)) {
    it->second = std::move(value);
  } else {
    // An equal value leaves dirty_ as it was, so a game may set the same tag every frame without a
    // write each time.
    return;
  }
  dirty_ = true;
}

void SaveStore::Delete(std::string_view tag) {
  auto it = values_.find(tag);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void SaveStore::WarnWrongType(std::string_view tag, const SaveValue& found, std::string_view wanted) const {
  // The set insertion doubles as the test: it fails when the tag was warned about before, whatever
  // type was asked for then. DeleteAll empties the set, so warnings can come again.
  if (!warnedTags_.emplace(tag).second) return;
  log::Notice(fmt::format("save: \"{}\" holds a value of type {}; read as {} it gives the default", tag, SaveTypeName(found), wanted));
}

// Strips a trailing ".tmp" first, so leftovers of an unfinished write count as well. For a store
// named "save", "save.damaged-2.json" leaves ".damaged-2.json" and matches, while "save2.json"
// leaves "2.json" and doesn't. Side files don't carry the store's name, so any valid NAME.flag in
// the folder matches.
bool SaveStore::IsOwnFile(const std::string& fileName) const {
  std::string_view file = fileName;
  if (EndsWith(file, kTempSuffix)) file.remove_suffix(kTempSuffix.size());
  if (EndsWith(file, kSideSuffix)) return IsSideName(file.substr(0, file.size() - kSideSuffix.size()));
  if (file.substr(0, name_.size()) != name_) return false;
  const std::string_view rest = file.substr(name_.size());
  return rest == kMainSuffix || rest == kBackupSuffix ||
         (rest.substr(0, kDamagedInfix.size()) == kDamagedInfix && EndsWith(rest, kMainSuffix));
}

// Pending side files are dropped along with the values, or the next commit would bring them back.
// The store stays open and can be filled again at once.
void SaveStore::DeleteAll() {
  if (!inMemory_) DeleteOwnFiles();
  values_.clear();
  sides_.clear();
  pendingSides_.clear();
  dirty_ = false;
  warnedTags_.clear();
  if (afterCommit_) afterCommit_();
}

void SaveStore::DeleteOwnFiles() {
  std::error_code ec;
  // A folder that can't be listed gives an end iterator through ec, and the loop runs zero times.
  for (const fs::directory_entry& entry : fs::directory_iterator(dataDir_, ec)) {
    // A link is removed itself, never what it points at; folders are never entered.
    const fs::file_status status = entry.symlink_status(ec);
    const bool removable = fs::is_regular_file(status) || fs::is_symlink(status);
    if (removable && IsOwnFile(entry.path().filename().string())) {
      std::error_code removeError;
      fs::remove(entry.path(), removeError);
      if (removeError) log::Notice(fmt::format("save: can't delete {}: {}", entry.path().string(), removeError.message()));
    }
  }
}

// ---- side files

bool SaveStore::HasSide(std::string_view name) { return ReadSide(name).has_value(); }

// The first request reads the disk and the answer is kept, absence included, so asking for a
// missing flag every frame costs one file read. A file changed by hand afterwards goes unnoticed
// until DeleteAll clears the cache.
std::optional<std::string> SaveStore::ReadSide(std::string_view name) {
  if (!IsSideName(name)) {
    log::Warning(fmt::format("save: \"{}\" is not a side file name (letters, digits, '_', '-', '.')", name));
    return std::nullopt;
  }
  auto it = sides_.find(name);
  if (it == sides_.end())
    it = sides_.emplace(std::string(name), inMemory_ ? std::nullopt : ReadWholeFile(SidePath(name))).first;
  return it->second;
}

void SaveStore::WriteSide(std::string_view name, std::string value) {
  if (!IsSideName(name)) {
    log::Warning(fmt::format("save: \"{}\" is not a side file name (letters, digits, '_', '-', '.'): not written", name));
    return;
  }
  auto it = sides_.find(name);
  // Compares with the cache only: a name neither read nor written so far is queued even if its
  // file already holds this value.
  if (it != sides_.end() && it->second == value) return;
  sides_[std::string(name)] = std::move(value);
  // Every name in pendingSides_ has a value in sides_, which Commit relies on when it dereferences
  // it. Being a set, it holds a name once, so two writes in a frame make one file write with the
  // latest value.
  pendingSides_.emplace(name);
}

// ---- commits

bool SaveStore::WriteSave(std::string& error) {
  // The folder may have gone since the load (a player clearing files by hand): make it again.
  std::error_code ec;
  fs::create_directories(dataFolder_, ec);
  // A folder in the save's place would refuse every rename: it is not written at all.
  if (fs::is_directory(mainFile_, ec)) {
    error = MainPath() + " is a folder, not a file";
    return false;
  }
  const std::string* bytes = nullptr;
  try {
    // Points into the writer's own buffer, valid until the next Encode; both writes below finish
    // with it first.
    bytes = &writer_.Encode(values_);
  } catch (const std::exception& e) {
    error = std::string("can't encode the save: ") + e.what();
    return false;
  }
  // A save the next start would refuse is not written over the last good one.
  if (bytes->size() > kMaxSaveBytes) {
    error = fmt::format("the save has grown to {} bytes, more than a save can hold ({})", bytes->size(), kMaxSaveBytes);
    return false;
  }
  // The main file goes first, and its failure leaves the backup at the last good commit. A failed
  // backup is only logged, because the values have already been stored.
  if (!WriteFileAtomically(mainTarget_, *bytes, error)) return false;
  std::string backupError;
  if (!WriteFileAtomically(backupTarget_, *bytes, backupError)) log::Notice("save: the backup was not updated: " + backupError);
  return true;
}

void SaveStore::ReportWriteFailure(const std::string& error) {
  // A run of failures is logged once; a successful commit clears failing_, so a later run is
  // logged again. writeFailure_ keeps the first reason through both.
  if (!failing_) log::Notice("save: the game can't be saved; it will keep trying: " + error);
  failing_ = true;
  if (writeFailure_.empty()) writeFailure_ = error;
}

bool SaveStore::Commit() {
  if (!HasChanges()) return false;
  if (!opened_) {
    // Writing before the load would replace a save nobody has read.
    if (!failing_) log::Notice("save: a commit before the save was opened is refused");
    failing_ = true;
    return false;
  }
  if (inMemory_) {
    // Kept as they are: there is nowhere to write them.
    dirty_ = false;
    pendingSides_.clear();
    return false;
  }
  std::string error;
  bool ok = true;
  if (dirty_) ok = WriteSave(error);
  // Skipped when the save itself failed, which keeps side files from getting ahead of their
  // values. Each name is dropped only after its write: if a, b and c wait and b fails, b and c
  // remain for the next commit. dirty_ also stays set then, so changed values are written again
  // with them.
  while (ok && !pendingSides_.empty()) {
    const auto next = pendingSides_.begin();
    ok = WriteFileAtomically(SidePath(*next), *sides_[*next], error);
    if (ok) pendingSides_.erase(next);
  }
  if (!ok) {
    ReportWriteFailure(error);
    return false;
  }
  dirty_ = false;
  failing_ = false;
  ++commits_;
  // Runs last, with the count raised and the flags cleared, so a value the callback sets counts as
  // a new change for the next commit.
  if (afterCommit_) afterCommit_();
  return true;
}

void SaveStore::RunPhase(Phase phase) {
  // The result can be dropped: Commit has already recorded a failure and kept the changes for the
  // next frame.
  if (phase == Phase::Commit) Commit();
}

}  // namespace engine
