/*
 * Turns a request target into a file path in stages, each of which can end the lookup. The query
 * is cut off, escapes are decoded once, and the segments are checked and joined without touching
 * the disk; these stages answer BadTarget. Only then does the file system resolve the path, where
 * a failure is NotFound. Precompressed copies go through that same last stage, and nothing here
 * keeps state between calls.
 */
#include "rooms/server/StaticFiles.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "rooms/server/ContentCoding.h"

namespace rooms::server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIndexFile = "index.html";

std::optional<int> HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Decodes %XX escapes; fails on a broken escape or a decoded NUL.
std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must be present: "%4" at the end has i + 2 equal to the size and fails, while
    // "%41" just fits.
    if (i + 2 >= text.size()) return std::nullopt;
    const auto high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
    if (!high || !low || (*high == 0 && *low == 0)) return std::nullopt;
    // The result is not scanned again, so "%252e" yields the text "%2e" and not a dot.
    out += static_cast<char>(*high * 16 + *low);
    i += 2;
  }
  return out;
}

// The path below the root as checked segments, or nothing when a segment may not be served.
std::optional<fs::path> RelativePath(std::string_view decoded) {
  fs::path relative;
  size_t start = 1;  // past the leading '/'
  while (start <= decoded.size()) {
    const size_t end = std::min(decoded.find('/', start), decoded.size());
    const std::string_view segment = decoded.substr(start, end - start);
    // At the last segment end is the size, so start moves past it and the loop finishes.
    start = end + 1;
    if (segment.empty() || segment == ".") continue;
    // "..", and hidden files such as a stray .git, are never part of the game.
    if (segment.front() == '.') return std::nullopt;
    if (segment.find_first_of("\\:") != std::string_view::npos) return std::nullopt;
    // A segment is non-empty and holds no slash, so this appends below what is there; an absolute
    // path would replace it.
    relative /= std::string(segment);
  }
  // "/a/" becomes a/index.html, but "/a" stays a, and if that is a folder the regular-file test
  // later turns it down.
  if (decoded.empty() || decoded.back() == '/') relative /= std::string(kIndexFile);
  return relative;
}

bool IsInside(const fs::path& root, const fs::path& path) {
  // Compares whole path components, not characters: /srv/game2 is not inside /srv/game, though the
  // text begins the same.
  auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return rootEnd == root.end();
}

// Links are followed before the check, so one that points out of the folder is caught here.
ServedFile ResolveInside(const fs::path& root, const fs::path& candidate) {
  std::error_code error;
  const fs::path resolved = fs::canonical(candidate, error);
  // canonical() also fails for a path that does not exist, so missing, outside and non-regular
  // files all get one answer.
  if (error || !IsInside(root, resolved) || !fs::is_regular_file(resolved, error)) return {Lookup::NotFound, {}};
  return {Lookup::Found, resolved};
}

}  // namespace

ServedFile FindServedFile(const fs::path& root, std::string_view target) {
  target = target.substr(0, target.find_first_of("?#"));
  if (target.empty() || target.front() != '/') return {Lookup::BadTarget, {}};
  const std::optional<std::string> decoded = PercentDecode(target);
  if (!decoded) return {Lookup::BadTarget, {}};
  const std::optional<fs::path> relative = RelativePath(*decoded);
  if (!relative) return {Lookup::BadTarget, {}};
  return ResolveInside(root, root / *relative);
}

StoredCopy ChooseStoredCopy(const fs::path& root, const fs::path& file, std::string_view acceptEncoding) {
  // The table's order is the preference: the first accepted coding with a usable copy wins.
  for (const StoredCoding& coding : kStoredCodings) {
    if (!AcceptsCoding(acceptEncoding, coding.name)) continue;
    fs::path copy = file;
    // += extends the file name itself, where /= would look for a child of the file.
    copy += std::string(coding.suffix);
    if (ServedFile found = ResolveInside(root, copy); found.result == Lookup::Found) return {found.path, coding.name};
  }
  return {file, {}};
}

std::string_view ContentTypeFor(const fs::path& file) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kTypes{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".data", "application/octet-stream"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".ico", "image/x-icon"},
      {".ogg", "audio/ogg"},
      {".txt", "text/plain; charset=utf-8"},
      {".csv", "text/csv; charset=utf-8"},
  }};
  const std::string extension = file.extension().string();
  for (const auto& [ext, type] : kTypes) {
    if (ext == extension) return type;
  }
  return "application/octet-stream";
}

}  // namespace rooms::server
