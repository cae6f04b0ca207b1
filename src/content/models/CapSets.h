#pragma once
// The meshes of the two cap sets, in the cap's frame: the head prop's (Rig.h), the crown at
// y = +0.30, the face towards +z. Each cap is one of a kind, so each name has its own shape.
#include <string_view>

#include "engine/render/mesh/Mesh.h"

namespace content::models {

// The first set: helmets and hats of the old kingdom ("m_VikingHelmet01"). nullptr for a name
// the set does not have.
engine::MeshPtr FirstSetCapMesh(std::string_view name);
// The second set: the newer, sillier hats ("Second_m_ChefHat01"). nullptr likewise.
engine::MeshPtr SecondSetCapMesh(std::string_view name);

}  // namespace content::models
