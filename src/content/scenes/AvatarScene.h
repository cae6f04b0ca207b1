#pragma once
// The avatar screen on a sample wardrobe (a throwaway save, as every look scene), a tab at a time: "avatar" opens it as the title does
// (on the hats), "avatar:body", "avatar:head", "avatar:accessory" and "avatar:cap" on that tab.
#include <string_view>

#include "engine/scene/Scene.h"

namespace content {

inline constexpr std::string_view kAvatarScene = "avatar";
// False for a tab name it does not know.
bool BuildAvatarScene(engine::Scene& scene, std::string_view tab);

}  // namespace content
