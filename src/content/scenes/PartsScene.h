#pragma once
// The wardrobe laid out to be looked at: every model of one kind on a grid, each worn by a plain
// body and named under it. "parts:cap" is the first page of caps, "parts:cap:3" the third;
// kinds are body, head, accessory, cap and weapon. A trailing ":side" turns them to the match's view.
#include <string_view>

#include "engine/scene/Scene.h"

namespace content {

inline constexpr std::string_view kPartsScenePrefix = "parts:";

// False for a kind or page that does not exist.
bool BuildPartsScene(engine::Scene& scene, std::string_view kindAndPage);

}  // namespace content
