#pragma once
// Every widget of the kit on one screen, for looking at and for driving with scripted touches.
#include "engine/scene/Scene.h"

namespace content {

// The list shows this many rows, bound to numbers.
inline constexpr int kWidgetListRows = 1000;

void BuildWidgetScene(engine::Scene& scene);

}  // namespace content
