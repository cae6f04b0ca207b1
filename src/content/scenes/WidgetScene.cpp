#include "content/scenes/WidgetScene.h"

#include "content/scenes/KitTheme.h"
#include "content/scenes/Palette.h"
#include "engine/render/Camera.h"
#include "engine/ui/KitArt.h"
#include "engine/ui/Panel.h"

namespace content {
namespace {

using engine::Look;
using engine::Panel;

constexpr float kCameraDepth = -30.0f;

void BuildButtons(Panel card) {
  card.Button("Primary", "Play", {.at = {-110, 90}, .size = {200, 90}, .look = Look::Primary});
  card.Button("Secondary", "Friends", {.at = {110, 90}, .size = {200, 90}, .look = Look::Secondary});
  card.Button("Plain", "Settings", {.at = {-110, -30}, .size = {200, 90}, .look = Look::Plain});
  card.Button("Danger", "Delete", {.at = {110, -30}, .size = {200, 90}, .look = Look::Danger});
  auto locked = card.Button("Disabled", "Locked", {.at = {-110, -150}, .size = {200, 90}, .look = Look::Primary});
  locked->SetInteractable(false);
  Panel gift(card.Button("WithBadge", "Gifts", {.at = {110, -150}, .size = {200, 90}, .look = Look::Secondary}).widget.GetObject());
  gift.Badge("Badge")->SetCount(3);
}

void BuildControls(Panel card, Panel screen) {
  auto toggle = card.Toggle("Toggle", {.at = {-150, 130}});
  toggle->SetOn(true);
  card.Switch("Switch", {.at = {20, 130}});
  card.Slider("Slider", {.at = {0, 40}}).widget.SetValue(0.3f);
  card.Tabs("Tabs", {"Bows", "Shields", "Hats"}, {.at = {0, -50}, .size = {400, 64}});
  card.Gauge("Gauge", {.at = {0, -120}}).widget.SetValue(0.65f);
  card.TextInput("Name", {.at = {0, -200}, .size = {400, 72}}).widget.maxLength = 12;
}

void BuildList(Panel card) {
  auto list = card.ScrollList("List", {.cell = {300, 64}, .spacing = {0, 10}}, {.size = {320, 440}});
  list->SetSource({.count = [] { return kWidgetListRows; },
                   .make = [](engine::Object& cell) {
                     Panel(cell).Card("Row", {.size = {300, 64}});
                     Panel(*cell.Find("Row")).Text("Number", "", {.size = {260, 50}});
                   },
                   .bind = [](engine::Object& cell, int index) {
                     cell.Find("Row/Number")->Get<engine::Label>()->SetNumber(index);
                   }});
}

void BuildPopup(Panel screen) {
  Panel layer = screen.Group("PopupLayer", {.size = {0, 0}});
  layer.GetObject().Get<engine::Widget>()->SetPlace(engine::Widget::Fill());
  auto dimmer = layer.Dimmer("Dimmer");
  engine::Popup popup = layer.PopupFrame("Popup", "A popup", "Its frame, title and text.", {.size = {560, 360}});
  popup.buttons.Button("Ok", "OK", {.at = {130, 0}, .size = {220, 90}, .look = Look::Primary});
  popup.buttons.Button("Cancel", "Cancel", {.at = {-130, 0}, .size = {220, 90}});
  layer.GetObject().SetActive(false);
  (void)dimmer;
}

}  // namespace

void BuildWidgetScene(engine::Scene& scene) {
  scene.SetService<engine::Theme>(&KitTheme());
  engine::Object& cam = scene.CreateObject("MainCamera");
  cam.SetLocalPosition({0, 0, kCameraDepth});
  cam.Add<engine::Camera>().clearColor = palette::kSkyLow;

  Panel screen = Panel::Screen(scene, "Canvas");
  BuildButtons(screen.Card("Buttons", {.at = {-410, 0}, .size = {480, 480}}));
  BuildControls(screen.Card("Controls", {.at = {70, 0}, .size = {440, 480}}), screen);
  BuildList(screen.Card("ListCard", {.at = {480, 0}, .size = {340, 480}}));
  BuildPopup(screen);
}

}  // namespace content
