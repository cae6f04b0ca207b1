// The button-less notes: a card with one message that says something and goes by itself. Five
// looks: plain parchment, red for a warning, a big one, brown, and one marked new.
#include <array>

#include "content/popups/PopupTemplates.h"
#include "content/scenes/Palette.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Widget.h"
#include "engine/ui/Panel.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/popup/Popup.h"

namespace content {
namespace {

using engine::Object;
using engine::Panel;

constexpr glm::vec2 kNoteSize{600.0f, 150.0f};
constexpr glm::vec2 kBigNoteSize{600.0f, 300.0f};
// Taken off all four sides of a note: a 600 by 150 card leaves 536 by 86 for its message, the big
// one 536 by 236.
constexpr float kNoteInset = 32.0f;
constexpr float kNoteText = 36.0f, kBigNoteText = 52.0f;
// The floor for shrinking a long message, as a share of its full size: 36 goes down to 21.6, the
// big note's 52 to 31.2.
constexpr float kMinTextShare = 0.6f;
constexpr glm::vec4 kBrown = palette::Hex(0x8a5a3b);
constexpr glm::vec2 kNewMarkSize{120.0f, 50.0f};
constexpr float kNewMarkText = 30.0f;
constexpr float kNewMarkTilt = 12.0f;  // degrees

struct NoteLook {
  const char* name;
  glm::vec2 size;
  float textSize;
  glm::vec4 card, ink;
  bool markedNew;
};

// By colour index, as GameUtility::kPopupNoneBtn.
constexpr std::array<NoteLook, 5> kLooks = {{
    {"Popup_noneBtn", kNoteSize, kNoteText, palette::kParchment, palette::kInk, false},
    {"Popup_noneBtn_red", kNoteSize, kNoteText, palette::kRed, palette::kParchment, false},
    {"Popup_noneBtn_big", kBigNoteSize, kBigNoteText, palette::kParchment, palette::kInk, false},
    {"Popup_noneBtn_brown", kNoteSize, kNoteText, kBrown, palette::kParchment, false},
    {"Popup_noneBtn_new", kNoteSize, kNoteText, palette::kParchment, palette::kInk, true},
}};

// A red tag reading NEW, tilted over the card's top left corner.
void NewMark(Panel& tree) {
  // Hung on the tree, not the card, which works because the root has the card's size and so the
  // same corner. Before the tilt the tag starts 36 to the right of that corner and 10 below it.
  Panel mark = tree.Card("NewMark", {.at = {kNewMarkSize.x * 0.3f, -kNewMarkSize.y * 0.2f}, .size = kNewMarkSize,
                                      .anchor = {0.0f, 1.0f}});
  mark.GetObject().Get<engine::Image>()->color = palette::kRed;
  mark.GetObject().SetLocalEuler({0.0f, 0.0f, kNewMarkTilt});
  engine::Label& text = mark.Text("Text", "NEW", {.size = kNewMarkSize, .textSize = kNewMarkText}).widget;
  text.SetColour(palette::kParchment);
}

std::unique_ptr<Object> Note(const engine::Scene& scene, const NoteLook& look) {
  auto root = Object::MakeDetached(look.name);
  root->Add<engine::Widget>(engine::Widget::At({0.5f, 0.5f}, {0, 0}, look.size));
  Panel tree(*root, scene);
  Panel card = tree.Card("Card", {.size = look.size});
  card.GetObject().Get<engine::Image>()->color = look.card;
  auto& popup = root->Add<game::Popup>();
  engine::Label& message = card.Text("Message", "", {.size = look.size - glm::vec2(2.0f * kNoteInset)}).widget;
  // The label's own style is the starting point, so whatever is not set here stays as the panel
  // made it.
  engine::TextStyle style = message.Style();
  style.size = look.textSize;
  style.minSize = look.textSize * kMinTextShare;
  style.wrap = true;
  style.colour = look.ink;
  message.SetStyle(style);
  // The popup keeps a bare pointer to the label, which lives in the same tree under the root.
  popup.m_text = &message;
  if (look.markedNew) NewMark(tree);
  return root;
}

}  // namespace

void RegisterNoteTemplates(engine::Scene& scene, engine::Templates& templates) {
  // The index is copied because the builder runs after the loop has ended; the scene is held by
  // reference, so it must outlive every use of these templates. Moving a row of the looks changes
  // which template path gets it.
  for (size_t i = 0; i < kLooks.size(); ++i)
    templates.Register(game::GameUtility::kPopupNoneBtn[i], [&scene, i] { return Note(scene, kLooks[i]); });
}

}  // namespace content
