/*
 * Finds a cap by exact name, table after table, and runs the first match's build function on a
 * fresh builder; an unknown name gives null.
 */
#include <array>

#include "content/models/CapSets.h"
#include "content/models/SecondSetCapKit.h"

namespace content::models {

engine::MeshPtr SecondSetCapMesh(std::string_view name) {
  using namespace second_set;
  const std::array tables{BrimmedHats(), SoftHats(), HelmetsAndPeakedCaps(), CreatureHats(), ThingHats()};
  for (const std::span<const CapShape>& table : tables)
    for (const CapShape& cap : table)
      if (cap.name == name) {
        engine::MeshBuilder b;
        cap.build(b);
        return b.Build();
      }
  return nullptr;
}

}  // namespace content::models
