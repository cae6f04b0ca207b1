#pragma once
// Shipped files by resource path: "table/story_table" names table/story_table.csv below the
// resource root, "Sound/BGM/title" names Sound/BGM/title.ogg. The manifest from paths to files is
// built at start from the host's list of files, so a file added to the assets, by hand or by a
// build step, is found without a list to keep in step.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/host/Platform.h"

namespace engine {

class Resources {
 public:
  explicit Resources(FileSystem& files);

  // The file a resource path names, with its extension. A path that already carries its
  // extension names that file. None when nothing is there (not logged: a question, not a load).
  std::optional<std::string> FileOf(std::string_view path) const;
  bool Exists(std::string_view path) const { return FileOf(path).has_value(); }
  size_t Count() const { return byPath_.size(); }

  // The file's bytes; a missing one is logged and gives none.
  std::optional<std::vector<uint8_t>> Bytes(std::string_view path) const;
  // The file as UTF-8 text without a byte-order mark; a missing file or one that is not UTF-8 is
  // logged and gives none.
  std::optional<std::string> Text(std::string_view path) const;

 private:
  std::optional<std::string> Read(std::string_view path, std::string_view what) const;

  FileSystem& files_;
  std::unordered_map<std::string, std::string> byPath_;  // "table/story_table" -> "table/story_table.csv"
  std::unordered_map<std::string, std::string> byFile_;  // every file, by its own name too
};

}  // namespace engine
