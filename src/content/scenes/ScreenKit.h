#pragma once
// What the main scene's screens share: words in both languages, filled in the player's language
// each time they show, and the lettering of headings.
#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/Panel.h"

namespace content {

struct Words {
  const char* ja;
  const char* en;
};

// The label shows the words (or a row of the text table) in the player's language whenever it
// is shown, so a change of language reaches every screen the next time it opens.
engine::Label& Say(engine::Label& label, const Words& words);
engine::Label& SayRow(engine::Label& label, int textId);
engine::Button& Say(engine::Button& button, const Words& words);

// Light letters in an ink outline: readable over the sky, the scenery and any ribbon.
engine::TextStyle Heading(float size, const glm::vec4& colour);

// A place pinned to a corner or edge of its panel: the widget's own corner sits on the anchor.
engine::Widget::Place Pinned(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);

}  // namespace content
