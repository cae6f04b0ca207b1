#include "content/models/CapSets.h"

namespace content::models {

engine::MeshPtr SecondSetCapMesh(std::string_view) { return nullptr; }

}  // namespace content::models
