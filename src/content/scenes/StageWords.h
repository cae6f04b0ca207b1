#pragma once
// The stage's words in the player's language, and the font stack that language reads best in.
#include "engine/host/Platform.h"
#include "engine/scene/Scene.h"

namespace content {

struct StageWords {
  const char* speed;
  const char* super;
  const char* hero;    // the dressing-room preview's character
  const char* blue;    // names over the two players
  const char* red;
  int font;            // TextStyle::font
};

// Japanese unless the scene's device says otherwise.
engine::Language SceneLanguage(const engine::Scene& scene);
const StageWords& WordsFor(engine::Language language);

}  // namespace content
