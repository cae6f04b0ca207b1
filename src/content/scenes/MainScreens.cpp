#include "content/scenes/MainScreens.h"

#include <array>
#include <string>

#include "content/scenes/Palette.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/render/ui/Widget.h"

namespace content {
namespace {

using engine::Widget;
using Id = game::CLayerController::LAYER_ID;
using palette::Hex;

constexpr glm::vec2 kBackButtonSize{120.0f, 88.0f};
constexpr glm::vec2 kBackButtonInset{28.0f, -28.0f};  // from the top-left corner
constexpr glm::vec2 kTitleBarSize{0.0f, 110.0f};     // stretched across, this tall
constexpr glm::vec2 kPlaceholderSize{760.0f, 300.0f};
constexpr float kTitleSize = 52.0f;
constexpr float kPlaceholderTextSize = 34.0f;

// Each screen's ground colour, by layer id: the title in the sky's blue, the match's screens in
// the arena's greens, the shops in gold and the talk in pink.
constexpr std::array<glm::vec4, game::CLayerController::kLayerCount> kGround = {
    Hex(0x3a6ea5), Hex(0x5b3f8c), Hex(0x2f7d4f), Hex(0x4fb2f5), Hex(0x7a4fb5), Hex(0x39a96b),
    Hex(0xc9922a), Hex(0x2f7d4f, 0.0f), Hex(0x55607a), Hex(0x8c5a2b), Hex(0x6b6bb0), Hex(0xd957b5),
    Hex(0xe07fc4), Hex(0x2b2340, 0.0f), Hex(0xffc93c), Hex(0xff9f1c), Hex(0x2b2340),
};

engine::Object& Panel(engine::Object& parent, const char* name, const Widget::Place& place, const glm::vec4& colour) {
  engine::Object& o = parent.CreateChild(name);
  o.Add<Widget>(place);
  o.Add<engine::Image>().color = colour;
  return o;
}

void Text(engine::Object& parent, const char* name, const Widget::Place& place, const std::string& text, float size) {
  engine::Object& o = parent.CreateChild(name);
  o.Add<Widget>(place);
  o.Add<engine::Label>(text, engine::TextStyle{.size = size});
}

void BuildLayer(engine::Object& canvas, Id id, game::CLayerController& controller) {
  const std::string name(game::CLayerController::LayerName(id));
  engine::Object& layer = Panel(canvas, name.c_str(), Widget::Fill(), kGround[static_cast<size_t>(id)]);
  // The match's overlays (announcements, quick messages) lie over the match: they have no ground.
  Widget::Place bar = Widget::Fill();
  bar.anchorMin = {0.0f, 1.0f};
  bar.pivot = {0.5f, 1.0f};
  bar.sizeDelta = kTitleBarSize;
  engine::Object& title = Panel(layer, "TitleBar", bar, palette::kInk);
  Text(title, "Name", Widget::Fill(), name, kTitleSize);
  // Where the screen's content comes.
  engine::Object& placeholder = Panel(layer, "Content", Widget::At({0.5f, 0.45f}, {0, 0}, kPlaceholderSize), palette::kParchment);
  Text(placeholder, "Name", Widget::Fill(), name, kPlaceholderTextSize);
  // The back way: the back key (Escape) works on every layer; this is its button's place.
  engine::Object& back = Panel(layer, "BackButton", Widget::At({0.0f, 1.0f}, {0, 0}, kBackButtonSize), palette::kOrange);
  Widget::Place backPlace = back.Get<Widget>()->GetPlace();
  backPlace.pivot = {0.0f, 1.0f};
  backPlace.offset = kBackButtonInset;
  back.Get<Widget>()->SetPlace(backPlace);
  Text(back, "Arrow", Widget::Fill(), "\xE2\x86\x90", kTitleSize);  // a left arrow

  auto& base = layer.Add<game::CLayerBase>();
  layer.SetActive(false);
  controller.m_layers[static_cast<size_t>(id)] = &base;
}

}  // namespace

void BuildLayers(engine::Object& canvas, game::CLayerController& controller) {
  for (int i = 0; i < game::CLayerController::kLayerCount; ++i) BuildLayer(canvas, static_cast<Id>(i), controller);
}

}  // namespace content
