// The weapons by path: each row of the weapon table gets the model its soldier holds and the one
// it throws. Meshes are built on first use and shared by every copy.
#include <functional>
#include <string>
#include <unordered_set>

#include "content/models/ModelTemplates.h"
#include "content/models/Rig.h"
#include "content/models/ShieldPieces.h"
#include "content/models/WeaponShapes.h"
#include "content/effects/FxSprites.h"
#include "content/scenes/Palette.h"
#include "engine/contact/BoxCollider.h"
#include "engine/core/Fault.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/CArrow.h"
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

// A shot arrow: tagged, with a small collider at its point and a trail. The collider starts off:
// the pool switches it on when the arrow is shot.
constexpr glm::vec3 kTipCollider{0.16f, 0.3f, 0.16f};
constexpr glm::vec3 kTipAt{0.0f, 0.4f, 0.0f};
constexpr float kTrailSeconds = 0.35f, kTrailWidth = 0.26f;

// The trail's picture comes from the scene it joins.
class ArrowTrailLook : public engine::Component {
 protected:
  void OnCreate() override {
    if (auto* trail = GetObject().Get<engine::TrailRenderer>()) trail->sprite = fx::Picture(GetScene(), fx::FxPicture::SoftDot);
  }
};

void FitOutArrow(engine::Object& root) {
  root.SetTag(game::CArrow::kTag);
  root.Add<engine::BoxCollider>(kTipCollider, kTipAt).SetEnabled(false);
  engine::Object& trailObj = root.CreateChild(game::CArrow::kTrailName);
  auto& trail = trailObj.Add<engine::TrailRenderer>();
  trail.time = kTrailSeconds;
  trail.headWidth = kTrailWidth;
  trail.color = {{0, palette::Hex(0xfff6e3, 0.9f)}, {1, palette::Hex(0xffc93c, 0)}};
  trailObj.Add<ArrowTrailLook>();
  root.Add<game::CArrow>();
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The held model: the body on the usual shape child, and a glow beside it when there is one.
std::unique_ptr<engine::Object> HeldModel(const std::string& name, const HeldMeshes& meshes, const glm::vec3& hang, bool shield) {
  std::unique_ptr<engine::Object> root = PartRoot(name, meshes.body, hang);
  if (shield) FitOutHeldShield(root->Child(0));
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
    const bool shield = !Weapons::IsArrowType(looks.type);
    templates.Register(path, [path, held = looks.held, hang, shield] { return HeldModel(NameOf(path), held(), hang, shield); });
    if (shield) continue;  // the thrown shield is one of the shield pieces
    if (thrown.insert(missile).second)
      templates.Register(missile, [path = std::string(missile), mesh = looks.thrown] {
        std::unique_ptr<engine::Object> root = PartRoot(NameOf(path), mesh());
        FitOutArrow(*root);
        return root;
      });
  }
  RegisterShieldPieces(templates);
}

}  // namespace content::models
