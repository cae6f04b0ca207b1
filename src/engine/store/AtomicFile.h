#pragma once
// Whole-file reads and writes that a crash can't leave half done.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes, or none when it can't be opened.
std::optional<std::string> ReadWholeFile(const std::string& path);

// A file written again and again: the names a write uses, worked out once, so that writing it
// makes no strings.
struct AtomicTarget {
  explicit AtomicTarget(std::string path);
  std::string path;
  std::string temp;    // the write in progress, beside it
  std::string folder;  // whose entry the rename changes
};

// Writes a temporary file beside `path`, flushes it to the device, then renames it over `path`:
// afterwards `path` holds either its old bytes or all of the new ones. On failure `error` says why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);
bool WriteFileAtomically(const AtomicTarget& target, std::string_view bytes, std::string& error);

// The same for a copy of the file at `from`, made without reading it into memory.
bool CopyFileAtomically(const std::string& from, const std::string& path, std::string& error);

}  // namespace engine
