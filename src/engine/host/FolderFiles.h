#pragma once
// Files from folders on disk: resources below one or more roots (the first root that has a file
// wins, so built files listed before their sources replace them), player data in another folder.
// What the hosts, tools and tests read resources with.
#include <set>
#include <string>
#include <vector>

#include "engine/host/Platform.h"

namespace engine {

class FolderFiles : public FileSystem {
 public:
  FolderFiles(std::string resourceRoot, std::string dataDir);
  // Roots that do not exist are skipped.
  FolderFiles(const std::vector<std::string>& resourceRoots, std::string dataDir);

  std::optional<std::string> ReadResource(const std::string& relativePath) override;
  std::vector<std::string> ListResources() override;
  std::string DataDir() override { return dataDir_; }

  // Files that are written below a root later, while the game runs: until one is there, it is
  // arriving rather than missing.
  void ExpectLater(const std::vector<std::string>& relativePaths);
  bool ResourceArriving(const std::string& relativePath) override;

 private:
  bool Present(const std::string& relativePath) const;

  std::vector<std::string> roots_;
  std::set<std::string> arriving_;
  std::string dataDir_;
};

}  // namespace engine
