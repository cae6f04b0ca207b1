#pragma once
// Where a widget on show sits on the screen, found by its names: what scripted taps aim at, so a
// script names the button it means ("ModeMenu/TenPlayers") and survives a change of layout.
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/scene/Scene.h"

namespace host {

// The screen point (pixels, origin top left) at the middle of the first object active in the hierarchy, under a
// canvas, whose name is the path's last name and whose ancestors carry the path's other names in
// order, not necessarily as direct parents: "Grid/Cell 1/Button". None when nothing shown matches.
std::optional<glm::vec2> ShownWidgetPoint(engine::Scene& scene, std::string_view path);

}  // namespace host
