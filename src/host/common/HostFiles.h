#pragma once
// Files of a host on a real file system: resources from a list of roots (built files first, then
// sources), the player's data in one folder.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/Platform.h"

namespace host {

class HostFiles : public engine::FileSystem {
 public:
  // Roots that do not exist are skipped; the data folder is made when the save is first opened.
  HostFiles(std::vector<std::filesystem::path> resourceRoots, std::string dataDir);

  std::optional<std::string> ReadResource(const std::string& relativePath) override;
  std::vector<std::string> ListResources() override;
  std::string DataDir() override { return dataDir_; }

 private:
  std::vector<std::filesystem::path> roots_;
  std::string dataDir_;
};

// The resource roots of this build: its built assets, then the source assets.
std::vector<std::filesystem::path> BuildResourceRoots();

// The data folder: the one given, else $XDG_DATA_HOME/arrowfall, else ~/.local/share/arrowfall.
std::string ResolveDataDir(const std::optional<std::string>& given);

}  // namespace host
