/*
 * Turns avatar parts into small pictures and packs them into page textures. Icon() maps a part id
 * to a page and slot; the first request for a page creates it blank and queues it, and nothing is
 * returned until its texture exists. OnUpdate() and Finish() both drain that queue through
 * DrawSome(), which draws each part with DrawPartIcon() and copies it into the page with Blit().
 * DrawModelIcon() stands apart and uses neither pages nor queue.
 */
#include "content/models/PartIcons.h"

#include <algorithm>
#include <vector>

#include "content/models/Rig.h"
#include "content/scenes/Palette.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshPaint.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Scene.h"
#include "game/avatar/CAvatarChangeHelper.h"

namespace content::models {
namespace {

using Catalogue = game::AvatarPartCatalogue;
using engine::Object;

constexpr float kIconYaw = 160.0f;  // the face three-quarters towards the viewer
constexpr int kIconOutline = 2;     // pixels of ink around the part
constexpr glm::vec3 kPlainVest{0.85f, 0.85f, 0.8f};
constexpr int kPerPage = PartIconAtlas::kPageSide * PartIconAtlas::kPageSide;

int FirstSetCaps() { return static_cast<int>(Catalogue::NAME_PARTS_CAP.size()); }

// A part's place in its kind's run of icons; -1 for an id the kind does not have.
int IndexOf(Catalogue::PARTS_TYPE type, int id) {
  if (!Catalogue::FindName(type, id)) return -1;
  // The second set follows straight on from the first: with 20 caps in the first, id
  // kSecondCapIdBase + 3 gets index 23, and IdAt() turns 23 back into that id.
  if (type == Catalogue::CAP && id >= Catalogue::kSecondCapIdBase) return FirstSetCaps() + id - Catalogue::kSecondCapIdBase;
  return id;
}

int IdAt(Catalogue::PARTS_TYPE type, int index) {
  if (type == Catalogue::CAP && index >= FirstSetCaps()) return Catalogue::kSecondCapIdBase + index - FirstSetCaps();
  return index;
}

int KindLength(Catalogue::PARTS_TYPE type) {
  const int first = static_cast<int>(Catalogue::NamesOf(type).size());
  return type == Catalogue::CAP ? first + static_cast<int>(Catalogue::NAME_PARTS_CAP2.size()) : first;
}

// The pale bald body every head part is tried on.
void PlainBody(Object& stage) {
  engine::BodyLook look;
  look.vest = glm::vec4(kPlainVest, 1.0f);
  look.hair.a = 0.0f;
  stage.Adopt(MakeBodyModel("PlainBody", look));
}

std::vector<engine::PaintItem> ItemsUnder(const Object& top) {
  std::vector<engine::MeshRenderer*> renderers;
  top.GetAllInChildren(renderers, true);
  std::vector<engine::PaintItem> items;
  for (const engine::MeshRenderer* r : renderers)
    if (r->mesh) items.push_back({r->mesh, r->GetObject().WorldMatrix(), r->tint});
  return items;
}

// Slots run left to right, then down: slot 6 is column 2, row 1, so its corner is at pixel (192,
// 96). Nothing is clipped, so the icon must fit its cell.
void Blit(const engine::Pixels& icon, engine::Pixels& page, int slot) {
  const int x0 = (slot % PartIconAtlas::kPageSide) * PartIconAtlas::kIconPixels;
  const int y0 = (slot / PartIconAtlas::kPageSide) * PartIconAtlas::kIconPixels;
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x)
      for (int k = 0; k < 4; ++k)
        page.rgba[static_cast<size_t>(((y0 + y) * page.width + x0 + x) * 4 + k)] =
            icon.rgba[static_cast<size_t>((y * icon.width + x) * 4 + k)];
}

}  // namespace

engine::Pixels DrawPartIcon(engine::Scene& scene, Catalogue::PARTS_TYPE type, int id) {
  const std::string* name = Catalogue::FindName(type, id);
  if (!name) return {};
  // Dressed the way the game dresses a character, on a stage of its own that goes at once.
  Object& stage = scene.CreateObject("IconStage");
  game::CAvatarChangeHelper::CharaPartsStatus record;
  game::CAvatarChangeHelper helper;
  // ChangeBody() supplies the body for a body icon; the other kinds need one in place to be worn
  // on.
  if (type != Catalogue::BODY) PlainBody(stage);
  helper.Init(&stage, &record);
  switch (type) {
    case Catalogue::BODY: helper.ChangeBody(*name); break;
    case Catalogue::HEAD: helper.ChangeHead(*name); break;
    case Catalogue::ACCESSORY: helper.AddAccessoryParts(*name); break;
    case Catalogue::CAP: helper.AddCapParts(*name); break;
  }
  engine::Pixels icon;
  Object* root = helper.ObjectTop();
  Object* prop = helper.HeadTop();
  // A head prop without children means the part added nothing, so the icon stays empty. A body
  // need not put anything on the prop, and the added 1 lets it through.
  if (root && prop && prop->ChildCount() + (type == Catalogue::BODY ? 1 : 0) > 0) {
    // Turned before ItemsUnder() runs, since that copies the world matrices.
    root->SetLocalEuler({0.0f, kIconYaw, 0.0f});
    // Hair and accessories read best on the head they sit on; a cap stands alone.
    const Object* shown = type == Catalogue::BODY ? root : type == Catalogue::CAP ? prop : prop->Parent();
    icon = engine::PaintMeshes(ItemsUnder(shown ? *shown : *prop),
                               {.size = PartIconAtlas::kIconPixels, .outlinePixels = kIconOutline, .ink = palette::kInk});
  }
  scene.DestroyImmediate(stage);
  return icon;
}

