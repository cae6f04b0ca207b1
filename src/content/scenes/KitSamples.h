#pragma once
// Samples of every widget of the kit, in the player's language: the widgets scene and the gallery
// lay the same samples out at their own sizes.
#include "engine/host/Platform.h"
#include "engine/ui/Panel.h"

namespace content {

struct KitWords {
  const char* play;
  const char* friends;
  const char* settings;
  const char* remove;
  const char* pressed;
  const char* locked;
  const char* tabs[3];
  const char* name;  // what the text field holds
  const char* popupTitle;
  const char* popupBody;
  const char* ok;
  const char* cancel;
};

const KitWords& KitWordsFor(engine::Language language);

// Six buttons on a grid of two columns centred in the card: every look, one held down, one
// disabled, and one with a badge.
void AddButtonSamples(engine::Panel card, const KitWords& words, glm::vec2 button, glm::vec2 gap);

// Toggle and switch, slider, tabs, gauge and a text field with a name in it, in a column
// `width` wide whose rows are `step` apart, centred in the card.
void AddControlSamples(engine::Panel card, const KitWords& words, float width, float step);

// A long list of numbered rows, clipped to `size`.
void AddListSample(engine::Panel card, glm::vec2 size, int rows);

// A dimmer over the whole of `layer` and a popup of `size` on it, with its two buttons.
void AddPopupSample(engine::Panel layer, const KitWords& words, glm::vec2 size, glm::vec2 button);

}  // namespace content
