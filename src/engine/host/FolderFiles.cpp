#include "engine/host/FolderFiles.h"

#include <fstream>
#include <iterator>

namespace engine {

FolderFiles::FolderFiles(std::string resourceRoot, std::string dataDir)
    : root_(std::move(resourceRoot)), dataDir_(std::move(dataDir)) {}

std::optional<std::string> FolderFiles::ReadResource(const std::string& relativePath) {
  // Resource paths never climb out of the root.
  if (relativePath.empty() || relativePath.front() == '/' || relativePath.find("..") != std::string::npos)
    return std::nullopt;
  std::ifstream in(root_ + "/" + relativePath, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace engine
