/*
 * Builds the boot display, a camera and a canvas with the name, gauge and label, and hangs
 * game::LoadingScene on the canvas object to run it. The loader is handed those widgets and
 * m_startLoad, the function that begins MainSceneLoad. When that load reports it is done, its
 * callback destroys the canvas, loader included, and the boot camera.
 */
#include "content/scenes/BootScene.h"

#include "content/scenes/KitTheme.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Image.h"
#include "engine/ui/Panel.h"
#include "game/app/LoadingScene.h"

namespace content {
namespace {

using engine::Object;

constexpr int kBootCanvasOrder = 100;  // over the main canvas while both stand
constexpr float kCameraDepth = -30.0f;
constexpr glm::vec2 kNameAt{0.0f, 90.0f};
constexpr glm::vec2 kNameSize{900.0f, 160.0f};
constexpr float kNameText = 120.0f;
constexpr glm::vec2 kGaugeAt{0.0f, -110.0f};
constexpr glm::vec2 kGaugeSize{640.0f, 48.0f};
constexpr glm::vec2 kLabelAt{0.0f, -190.0f};
constexpr glm::vec2 kLabelSize{400.0f, 60.0f};
constexpr float kLabelText = 40.0f;
// Words the table is not loaded for yet: both languages, one line.
constexpr const char* kName = "Arrowfall";
constexpr const char* kLoading = "Loading…  読み込み中";

}  // namespace

void BuildBootScene(engine::Scene& scene) {
  UseGameTheme(scene);
  Object& camera = scene.CreateObject("BootCamera");
  camera.SetLocalPosition({0, 0, kCameraDepth});
  camera.Add<engine::Camera>().clearColor = palette::kSkyTop;

  engine::Panel screen = engine::Panel::Screen(scene, "BootCanvas", kBootCanvasOrder);
  screen.GetObject().Add<engine::Image>().color = palette::kSkyTop;
  engine::Panel display = screen.Group("Loading", {.size = {1334, 750}});
  engine::Label& name = display.Text("Name", kName, {.at = kNameAt, .size = kNameSize}).widget;
  name.SetStyle(Heading(kNameText, palette::kGold));
  auto gauge = display.Gauge("Gauge", {.at = kGaugeAt, .size = kGaugeSize});
  engine::Label& label = display.Text("Label", kLoading, {.at = kLabelAt, .size = kLabelSize}).widget;
  label.SetStyle(Heading(kLabelText, palette::kParchment));
  auto catcher = screen.Blocker("TouchCatcher");

  auto& boot = screen.GetObject().Add<game::LoadingScene>();
  boot.loadingSetPref = display.GetObject();
  boot.gage = gauge.widget;
  boot.eventSyste = catcher->GetObject();
  boot.m_loadingText = label.GetObject();
  // Handles rather than references, because the callback runs frames later: a Ref whose object has
  // gone by then tests false and is skipped. Both lambdas hold copies, so nothing depends on the
  // locals here.
  const engine::Ref<Object> bootCanvas(screen.GetObject()), bootCamera(camera);
  // The string passed in is ignored: the main scene is loaded whatever it says. `scene` is held by
  // reference, so it must outlive the load.
  boot.m_startLoad = [&scene, bootCanvas, bootCamera](const std::string&) {
    return MainSceneLoad(scene, PlayerSave::Players, [&scene, bootCanvas, bootCamera] {
      if (bootCanvas) scene.Destroy(*bootCanvas.TryGet());
      if (bootCamera) scene.Destroy(*bootCamera.TryGet());
    });
  };
}

}  // namespace content
