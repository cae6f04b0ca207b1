#pragma once
// Text files: lines written to the player's data folder, and text resources read.
#include <optional>
#include <string>

namespace game::GameUtility {

// Writes `text` as one line to the file at `path` below the data folder, appending or replacing.
// Refuses (logged, false) a path that is empty, absolute or climbs out with "..", and any write
// without a root scene and its platform.
bool WriteText(const std::string& path, const std::string& text, bool isAdd);
// A text resource by its resource path; none (logged) when it is missing.
std::optional<std::string> LoadText(const std::string& path);

// True when `path` stays inside the folder it is taken from.
bool IsInsideDataPath(const std::string& path);

}  // namespace game::GameUtility
