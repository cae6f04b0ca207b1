#pragma once
// A device under test, and one run of the main scene on it, with the save prepared as a test
// needs it and taps on its widgets as a finger would give them.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/scenes/SceneCatalog.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "game/app/CGameManager.h"
#include "game/data/SaveLoad.h"
#include "host/common/HostPaths.h"
#include "host/common/LocalDevice.h"
#include "host/common/SceneServices.h"
#include "host/headless/ManualClock.h"
#include "support/TempDir.h"

namespace testsupport {

// What the save holds before the main scene starts: ints by key, and first flags. The privacy
// terms count as agreed.
struct SavedState {
  std::map<game::SAVE_KEY, int> ints;
  std::vector<game::FIRST_FLAG_KEY> flags;
};

// One device under test: a data folder of its own, the clock at a fixed morning, a device in
// English, a screen, the scene and its services, with the save bound once prepared.
struct DeviceUnderTest {
  explicit DeviceUnderTest(uint64_t seed = 1) : scene{seed} {}
  ~DeviceUnderTest() { services.reset(); }

  // The screen's shape, the scene's services and the save; the privacy terms agreed or not.
  void Prepare(glm::ivec2 size = {1334, 750}, bool agreed = true) {
    screen.size = size;
    scene.SetService<engine::Screen>(&screen);
    services = std::make_unique<host::SceneServices>(scene, platform);
    game::SaveLoad::Bind(&services->Store());
    game::SaveLoad::Save(game::SAVE_KEY::IS_AGREE_PRIVACY, agreed);
  }
  // Where a finger touches the centre of a widget of the main canvas, in the screen's pixels.
  static glm::vec2 ScreenPointOf(const engine::Object& widget) {
    engine::Canvas& canvas = *game::CGameManager::instance->m_mainCanvas;
    canvas.Layout();
    return canvas.CanvasToScreen(canvas.WorldToCanvas(glm::vec3(widget.WorldMatrix()[3])));
  }

  TempDir data;
  engine::FolderFiles files{host::BuildResourceRoots(), data.Path().string()};
  host::ManualClock clock{{2026, 12, 29, 8, 0, 0}};
  host::LocalDevice device{engine::Language::English};
  engine::Platform platform{&clock, &files, &device};
  engine::Screen screen;
  engine::Scene scene;
  std::unique_ptr<host::SceneServices> services;
};

struct MainSceneRun : DeviceUnderTest {
  static constexpr int kSettleFrames = 10;

  explicit MainSceneRun(const SavedState& saved, glm::ivec2 size = {1334, 750}, const char* sceneName = "main") {
    Prepare(size);
    for (const auto& [key, value] : saved.ints) game::SaveLoad::Save(key, value);
    for (game::FIRST_FLAG_KEY flag : saved.flags) game::SaveLoad::SaveFirstFlag(flag, true);
    content::BuildScene(sceneName, scene);
    scene.RunFrames(kSettleFrames);
  }

  // A tap on the centre of a widget, then the frames for what it starts to settle.
  void Tap(const engine::Object& widget) {
    const glm::vec2 at = ScreenPointOf(widget);
    scene.GetInput().TouchDown(0, at);
    scene.RunFrame();
    scene.GetInput().TouchUp(0, at);
    scene.RunFrames(kSettleFrames * 2);
  }
  static engine::Object& Find(const engine::Object& under, const std::string& path) {
    engine::Object* o = under.Find(path);
    if (!o) throw std::runtime_error("no " + path + " under " + under.Name());
    return *o;
  }
};

}  // namespace testsupport
