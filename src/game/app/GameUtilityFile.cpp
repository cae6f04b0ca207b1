/*
 * Appends or replaces text files below the platform's data folder, and reads text from the
 * resources. Both reach their service through the root scene, so neither works before there is
 * one. Failures are logged and returned rather than thrown.
 */
#include "game/app/GameUtilityFile.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/host/Platform.h"
#include "engine/resource/Resources.h"
#include "game/app/CGameManager.h"

namespace game::GameUtility {

bool IsInsideDataPath(const std::string& path) {
  const std::filesystem::path p(path);
  // Joining a folder with an absolute path, or with one that has another root name, drops the
  // folder, so such paths are refused before WriteText joins them.
  if (path.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Compares whole parts: "a..b.txt" passes, while "logs/../x.txt" is refused even though it would
  // end up inside.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

bool WriteText(const std::string& path, const std::string& text, bool isAdd) {
  if (!IsInsideDataPath(path)) {
    engine::log::Warning("WriteText: データフォルダの外には書かない: \"" + path + "\"");
    return false;
  }
  engine::Scene* scene = CGameManager::RootScene();
  const engine::Platform* platform = scene ? scene->GetService<engine::Platform>() : nullptr;
  if (!platform || !platform->files) {
    engine::log::Warning("WriteText: データフォルダがない: \"" + path + "\"");
    return false;
  }
  const std::filesystem::path file = std::filesystem::path(platform->files->DataDir()) / path;
  std::error_code ec;
  // With an error code this does not throw; if the folder could not be made, opening the file
  // fails and the stream test below reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, isAdd ? std::ios::app : std::ios::trunc);
  out << text << '\n';
  if (!out) {
    engine::log::Warning("WriteText: 書けなかった: \"" + file.string() + "\"");
    return false;
  }
  return true;
}

std::optional<std::string> LoadText(const std::string& path) {
  engine::Scene* scene = CGameManager::RootScene();
  const engine::Resources* resources = scene ? scene->GetService<engine::Resources>() : nullptr;
  if (!resources) {
    engine::log::Warning("LoadText: リソースがない: \"" + path + "\"");
    return std::nullopt;
  }
  return resources->Text(path);
}

}  // namespace game::GameUtility
