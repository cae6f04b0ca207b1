/*
 * Looks resources up in a list of root folders, in order, and remembers which files are expected
 * to turn up later. The roots are settled at construction, but presence is asked of the disk each
 * time, so a file written during play is noticed without a refresh. Paths from callers pass
 * StaysInside before they are joined to a root.
 */
#include "engine/host/FolderFiles.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Resource paths never climb out of the root: no absolute paths, no "..".
bool StaysInside(const std::string& relativePath) {
  const fs::path relative(relativePath);
  // has_root_name also catches a Windows path such as "C:x", which names a drive yet is not
  // absolute.
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const fs::path& part : relative)
    if (part == "..") return false;
  return true;
}

}  // namespace

FolderFiles::FolderFiles(std::string resourceRoot, std::string dataDir)
    : FolderFiles(std::vector<std::string>{std::move(resourceRoot)}, std::move(dataDir)) {}

FolderFiles::FolderFiles(const std::vector<std::string>& resourceRoots, std::string dataDir) : dataDir_(std::move(dataDir)) {
  std::error_code ec;
  // A folder created after this point is not picked up as a root.
  for (const std::string& root : resourceRoots)
    if (fs::is_directory(root, ec)) roots_.push_back(root);
}

std::optional<std::string> FolderFiles::ReadResource(const std::string& relativePath) {
  if (!StaysInside(relativePath)) {
    log::Warning("files: \"" + relativePath + "\" is not a path inside the resources");
    return std::nullopt;
  }
  for (const std::string& root : roots_)
    if (auto bytes = ReadWholeFile((fs::path(root) / relativePath).string())) return bytes;
  return std::nullopt;
}

void FolderFiles::ExpectLater(const std::vector<std::string>& relativePaths) {
  for (const std::string& path : relativePaths)
    if (StaysInside(path) && !Present(path)) arriving_.insert(path);
}

bool FolderFiles::Present(const std::string& relativePath) const {
  // With an error code, a folder that cannot be examined counts as not having the file instead of
  // throwing.
  std::error_code ec;
  for (const std::string& root : roots_)
    if (fs::is_regular_file(fs::path(root) / relativePath, ec)) return true;
  return false;
}

// Asked every frame while music waits for its file, so a file that has come is forgotten at once.
bool FolderFiles::ResourceArriving(const std::string& relativePath) {
  const auto found = arriving_.find(relativePath);
  if (found == arriving_.end()) return false;
  if (!Present(relativePath)) return true;
  arriving_.erase(found);
  return false;
}

std::vector<std::string> FolderFiles::ListResources() {
  std::vector<std::string> listed;
  std::set<std::string> seen;
  for (const std::string& root : roots_) {
    std::vector<std::string> inRoot;
    std::error_code ec;
    // An error during the walk ends this root's listing early; the files found before it are kept.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file(ec)) inRoot.push_back(fs::relative(it->path(), root, ec).generic_string());
    // Directory order is unspecified, so sorting makes the list repeatable; doing it per root
    // keeps earlier roots first.
    std::sort(inRoot.begin(), inRoot.end());
    // A path that several roots share is listed once, at the place of the first root that has it.
    for (std::string& file : inRoot)
      if (seen.insert(file).second) listed.push_back(std::move(file));
  }
  return listed;
}

}  // namespace engine
