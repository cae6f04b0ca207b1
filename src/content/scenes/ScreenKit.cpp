/*
 * Attaches localized words to labels and buttons, and supplies the text style and edge-pinned
 * placement that the screen layouts build on.
 */
#include "content/scenes/ScreenKit.h"

#include "content/scenes/Palette.h"
#include "game/app/ui/CLocalization.h"

namespace content {
namespace {

constexpr float kHeadingOutline = 0.09f;  // of the em
constexpr float kHeadingShrink = 0.6f;    // a long name shrinks to this before it overflows

// Adds a new component on each call, so a label should be given its words once.
game::CLocalization& LocalizationOn(engine::Label& label) {
  auto& localization = label.GetObject().Add<game::CLocalization>();
  localization.m_text = &label;
  return localization;
}

}  // namespace

engine::Label& Say(engine::Label& label, const Words& words) {
  // The order is fixed: Japanese first, then English.
  LocalizationOn(label).m_localizeStrArr = {words.ja, words.en};
  return label;
}

engine::Label& SayRow(engine::Label& label, int textId) {
  LocalizationOn(label).m_textId = textId;
  return label;
}

engine::Button& Say(engine::Button& button, const Words& words) {
  // A button without a label is returned unchanged and the words are dropped.
  if (engine::Label* label = button.GetLabel()) Say(*label, words);
  return button;
}

engine::TextStyle Heading(float size, const glm::vec4& colour) {
  engine::TextStyle style;
  style.size = size;
  // At size 76 the text may shrink to 45.6, with an outline of 6.84.
  style.minSize = size * kHeadingShrink;
  style.wrap = false;
  style.colour = colour;
  style.outlineWidth = size * kHeadingOutline;
  style.outlineColour = palette::kInk;
  return style;
}

engine::Widget::Place Pinned(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  engine::Widget::Place place = engine::Widget::At(anchor, offset, size);
  // With anchor {0.5, 1} and offset {0, -20}, the widget's top edge hangs 20 below the panel's
  // top.
  place.pivot = anchor;
  return place;
}

}  // namespace content
