/*
 * Builds a screen of widget samples under one theme: a camera, then a canvas with three cards and,
 * added last, a popup layer that starts switched off. The words come from the scene's language and
 * are handed to the button, control and popup samples, while the list takes only a size and a row
 * count.
 */
#include "content/scenes/WidgetScene.h"

#include "content/scenes/KitSamples.h"
#include "content/scenes/KitTheme.h"
#include "content/scenes/Palette.h"
#include "content/scenes/StageWords.h"
#include "engine/render/Camera.h"
#include "engine/ui/Panel.h"

namespace content {
namespace {

using engine::Panel;

constexpr float kCameraDepth = -30.0f;

// The popup waits hidden, for scripted touches to open.
void BuildPopup(Panel screen, const KitWords& words) {
  Panel layer = screen.Group("PopupLayer", {.size = {0, 0}});
  layer.GetObject().Get<engine::Widget>()->SetPlace(engine::Widget::Fill());
  AddPopupSample(layer, words, {560, 360}, {220, 90});
  // Switched off only after the sample is inside, so one SetActive(true) on this layer brings back
  // the whole popup.
  layer.GetObject().SetActive(false);
}

}  // namespace

void BuildWidgetScene(engine::Scene& scene) {
  UseGameTheme(scene);
  engine::Object& cam = scene.CreateObject("MainCamera");
  cam.SetLocalPosition({0, 0, kCameraDepth});
  cam.Add<engine::Camera>().clearColor = palette::kSkyLow;

  const KitWords& words = KitWordsFor(SceneLanguage(scene));
  Panel screen = Panel::Screen(scene, "Canvas");
  // Taken as centres, the x positions and widths span -650..-170, -150..290 and 310..650: gaps of
  // 20, so widening one card means moving its neighbours.
  AddButtonSamples(screen.Card("Buttons", {.at = {-410, 0}, .size = {480, 480}}), words, {200, 90}, {20, 30});
  AddControlSamples(screen.Card("Controls", {.at = {70, 0}, .size = {440, 480}}), words, 380, 85);
  AddListSample(screen.Card("ListCard", {.at = {480, 0}, .size = {340, 480}}), {320, 440}, kWidgetListRows);
  BuildPopup(screen, words);
}

}  // namespace content
