#include "content/models/CapSets.h"

namespace content::models {

engine::MeshPtr FirstSetCapMesh(std::string_view) { return nullptr; }

}  // namespace content::models
