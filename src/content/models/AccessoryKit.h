#pragma once
// The shapes accessories share: shells that follow the skull (bands, masks, hoods, beards) and
// the colours read from a name; flat badges are the mesh kit's slabs. Everything is in the head prop's
// frame (HeadFrame.h): the skull's centre at the origin, the crown up (+y), the face towards +z.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/models/Chunky.h"
#include "content/models/HeadFrame.h"
#include "engine/render/mesh/MeshKit.h"

namespace content::models {

// An accessory is drawn as two meshes: the body, ringed with ink, and the small details on it
// (paint, freckles, gems, rivets) that an outline would turn into scribbles.
struct AccessoryPieces {
  engine::MeshBuilder body;
  engine::MeshBuilder detail;
};

// A piece of shell over the skull between two azimuths (lon) and two elevations (lat), from `under` to
// `over` above the surface (both >= 0), closed by rims on its four edges. `under` equal to
// `over` gives a bare skin (paint) without inner side or rims.
struct Shell {
  float lon0, lon1;
  float lat0, lat1;
  float under, over;
  int lonSteps = 12;
  int latSteps = 3;
};
engine::Mesh ShellMesh(const Shell& shell, const glm::vec4& colour);

// The Euler degrees that turn +z (a badge's face) towards `normal`.
glm::vec3 FacingEuler(const glm::vec3& normal);

// The n-th colour word of a name, `otherwise` when it has fewer.
glm::vec4 NthColour(std::string_view name, size_t n, const glm::vec4& otherwise);
// The number that follows `stem` in a name: "Headband 07 Red" with "Headband " gives 7; 0 when none.
int StyleNumber(std::string_view name, std::string_view stem);

// Metals and the ink of small dark details, shared by every accessory.
inline constexpr glm::vec4 kGoldMetal{1.0f, 0.79f, 0.24f, 1.0f};
inline constexpr glm::vec4 kSilverMetal{0.78f, 0.8f, 0.85f, 1.0f};
inline constexpr glm::vec4 kBronzeMetal{0.8f, 0.5f, 0.27f, 1.0f};
inline constexpr glm::vec4 kDetailInk{0.23f, 0.2f, 0.27f, 1.0f};

}  // namespace content::models
