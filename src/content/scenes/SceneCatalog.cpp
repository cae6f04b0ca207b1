#include "content/scenes/SceneCatalog.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/StageScene.h"

namespace content {
namespace {

struct Entry {
  std::string_view name;
  void (*build)(engine::Scene&);
};

constexpr Entry kScenes[] = {
    {"main", &BuildMainScene},
    {"stage", &BuildStageScene},
    {"poses", &BuildPoseLineup},
};

}  // namespace

bool BuildScene(std::string_view name, engine::Scene& scene) {
  for (const Entry& e : kScenes)
    if (e.name == name) {
      e.build(scene);
      return true;
    }
  return false;
}

std::string SceneNames() {
  std::string names;
  for (const Entry& e : kScenes) names += (names.empty() ? "" : ", ") + std::string(e.name);
  return names;
}

}  // namespace content
