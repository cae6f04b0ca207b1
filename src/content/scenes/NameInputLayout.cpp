/*
 * Lays out the card where a player enters a name: each edit goes to the change handler of the one
 * CNameInputLayer added here, and both OK and the caller's back button end in its OnClose.
 */
#include "content/scenes/NameInputLayout.h"

#include "content/scenes/ScreenKit.h"
#include "game/screens/CNameInputLayer.h"

namespace content {
namespace {

using engine::Look;
using game::CNameInputLayer;

constexpr Words kHint{"対戦でみんなに見える名前だよ", "Everyone in a match sees this name."};
constexpr Words kOk{"決定", "OK"};

constexpr glm::vec2 kCardAt{0.0f, -40.0f};
constexpr glm::vec2 kCardSize{780.0f, 420.0f};
constexpr glm::vec2 kFieldSize{600.0f, 96.0f};
constexpr float kFieldText = 44.0f;
constexpr float kHintText = 30.0f;
constexpr glm::vec2 kOkSize{300.0f, 96.0f};

}  // namespace

game::CLayerBase& BuildNameInputLayer(engine::Panel layer, game::CLayerController&, engine::Button& back) {
  auto& screen = layer.GetObject().Add<CNameInputLayer>();
  const engine::Ref<CNameInputLayer> to(screen);
  engine::Panel card = layer.Card("Card", {.at = kCardAt, .size = kCardSize});
  // The text is created empty because its words come from the two-language pair through Say; its
  // box is 780 - 80 = 700 units wide, narrower than the card.
  Say(card.Text("Hint", "", {.at = {0, 120}, .size = {kCardSize.x - 80, 60}, .textSize = kHintText}).widget, kHint);
  auto field = card.TextInput("Name", {.at = {0, 20}, .size = kFieldSize, .textSize = kFieldText});
  // Taken from the layer's own constant, so a change to the limit there reaches the field too.
  field->maxLength = CNameInputLayer::kNameMaxLength;
  field.OnChange(to, &CNameInputLayer::OnChangeNameInputField);
  screen.m_inputField = field.widget;
  auto ok = card.Button("OK", "", {.at = {0, -120}, .size = kOkSize, .look = Look::Primary});
  Say(ok.widget, kOk);
  ok.OnClick(to, &CNameInputLayer::OnClose);
  back.onClick.Add(to, &CNameInputLayer::OnClose);
  return screen;
}

}  // namespace content
