#pragma once
// A whole match against bots on this device's room link: it enters a ten-player room at once,
// the bots fill it up to ten, and the match runs from the waiting through the run-in and the
// start banner into play, the own archer on the control halves. Each change of the match's state
// is printed with the scene's time (stdout; the page's console in a browser).
#include "engine/scene/Scene.h"

namespace content {

void BuildMatchScene(engine::Scene& scene);

}  // namespace content
