/*
 * Serves resources from an ordered list of root folders and works out where the player's data
 * lives. The constructor keeps the roots that exist, and both reading and listing go through them
 * in that order, so a file in an earlier root hides its namesake in a later one.
 */
#include "host/common/HostFiles.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace host {
namespace fs = std::filesystem;

namespace {

// A resource path stays below its root: no absolute paths, no "..".
bool StaysInside(const fs::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  // Whole path parts are compared: "ui/../x" is refused, while a file named "a..b" passes.
  for (const fs::path& part : relative)
    if (part == "..") return false;
  return true;
}

}  // namespace

HostFiles::HostFiles(std::vector<fs::path> resourceRoots, std::string dataDir) : dataDir_(std::move(dataDir)) {
  // The error code keeps the check from throwing; a root that cannot be examined counts as
  // missing.
  std::error_code ec;
  for (fs::path& root : resourceRoots)
    if (fs::is_directory(root, ec)) roots_.push_back(std::move(root));
}

std::optional<std::string> HostFiles::ReadResource(const std::string& relativePath) {
  const fs::path relative(relativePath);
  if (!StaysInside(relative)) {
    engine::LogWarning("files: \"" + relativePath + "\" is not a path inside the resources");
    return std::nullopt;
  }
  // A root where the read fails is passed over for the next.
  for (const fs::path& root : roots_)
    if (auto bytes = engine::ReadWholeFile((root / relative).string())) return bytes;
  return std::nullopt;
}

std::vector<std::string> HostFiles::ListResources() {
  std::vector<std::string> listed;
  std::set<std::string> seen;
  for (const fs::path& root : roots_) {
    std::vector<std::string> inRoot;
    std::error_code ec;
    // An error while walking ends this root's listing but keeps the files found so far.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file(ec)) inRoot.push_back(fs::relative(it->path(), root, ec).generic_string());
    // Directory order is unspecified, so each root is sorted to give the same list on every run.
    std::sort(inRoot.begin(), inRoot.end());
    // A name present in two roots is listed once, at its place in the first.
    for (std::string& file : inRoot)
      if (seen.insert(file).second) listed.push_back(std::move(file));
  }
  return listed;
}

std::vector<fs::path> BuildResourceRoots() { return {ARROWFALL_BUILT_ASSETS, ARROWFALL_SOURCE_ASSETS}; }

std::string ResolveDataDir(const std::optional<std::string>& given) {
  if (given) return *given;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative value falls through to HOME.
  if (xdg && *xdg == '/') return (fs::path(xdg) / "arrowfall").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "share" / "arrowfall").string();
  return "arrowfall-data";
}

}  // namespace host
