#pragma once
// How long a browser may keep a served file, and the validator it asks again with. The build names
// the game's large files by their content ("arrowfall.3f2a9c01bd.wasm"), so a changed file is a new
// name and the old one may be kept for a year; every other file (the page, the list of those names)
// is asked for again on each visit and answered "not modified" when it has not changed.
#include <filesystem>
#include <string>
#include <string_view>

namespace rooms::server {

inline constexpr std::string_view kKeepForAYear = "public, max-age=31536000, immutable";
inline constexpr std::string_view kAlwaysRevalidate = "no-cache";

// True for a name whose last part before the extension is a content hash: at least eight hex digits.
bool NamedByContent(const std::filesystem::path& file);
std::string_view CacheControlFor(const std::filesystem::path& file);

// A strong validator for the stored file sent (the plain file or one of its precompressed copies),
// from its size and modification time: a rebuilt file gets a new one. Empty when it cannot be read.
std::string EntityTagOf(const std::filesystem::path& stored);

// True when an If-None-Match header names `tag` (or is "*"). Weak tags compare by their opaque
// part, as this header asks.
bool IfNoneMatchHolds(std::string_view ifNoneMatch, std::string_view tag);

}  // namespace rooms::server
