/*
 * Registers a factory for each cap name of both sets; a factory fetches its mesh from its set's
 * function on first use and wraps it in a new part root on each call.
 */
#include <string>
#include <unordered_map>
#include <vector>

#include "content/models/CapSets.h"
#include "content/models/ModelTemplates.h"
#include "content/models/Rig.h"
#include "engine/core/Fault.h"
#include "game/avatar/AvatarPartCatalogue.h"

namespace content::models {
namespace {

using Catalogue = game::AvatarPartCatalogue;
using MeshOf = engine::MeshPtr (*)(std::string_view);

void RegisterSet(engine::Templates& templates, const std::vector<std::string>& names, MeshOf meshOf) {
  for (const std::string& name : names)
    templates.Register(Catalogue::ModelPath(Catalogue::CAP, name), [name, meshOf] {
      // Built on first use and shared by every copy.
      static std::unordered_map<std::string, engine::MeshPtr> cache;
      // Both sets share this one map, so a name found in both would keep whichever mesh was built
      // first.
      auto [it, fresh] = cache.try_emplace(name);
      if (fresh) it->second = meshOf(name);
      // A null mesh stays cached: it is not looked up again, but each further use reports it.
      if (!it->second) engine::ReportFault("caps: no shape for \"" + name + "\"");
      return PartRoot(name, it->second);
    });
}

}  // namespace

void RegisterCapModels(engine::Templates& templates) {
  RegisterSet(templates, Catalogue::NAME_PARTS_CAP, &FirstSetCapMesh);
  RegisterSet(templates, Catalogue::NAME_PARTS_CAP2, &SecondSetCapMesh);
}

}  // namespace content::models
