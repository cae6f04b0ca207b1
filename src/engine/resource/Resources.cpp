#include "engine/resource/Resources.h"

#include <utf8.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// "Sound/BGM/title.ogg" -> "Sound/BGM/title"; a dot in a folder name is not an extension.
std::string WithoutExtension(const std::string& file) {
  const size_t slash = file.rfind('/');
  const size_t dot = file.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1) return file;
  return file.substr(0, dot);
}

}  // namespace

Resources::Resources(FileSystem& files) : files_(files) {
  // The host lists built files before sources, so a built file (arrow.png) wins over the source it
  // was made from (arrow.svg): the first file listed for a path is the one it names.
  for (const std::string& file : files.ListResources()) {
    byFile_.emplace(file, file);
    byPath_.emplace(WithoutExtension(file), file);
  }
}

std::optional<std::string> Resources::FileOf(std::string_view path) const {
  const std::string key(path);
  if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;
  if (auto it = byFile_.find(key); it != byFile_.end()) return it->second;
  return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path, std::string_view what) const {
  const std::optional<std::string> file = FileOf(path);
  std::optional<std::string> bytes = file ? files_.ReadResource(*file) : std::nullopt;
  if (!bytes) log::Warning("resources: no " + std::string(what) + " at \"" + std::string(path) + "\"");
  return bytes;
}

std::optional<std::vector<uint8_t>> Resources::Bytes(std::string_view path) const {
  std::optional<std::string> bytes = Read(path, "file");
  if (!bytes) return std::nullopt;
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> Resources::Text(std::string_view path) const {
  std::optional<std::string> text = Read(path, "text");
  if (!text) return std::nullopt;
  if (std::string_view(*text).substr(0, kByteOrderMark.size()) == kByteOrderMark) text->erase(0, kByteOrderMark.size());
  if (const auto bad = utf8::find_invalid(text->begin(), text->end()); bad != text->end()) {
    log::Warning("resources: \"" + std::string(path) + "\" is not UTF-8 text (byte " + std::to_string(bad - text->begin()) + ")");
    return std::nullopt;
  }
  return text;
}

}  // namespace engine
