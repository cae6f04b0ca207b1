/*
 * Turns accessory names into objects for the template registry. Registration only stores a maker
 * for each catalogue name; when one runs, it fetches the meshes from a cache, building them by
 * name prefix the first time, and hangs them on a fresh root. The body keeps its outline while the
 * detail is drawn without one.
 */
#include <string>
#include <unordered_map>

#include "content/models/AccessoryShapes.h"
#include "content/models/ModelTemplates.h"
#include "content/models/Rig.h"
#include "engine/core/Fault.h"
#include "engine/render/MeshRenderer.h"
#include "game/avatar/AvatarPartCatalogue.h"

namespace content::models {
namespace {

using Catalogue = game::AvatarPartCatalogue;
using Family = AccessoryPieces (*)(std::string_view);

// Each accessory's family is the start of its name.
struct FamilyRow {
  std::string_view prefix;
  Family make;
};
// The first matching prefix wins, so a prefix that begins another must come after the longer one.
constexpr FamilyRow kFamilies[] = {
    {"Antlers", &Antlers},     {"Beard", &Beard},       {"Bunny Ears", &BunnyEars}, {"Cat Ears", &CatEars},
    {"Crown", &Crown},         {"Elf Ears", &ElfEars},  {"Face", &FacePiece},       {"Glasses", &Glasses},
    {"Halo", &Halo},           {"Headband", &Headband}, {"Hood", &Hood},            {"Jaw", &Jaw},
    {"Mask", &Mask},           {"SpecialMedal", &Medal},
};

struct Meshes {
  engine::MeshPtr body;
  engine::MeshPtr detail;  // may be empty
};

Meshes Build(std::string_view name) {
  for (const FamilyRow& row : kFamilies)
    if (name.substr(0, row.prefix.size()) == row.prefix) {
      const AccessoryPieces pieces = row.make(name);
      const engine::MeshPtr detail = pieces.detail.Empty() ? nullptr : pieces.detail.Build();
      // An accessory with no body uses its detail mesh as both, and Accessory recognises that case
      // by the equal pointers.
      return {pieces.body.Empty() ? detail : pieces.body.Build(), detail};
    }
  return {};
}

// Built on first use and shared by every copy.
const Meshes& MeshesOf(const std::string& name) {
  // Map entries stay put when the table grows, so the returned reference remains valid. A name
  // without a shape is cached too, but its fault is reported on every call.
  static std::unordered_map<std::string, Meshes> cache;
  auto [it, fresh] = cache.try_emplace(name);
  if (fresh) it->second = Build(name);
  if (!it->second.body) engine::ReportFault("accessories: no shape for \"" + name + "\"");
  return it->second;
}

std::unique_ptr<engine::Object> Accessory(const std::string& name) {
  const Meshes& meshes = MeshesOf(name);
  std::unique_ptr<engine::Object> root = PartRoot(name, meshes.body, kAccessoryHang);
  if (meshes.body == meshes.detail) {  // all detail, such as paint: no outline at all
    root->FindDeep("Shape")->Get<engine::MeshRenderer>()->outline = 0;
  } else if (meshes.detail) {
    engine::Object& detail = root->CreateChild("Detail");
    // This undoes the same kAccessoryHang that is passed to PartRoot for the body, so both must
    // use one angle to stay aligned.
    detail.SetLocalRotation(glm::inverse(engine::EulerToQuat(kAccessoryHang)));
    auto& renderer = detail.Add<engine::MeshRenderer>(meshes.detail);
    renderer.outline = 0;
  }
  return root;
}

}  // namespace

void RegisterAccessoryModels(engine::Templates& templates) {
  // The name is captured by copy, so the maker does not depend on the loop variable.
  for (const std::string& name : Catalogue::NAME_PARTS_ACCESSORY)
    templates.Register(Catalogue::ModelPath(Catalogue::ACCESSORY, name), [name] { return Accessory(name); });
}

}  // namespace content::models
