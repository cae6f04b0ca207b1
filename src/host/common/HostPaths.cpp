#include "host/common/HostPaths.h"

#include <cstdlib>
#include <filesystem>

namespace host {

std::vector<std::string> BuildResourceRoots() { return {ARROWFALL_BUILT_ASSETS, ARROWFALL_SOURCE_ASSETS}; }

std::string ResolveDataDir(const std::optional<std::string>& given) {
  namespace fs = std::filesystem;
  if (given) return *given;
  // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return (fs::path(xdg) / "arrowfall").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "share" / "arrowfall").string();
  return "arrowfall-data";
}

}  // namespace host
