#pragma once
// Where a host on a real file system finds the game's files and keeps the player's.
#include <optional>
#include <string>
#include <vector>

namespace host {

// The resource roots of this build: its built assets, then the source assets.
std::vector<std::string> BuildResourceRoots();

// The data folder: the one given, else $XDG_DATA_HOME/arrowfall, else ~/.local/share/arrowfall.
std::string ResolveDataDir(const std::optional<std::string>& given);

}  // namespace host
