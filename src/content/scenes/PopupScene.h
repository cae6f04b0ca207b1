#pragma once
// The main scene with its dialogs on show, to judge them: the three-choice popup over its dimmer
// and a speech bubble aimed into each quarter of the screen. On a first run the consent comes
// first, beneath them.
#include "engine/scene/Scene.h"

namespace content {

void BuildPopupScene(engine::Scene& scene);

}  // namespace content
