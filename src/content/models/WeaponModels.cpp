// The weapons by path: each row of the weapon table gets the model its soldier holds and the one
// it throws. Meshes are built on first use and shared by every copy.
#include <functional>
#include <string>
#include <unordered_set>

#include "content/models/ModelTemplates.h"
#include "content/models/Rig.h"
#include "content/models/WeaponShapes.h"
#include "engine/core/Fault.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/CWeaponInfoManager.h"

namespace content::models {
namespace {

using Weapons = game::CWeaponInfoManager;

struct WeaponLooks {
  Weapons::TYPE_WEAPON type;
  std::function<HeldMeshes()> held;
  std::function<engine::MeshPtr()> thrown;  // the arrow it shoots, or the shield it throws
};

// A match shows ten soldiers and many arrows: each mesh is built once.
template <auto Make, auto Kind>
auto Cached() {
  static const auto meshes = Make(Kind);
  return meshes;
}
template <ShieldKind Kind>
HeldMeshes CachedShield() {
  return {Cached<&ShieldMesh, Kind>(), nullptr};
}
engine::MeshPtr CachedThrownShield() {
  static const engine::MeshPtr mesh = ThrownShieldMesh();
  return mesh;
}

const WeaponLooks kLooks[] = {
    {Weapons::ARROW_NORMAL, Cached<&BowMeshes, BowKind::Long>, Cached<&ArrowMesh, ArrowKind::Plain>},
    {Weapons::ARROW_BIG_BOW, Cached<&BowMeshes, BowKind::Big>, Cached<&ArrowMesh, ArrowKind::Heavy>},
    {Weapons::ARROW_POWER_BOW, Cached<&BowMeshes, BowKind::Power>, Cached<&ArrowMesh, ArrowKind::Charged>},
    {Weapons::ARROW_STEP_BOW, Cached<&BowMeshes, BowKind::Wind>, Cached<&ArrowMesh, ArrowKind::Leaf>},
    {Weapons::SHIELD_NORMAL, CachedShield<ShieldKind::Round>, CachedThrownShield},
    {Weapons::SHIELD_HIGH_GURD_SHIELD, CachedShield<ShieldKind::Tower>, CachedThrownShield},
    {Weapons::SHIELD_REFLECTION_SHIELD, CachedShield<ShieldKind::Mirror>, CachedThrownShield},
};

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The held model: the body on the usual shape child, and a glow beside it when there is one.
std::unique_ptr<engine::Object> HeldModel(const std::string& name, const HeldMeshes& meshes, const glm::vec3& hang) {
  std::unique_ptr<engine::Object> root = PartRoot(name, meshes.body, hang);
  if (meshes.glow) {
    auto& glow = root->Child(0).CreateChild("Glow").Add<engine::MeshRenderer>(meshes.glow);
    glow.lit = false;
    glow.outline = 0.0f;
  }
  return root;
}

}  // namespace

void RegisterWeaponModels(engine::Templates& templates) {
  std::unordered_set<std::string> thrown;  // the three shields throw the same model
  for (const WeaponLooks& looks : kLooks) {
    const char* model = Weapons::WeaponModelPathOf(looks.type);
    const char* missile = Weapons::MissileModelPathOf(looks.type);
    if (!model || !missile) {
      engine::ReportFault("weapons: no table row for type " + std::to_string(static_cast<int>(looks.type)));
      continue;
    }
    // Bows hang with the template's own turn, which is none; shields with the dresser's.
    const glm::vec3 hang = Weapons::IsArrowType(looks.type) ? glm::vec3(0.0f) : kShieldHang;
    const std::string path = model;
    templates.Register(path, [path, held = looks.held, hang] { return HeldModel(NameOf(path), held(), hang); });
    if (thrown.insert(missile).second)
      templates.Register(missile, [path = std::string(missile), mesh = looks.thrown] {
        return PartRoot(NameOf(path), mesh());
      });
  }
}

}  // namespace content::models
