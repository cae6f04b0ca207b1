#include "content/scenes/PartsScene.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "content/models/Rig.h"
#include "content/scenes/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fault.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldLabel.h"
#include "engine/resource/Templates.h"
#include "game/avatar/AvatarPartCatalogue.h"
#include "game/avatar/CAvatarChangeHelper.h"
#include "game/battle/CCharaController.h"
#include "game/data/CWeaponInfoManager.h"

namespace content {
namespace {

using engine::Object;
using Catalogue = game::AvatarPartCatalogue;
using Helper = game::CAvatarChangeHelper;
using Weapons = game::CWeaponInfoManager;

constexpr float kCameraDepth = -30.0f;
constexpr float kYaw = 155.0f;      // three-quarters towards the camera, as the avatar screen shows them
constexpr float kSideYaw = 125.0f;  // as a match shows the left team: mostly from the side
constexpr std::string_view kSideView = ":side";
constexpr float kNameSize = 0.2f;
constexpr float kNameDrop = 0.22f;  // under the feet
constexpr glm::vec3 kPlainVest{0.85f, 0.85f, 0.8f};

// A page: how many across and down, and how much of a cell the character takes.
struct Grid {
  int columns;
  int rows;
  float cellHeight;  // world units; the camera fits the rows
  float lift;        // where the feet stand above the cell's bottom
};
constexpr Grid kFullBodies{6, 3, 2.5f, 0.1f};
// Heads and hats: from the chest up, the legs hidden behind the row below, so heads come out large.
constexpr Grid kHeads{8, 4, 2.0f, -0.7f};
constexpr float kRowDepth = 1.0f;  // each row nearer the camera than the one above it

struct Entry {
  enum class Kind { Body, Head, Accessory, Cap, Weapon, Missile } kind;
  std::string name;  // the part's name, or the model's path for weapons and missiles
  Weapons::TYPE_WEAPON weapon = Weapons::ARROW_NORMAL;
  const char* pose = "Idle";
};

std::vector<Entry> EntriesOf(std::string_view kind) {
  std::vector<Entry> out;
  using K = Entry::Kind;
  auto parts = [&](K k, const std::vector<std::string>& names) {
    for (const std::string& name : names) out.push_back({k, name});
  };
  if (kind == "body") parts(K::Body, Catalogue::NAME_PARTS_BODY);
  if (kind == "head") parts(K::Head, Catalogue::NAME_PARTS_HEAD);
  if (kind == "accessory") parts(K::Accessory, Catalogue::NAME_PARTS_ACCESSORY);
  if (kind == "cap") {
    parts(K::Cap, Catalogue::NAME_PARTS_CAP);
    parts(K::Cap, Catalogue::NAME_PARTS_CAP2);
  }
  if (kind == "weapon") {
    for (int t = 0; t < Weapons::NUM; ++t) {
      const auto type = static_cast<Weapons::TYPE_WEAPON>(t);
      const char* held = Weapons::WeaponModelPathOf(type);
      const char* missile = Weapons::MissileModelPathOf(type);
      if (!held || !missile) continue;
      out.push_back({K::Weapon, held, type, "Idle"});
      out.push_back({K::Weapon, held, type, Weapons::IsArrowType(type) ? "Aim" : "Guard"});
      out.push_back({K::Missile, missile});
    }
  }
  return out;
}

bool IsFullBodyKind(std::string_view kind) { return kind == "body" || kind == "weapon"; }

void MakeCamera(engine::Scene& scene, const Grid& grid) {
  Object& o = scene.CreateObject("MainCamera");
  o.SetLocalPosition({0, 0, kCameraDepth});
  auto& camera = o.Add<engine::Camera>();
  camera.clearColor = palette::kSkyLow;
  camera.halfHeight = grid.cellHeight * static_cast<float>(grid.rows) * 0.5f;
}

// The plain body every part is tried on: the starting clothes in a pale vest, no hair.
Object& PlainBody(Object& parent) {
  engine::BodyLook look;
  look.vest = glm::vec4(kPlainVest, 1.0f);
  look.hair.a = 0.0f;
  std::unique_ptr<Object> body = models::MakeBodyModel("PlainBody", look);
  Object& o = *body;
  parent.Adopt(std::move(body));
  return o;
}

void Play(Object& body, const char* pose) {
  if (auto* animator = body.Get<engine::Animator>()) animator->Play(pose, 0.3f);
}

// A weapon in the hand of a plain character whose status names it, as a match dresses one.
void Arm(Object& cell, Weapons::TYPE_WEAPON type) {
  cell.Add<game::CCharaStatus>().SetWeaponType(type, 1);
  auto& chara = cell.Add<game::CCharaController>();
  Helper helper;
  helper.Init(&cell, nullptr, &chara);
  if (Weapons::IsArrowType(type)) {
    helper.LoadWeaponArrow();
  } else {
    helper.LoadWeaponShield();
  }
}

// One cell, dressed through the game's own dresser.
Object& Cell(engine::Templates& templates, Object& parent, const Entry& e) {
  using K = Entry::Kind;
  Object& cell = parent.CreateChild(e.name);
  if (e.kind == K::Missile) {
    templates.Instantiate(e.name, &cell);
    return cell;
  }
  Helper::CharaPartsStatus record;
  Helper helper;
  if (e.kind != K::Body) PlainBody(cell);
  helper.Init(&cell, &record);
  switch (e.kind) {
    case K::Body: helper.ChangeBody(e.name); break;
    case K::Head: helper.ChangeHead(e.name); break;
    case K::Accessory: helper.AddAccessoryParts(e.name); break;
    case K::Cap: helper.AddCapParts(e.name); break;
    case K::Weapon: Arm(cell, e.weapon); break;
    case K::Missile: break;
  }
  if (Object* body = helper.ObjectTop()) Play(*body, e.pose);
  return cell;
}

// The name without the folder and the modeller's prefixes: "Second_m_ChefHat01" reads "ChefHat01".
std::string ShortName(std::string name) {
  for (std::string_view prefix : {"Prefab/Weapon/", "Second_", "m_"})
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
  return name;
}

void Name(Object& cell, const std::string& text, float width) {
  Object& o = cell.CreateChild("Name");
  o.SetLocalPosition({0, -kNameDrop, -kRowDepth * 0.5f});  // over the legs of its own body
  engine::TextStyle style;
  style.size = kNameSize;
  style.minSize = kNameSize * 0.5f;
  style.box = {width, kNameSize * 2.2f};
  style.colour = palette::kInk;
  style.outlineWidth = kNameSize * 0.2f;
  style.outlineColour = palette::kParchment;
  o.Add<engine::WorldLabel>(text, style);
}

// "cap:3" is the kind and the page (from 1); a bare kind is its first page.
bool Split(std::string_view kindAndPage, std::string_view& kind, int& page) {
  const size_t colon = kindAndPage.find(':');
  kind = kindAndPage.substr(0, colon);
  page = 1;
  if (colon == std::string_view::npos) return true;
  const std::string_view digits = kindAndPage.substr(colon + 1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), page);
  return error == std::errc() && end == digits.data() + digits.size() && page >= 1;
}

}  // namespace

