#pragma once
// The avatar screen on a sample wardrobe (a throwaway save, as every look scene), a tab at a time: "avatar" opens it as the title does
// (on the hats), "avatar:body", "avatar:head", "avatar:accessory" and "avatar:cap" on that tab;
// "avatar:profile" and "avatar:profile:past" the record panel on this season and the one before,
// "avatar:shield", "avatar:shield:pose" and "avatar:pose" the soldiers at rest and in their poses,
// "avatar:locked" a new player's tap on the soldier switch, "avatar:cheer" the cheer game's switch
// just switched on and "avatar:cheer:first" as it first shows, off.
#include <string_view>

#include "engine/scene/Scene.h"

namespace content {

inline constexpr std::string_view kAvatarScene = "avatar";
// False for a tab name it does not know.
bool BuildAvatarScene(engine::Scene& scene, std::string_view name);

}  // namespace content
