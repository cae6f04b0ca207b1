/*
 * Chooses how long a browser keeps a file from its name alone, and makes and compares entity tags
 * from the stored copy's size and modification time. Nothing is remembered between calls; a file
 * that cannot be read gives an empty tag, which matches no header.
 */
#include "rooms/server/CachePolicy.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <system_error>

#include "rooms/server/HeaderLists.h"

namespace rooms::server {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMinHashDigits = 8;
constexpr std::string_view kWeakPrefix = "W/";

std::string_view WithoutWeakPrefix(std::string_view tag) {
  return tag.substr(0, kWeakPrefix.size()) == kWeakPrefix ? tag.substr(kWeakPrefix.size()) : tag;
}

}  // namespace

bool NamedByContent(const fs::path& file) {
  // Needs the plain file's path: "arrowfall.3f2a9c01bd.wasm.br" would give ".wasm" here and be
  // revalidated on each visit.
  const std::string hash = file.stem().extension().string();  // ".3f2a9c01bd" of "arrowfall.3f2a9c01bd.wasm"
  // The text still holds its leading dot, so eight digits make nine characters.
  if (hash.size() < kMinHashDigits + 1) return false;
  return std::all_of(hash.begin() + 1, hash.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::string_view CacheControlFor(const fs::path& file) { return NamedByContent(file) ? kKeepForAYear : kAlwaysRevalidate; }

std::string EntityTagOf(const fs::path& stored) {
  std::error_code error;
  const uintmax_t size = fs::file_size(stored, error);
  if (error) return {};
  const auto modified = fs::last_write_time(stored, error);
  if (error) return {};
  char tag[48];
  std::snprintf(tag, sizeof tag, "\"%jx-%jx\"", size, static_cast<uintmax_t>(modified.time_since_epoch().count()));
  return tag;
}

bool IfNoneMatchHolds(std::string_view ifNoneMatch, std::string_view tag) {
  // Tested before "*", so a missing tag cannot lead to "not modified".
  if (tag.empty()) return false;
  if (TrimSpace(ifNoneMatch) == "*") return true;
  // Tags are quoted and hold no commas, so the list splits on them.
  bool held = false;
  ForEachListElement(ifNoneMatch, ',', [&](std::string_view listed) {
    held = held || WithoutWeakPrefix(listed) == WithoutWeakPrefix(tag);
  });
  return held;
}

}  // namespace rooms::server