bool BuildPartsScene(engine::Scene& scene, std::string_view kindAndPage) {
  const bool side = kindAndPage.size() > kSideView.size() && kindAndPage.substr(kindAndPage.size() - kSideView.size()) == kSideView;
  if (side) kindAndPage.remove_suffix(kSideView.size());
  std::string_view kind;
  int page = 1;
  if (!Split(kindAndPage, kind, page)) return false;
  const std::vector<Entry> entries = EntriesOf(kind);
  const Grid& grid = IsFullBodyKind(kind) ? kFullBodies : kHeads;
  const size_t perPage = static_cast<size_t>(grid.columns * grid.rows);
  const size_t first = static_cast<size_t>(page - 1) * perPage;
  if (first >= entries.size()) return false;
  auto* templates = scene.GetService<engine::Templates>();
  if (!templates) {
    engine::ReportFault("parts scene: no templates");
    return false;
  }
  MakeCamera(scene, grid);
  Object& shelf = scene.CreateObject("Shelf");
  const float cellWidth = grid.cellHeight * 0.86f;
  const float left = -cellWidth * static_cast<float>(grid.columns - 1) * 0.5f;
  const float top = grid.cellHeight * static_cast<float>(grid.rows) * 0.5f;
  for (size_t i = first; i < entries.size() && i < first + perPage; ++i) {
    const int slot = static_cast<int>(i - first);
    Object& cell = Cell(*templates, shelf, entries[i]);
    const float x = left + cellWidth * static_cast<float>(slot % grid.columns);
    const float bottom = top - grid.cellHeight * static_cast<float>(slot / grid.columns + 1);
    const float z = -kRowDepth * static_cast<float>(slot / grid.columns);
    // The cell's origin is just over its name; the model stands `lift` above that.
    cell.SetLocalPosition({x, bottom + kNameDrop + kNameSize, z});
    if (cell.ChildCount() > 0) {
      cell.Child(0).SetLocalPosition({0, grid.lift, 0});
      cell.Child(0).SetLocalEuler({0, side ? kSideYaw : kYaw, 0});
    }
    Name(cell, ShortName(entries[i].name), cellWidth * 0.95f);
  }
  return true;
}

}  // namespace content
