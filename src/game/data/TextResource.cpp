/*
 * Finds a text resource by trying its path with .csv and then .txt in the bound file system; the
 * first hit wins, and with nothing bound the read fails and is logged.
 */
#include "game/data/TextResource.h"

#include "engine/core/Log.h"
#include "engine/host/Platform.h"

namespace game {
namespace {
engine::FileSystem* g_files = nullptr;
constexpr const char* kTextExtensions[] = {".csv", ".txt"};
}  // namespace

void BindTextResources(engine::FileSystem* files) { g_files = files; }

std::optional<std::string> ReadTextResource(const std::string& path) {
  if (g_files)
    for (const char* extension : kTextExtensions)
      if (auto text = g_files->ReadResource(path + extension)) return text;
  engine::log::Error("リソースが見つからない: " + path);
  return std::nullopt;
}

}  // namespace game
