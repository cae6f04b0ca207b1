// The name dialog in the popups' look: a parchment card with its title on top, the text field
// between two side texts in the middle, and the OK button below.
#include "content/popups/PopupTemplates.h"
#include "engine/render/ui/Widget.h"
#include "engine/ui/Panel.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/popup/InputText.h"

namespace content {
namespace {

using engine::Object;
using engine::Panel;

constexpr glm::vec2 kCardSize{780.0f, 400.0f};
constexpr glm::vec2 kFieldSize{400.0f, 84.0f};
constexpr glm::vec2 kSideSize{150.0f, 84.0f};
constexpr glm::vec2 kButtonSize{250.0f, 92.0f};
constexpr float kEdge = 36.0f;
constexpr float kTitleHeight = 60.0f, kTitleText = 40.0f;
constexpr float kSideGap = 12.0f;   // between the field and a side text
constexpr float kFieldRaise = 20.0f;  // the field's row sits a little above the card's middle
constexpr int kNameLength = 10;       // characters

std::unique_ptr<Object> InputDialog(const engine::Scene& scene) {
  auto root = Object::MakeDetached("InputTextDialog");
  root->Add<engine::Widget>(engine::Widget::At({0.5f, 0.5f}, {0, 0}, kCardSize));
  Panel tree(*root, scene);
  Panel card = tree.Card("Card", {.size = kCardSize});
  auto& dialog = root->Add<game::InputText>();
  dialog.m_title = card.Text("Title", "", {.at = {0, -kEdge}, .size = {kCardSize.x - 2 * kEdge, kTitleHeight},
                                           .anchor = {0.5f, 1.0f}, .textSize = kTitleText});
  engine::TextInput& field = card.TextInput("Field", {.at = {0, kFieldRaise}, .size = kFieldSize}).widget;
  field.maxLength = kNameLength;
  dialog.m_inputField = &field;
  const float side = (kFieldSize.x + kSideSize.x) * 0.5f + kSideGap;
  dialog.m_leftText = card.Text("Left", "", {.at = {-side, kFieldRaise}, .size = kSideSize});
  dialog.m_rightText = card.Text("Right", "", {.at = {side, kFieldRaise}, .size = kSideSize});
  dialog.m_closeButton = card.Button("OK", "OK", {.at = {0, kEdge}, .size = kButtonSize, .anchor = {0.5f, 0.0f},
                                                  .look = engine::Look::Primary});
  return root;
}

}  // namespace

void RegisterInputTemplates(engine::Scene& scene, engine::Templates& templates) {
  templates.Register(game::GameUtility::kInputTextDialog, [&scene] { return InputDialog(scene); });
}

}  // namespace content
