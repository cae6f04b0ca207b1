#pragma once
// Files from folders on disk: resources below one root, player data in another. What the desktop
// host, tools and tests read resources with.
#include <string>

#include "engine/host/Platform.h"

namespace engine {

class FolderFiles : public FileSystem {
 public:
  FolderFiles(std::string resourceRoot, std::string dataDir);
  std::optional<std::string> ReadResource(const std::string& relativePath) override;
  std::string DataDir() override { return dataDir_; }

 private:
  std::string root_;
  std::string dataDir_;
};

}  // namespace engine