engine::Pixels DrawModelIcon(engine::Scene& scene, const std::string& templatePath, const glm::quat& turn) {
  auto* templates = scene.GetService<engine::Templates>();
  Object* model = templates && templates->Has(templatePath) ? templates->Instantiate(templatePath, nullptr) : nullptr;
  if (!model) return {};
  model->SetLocalPosition(glm::vec3(0.0f));
  model->SetLocalRotation(turn);
  engine::Pixels icon = engine::PaintMeshes(ItemsUnder(*model), {.size = PartIconAtlas::kIconPixels, .outlinePixels = kIconOutline, .ink = palette::kInk});
  scene.DestroyImmediate(*model);
  return icon;
}

void PartIconAtlas::OnCreate() { GetScene().SetService<game::AvatarIconSource>(this); }

void PartIconAtlas::OnDestroy() {
  // Another source may have taken over the service since, and clearing it then would unregister
  // that one.
  if (GetScene().GetService<game::AvatarIconSource>() == this) GetScene().SetService<game::AvatarIconSource>(nullptr);
}

void PartIconAtlas::OnUpdate() { DrawSome(kIconsPerFrame); }

void PartIconAtlas::Finish() {
  // A budget of 16 completes at least the front page, so each pass shortens the queue until the
  // loop ends.
  while (DrawSome(kPerPage)) {
  }
}

size_t PartIconAtlas::PagesReady() const {
  size_t ready = 0;
  for (const auto& [key, page] : pages_) ready += page.texture ? 1 : 0;
  return ready;
}

bool PartIconAtlas::DrawSome(int budget) {
  while (budget > 0 && !queue_.empty()) {
    const Key key = queue_.front();
    Page& page = pages_[key];
    const auto type = static_cast<Catalogue::PARTS_TYPE>(key.first);
    const int first = key.second * kPerPage;
    // The last page of a kind may be part full: of 20 parts, page 1 starts at 16 and holds 4.
    const int count = std::min(kPerPage, KindLength(type) - first);
    while (budget > 0 && page.drawn < count) {
      // Counted before drawing, so a part without a model uses up its turn too: its slot stays
      // transparent and is not tried again.
      const int index = first + page.drawn++;
      --budget;
      const engine::Pixels icon = DrawPartIcon(GetScene(), type, IdAt(type, index));
      if (icon.Empty()) {
        engine::log::Warning("no model to draw the icon of " + Catalogue::IconPath(*Catalogue::FindName(type, IdAt(type, index))));
        continue;
      }
      Blit(icon, page.pixels, index - first);
    }
    // The budget ran out mid-page: the page keeps its place at the front and the next call goes on
    // from page.drawn.
    if (page.drawn < count) break;
    // The pixels move out here; the entry stays in pages_, and its texture tells Icon() that the
    // page is ready.
    page.texture = std::make_shared<engine::Texture>(std::move(page.pixels));
    queue_.erase(queue_.begin());
    ++generation_;
  }
  return !queue_.empty();
}

std::optional<engine::Sprite> PartIconAtlas::Icon(Catalogue::PARTS_TYPE type, int id) {
  const int index = IndexOf(type, id);
  if (index < 0) return std::nullopt;
  const Key key{type, index / kPerPage};
  auto it = pages_.find(key);
  // The entry outlives the drawing, so a page is queued once however often its icons are asked
  // for.
  if (it == pages_.end()) {
    Page page;
    page.pixels.width = page.pixels.height = kPageSide * kIconPixels;
    page.pixels.rgba.assign(static_cast<size_t>(page.pixels.width * page.pixels.height * 4), 0);
    it = pages_.emplace(key, std::move(page)).first;
    queue_.push_back(key);
  }
  if (!it->second.texture) return std::nullopt;
  // Index 21 is page 1, slot 5, so its rect starts at (96, 96).
  const int slot = index % kPerPage;
  engine::Sprite sprite{it->second.texture};
  sprite.rect = {static_cast<float>((slot % kPageSide) * kIconPixels), static_cast<float>((slot / kPageSide) * kIconPixels),
                 static_cast<float>(kIconPixels), static_cast<float>(kIconPixels)};
  return sprite;
}

}  // namespace content::models
