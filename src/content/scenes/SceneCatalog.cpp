#include "content/scenes/SceneCatalog.h"

#include "content/scenes/StageScene.h"
#include "content/scenes/WidgetScene.h"

namespace content {
namespace {

struct Entry {
  std::string_view name;
  void (*build)(engine::Scene&);
};

constexpr Entry kScenes[] = {
    {"stage", &BuildStageScene},
    {"poses", &BuildPoseLineup},
    {"widgets", &BuildWidgetScene},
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
