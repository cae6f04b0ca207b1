#include <functional>
#include <string>
#include <unordered_set>

#include "content/models/ModelTemplates.h"
#include "content/models/Rig.h"
#include "content/models/WeaponShapes.h"
#include "engine/core/Fault.h"
#include "game/data/CWeaponInfoManager.h"

namespace content::models {
namespace {

using Weapons = game::CWeaponInfoManager;
using MeshOf = std::function<engine::MeshPtr()>;

struct WeaponLooks {
  Weapons::TYPE_WEAPON type;
  MeshOf held;
  MeshOf thrown;  // the arrow it shoots, or the shield it throws
};

// Built once on first use and shared by every copy: a match shows many arrows.
template <auto Make, auto Kind>
engine::MeshPtr Cached() {
  static const engine::MeshPtr mesh = Make(Kind);
  return mesh;
}
engine::MeshPtr CachedThrownShield() {
  static const engine::MeshPtr mesh = ThrownShieldMesh();
  return mesh;
}

const WeaponLooks kLooks[] = {
    {Weapons::ARROW_NORMAL, Cached<&BowMesh, BowKind::Long>, Cached<&ArrowMesh, ArrowKind::Plain>},
    {Weapons::ARROW_BIG_BOW, Cached<&BowMesh, BowKind::Big>, Cached<&ArrowMesh, ArrowKind::Heavy>},
    {Weapons::ARROW_POWER_BOW, Cached<&BowMesh, BowKind::Power>, Cached<&ArrowMesh, ArrowKind::Charged>},
    {Weapons::ARROW_STEP_BOW, Cached<&BowMesh, BowKind::Wind>, Cached<&ArrowMesh, ArrowKind::Leaf>},
    {Weapons::SHIELD_NORMAL, Cached<&ShieldMesh, ShieldKind::Round>, CachedThrownShield},
    {Weapons::SHIELD_HIGH_GURD_SHIELD, Cached<&ShieldMesh, ShieldKind::Tower>, CachedThrownShield},
    {Weapons::SHIELD_REFLECTION_SHIELD, Cached<&ShieldMesh, ShieldKind::Mirror>, CachedThrownShield},
};

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

void RegisterWeaponModels(engine::Templates& templates) {
  std::unordered_set<std::string> done;  // the three shields throw the same model
  auto add = [&](const std::string& path, const MeshOf& mesh, const glm::vec3& hang) {
    if (!done.insert(path).second) return;
    templates.Register(path, [path, mesh, hang] { return PartRoot(NameOf(path), mesh(), hang); });
  };
  for (const WeaponLooks& looks : kLooks) {
    const Weapons::WEAPON_FIXED_INFO* info = Weapons::GetFixedWeaponInfo(looks.type);
    if (!info) {
      engine::ReportFault("weapons: no table row for type " + std::to_string(static_cast<int>(looks.type)));
      continue;
    }
    // Bows hang with the template's own turn, which is none; shields with the dresser's.
    add(info->weaponModelpath, looks.held, Weapons::IsArrowType(looks.type) ? glm::vec3(0.0f) : kShieldHang);
    add(info->arrowModelpath, looks.thrown, glm::vec3(0.0f));
  }
}

}  // namespace content::models
