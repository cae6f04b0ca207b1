#include "content/scenes/OverheadText.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/ui/Image.h"
#include "engine/scene/Object.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CPlayerNameObjController.h"

namespace content {
namespace {

using engine::Object;

constexpr float kEdgeMargin = 0.12f;  // world units kept clear at either edge
constexpr float kPlateGap = 0.15f;    // between two plates of one row, in the fighter's units
// The rows' heights over a fighter's feet, in its units: the lowest is the plate's lower height,
// and each stands a plate's line (at the plates' size) and a little above the one below, since
// the plate's own two heights are too close to keep crowded names apart.
constexpr float kRowBase = game::CPlayerNameObjController::kHeights[0], kRowStep = 0.52f;
constexpr int kRows = 3;
constexpr float kRiseRate = 14.0f;  // how fast a plate goes to its row's height, per second
constexpr float kFadeRate = 8.0f;   // alpha per second
constexpr float kShownAlpha = 0.5f; // above this a plate still holds its row
constexpr float kFallenAlpha = 0.5f; // a fallen fighter's plate stays, dimmed
// Text stands this much nearer the camera than what it belongs to, so that neither an end pillar
// nor a fighter flying past hides it.
constexpr float kTextFront = 1.0f;

float RowHeight(int row) { return kRowBase + kRowStep * static_cast<float>(row); }

int NearestRow(float height) {
  const int row = static_cast<int>(std::lround((height - kRowBase) / kRowStep));
  return std::clamp(row, 0, kRows - 1);
}

// Half the text's width in the world, at the object's scale.
float HalfWidth(engine::WorldLabel& label) {
  engine::TextBlock* block = label.Block();
  return block ? block->Extent().x * 0.5f * std::abs(label.GetObject().LossyScale().x) : 0.0f;
}

// `from` moved toward `to` by the part of the way that `rate` gives in dt.
float Approach(float from, float to, float rate, float dt) {
  const float step = std::min(1.0f, rate * dt);
  return from + (to - from) * step;
}

// `from` moved toward `to` by at most `step`.
float StepToward(float from, float to, float step) { return from < to ? std::min(to, from + step) : std::max(to, from - step); }

}  // namespace

ViewSpan ShownSpan(engine::Scene& scene, float margin) {
  const engine::Camera* camera = engine::Camera::Main(scene);
  const engine::Screen* screen = scene.GetService<engine::Screen>();
  const float aspect = screen ? screen->Aspect() : engine::Screen{}.Aspect();
  const float centre = camera ? camera->RestPosition().x : 0.0f;
  const float half = (camera ? camera->HalfExtents(aspect).x : engine::Camera::kDefaultHalfHeight * aspect) - margin;
  return {centre - half, centre + half};
}

float KeepWithin(const ViewSpan& span, float x, float halfWidth) {
  if (span.right - span.left <= 2.0f * halfWidth) return (span.left + span.right) * 0.5f;
  return std::clamp(x, span.left + halfWidth, span.right - halfWidth);
}

std::vector<int> StackPlates(const std::vector<PlateSpan>& plates, int rows, float gap) {
  std::vector<int> taken;
  StackPlates(plates, rows, gap, taken);
  return taken;
}

void StackPlates(const std::vector<PlateSpan>& plates, int rows, float gap, std::vector<int>& taken) {
  taken.assign(plates.size(), -1);
  const auto clear = [&](size_t i, int row, float space) {
    for (size_t j = 0; j < i; ++j)
      if (taken[j] == row && std::abs(plates[i].x - plates[j].x) < plates[i].halfWidth + plates[j].halfWidth + space) return false;
    return true;
  };
  for (size_t i = 0; i < plates.size(); ++i)
    for (int row = 0; row < rows; ++row) {
      // Going down a row wants twice the room, so that a plate at the edge of room stays put.
      const bool down = plates[i].row >= 0 && row < plates[i].row;
      if (clear(i, row, down ? 2.0f * gap : gap)) {
        taken[i] = row;
        break;
      }
    }
}

void KeepInView::OnUpdate() {
  Object& o = GetObject();
  auto* label = o.Get<engine::WorldLabel>();
  const Object* parent = o.Parent();
  if (!label || !parent) return;
  const glm::vec3 anchor = parent->Position();
  const float x = KeepWithin(ShownSpan(GetScene(), kEdgeMargin), anchor.x, HalfWidth(*label));
  o.SetPosition({x, anchor.y, anchor.z - kTextFront});
}

void NamePlateRows::OnUpdate() {
  const game::CGameManager* root = game::CGameManager::instance;
  if (!root) return;
  std::vector<Plate>& plates = m_plates;
  plates.clear();
  for (const auto& ref : root->m_charaObjList) {
    const game::CCharaController* chara = ref.TryGet();
    game::CPlayerNameObjController* controller = chara ? chara->m_playerNameController.TryGet() : nullptr;
    Object* plate = controller ? &controller->GetObject() : nullptr;
    auto* label = plate ? plate->Get<engine::WorldLabel>() : nullptr;
    if (!label || label->Text().empty() || !plate->ActiveInHierarchy()) continue;
    const int rank = chara == root->m_myCharaInfo.TryGet() ? 0 : chara->IsAlive() ? 1 : 2;
    plates.push_back({chara, plate, plate->Get<engine::AlphaGroup>(), std::abs(chara->GetObject().LossyScale().y), rank, plates.size()});
  }
  // Ordered by rank, ties kept in list order; a plain sort on both keys needs no scratch buffer.
  std::sort(plates.begin(), plates.end(), [](const Plate& a, const Plate& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
  });

  // A fighter out of view (running in from beyond an end) shows no plate.
  const ViewSpan span = ShownSpan(GetScene(), kEdgeMargin);
  std::vector<PlateSpan>& spans = m_spans;
  std::vector<float>& heights = m_heights;
  std::vector<size_t>& inView = m_inView;
  spans.clear();
  heights.clear();
  inView.clear();
  for (size_t i = 0; i < plates.size(); ++i) {
    const Plate& p = plates[i];
    const glm::vec3 feet = p.chara->GetObject().Position();
    const float height = p.scale > 0.0f ? (p.plate->Position().y - feet.y) / p.scale : kRowBase;
    const bool holding = !p.fade || p.fade->alpha >= kShownAlpha;
    const float halfWidth = HalfWidth(*p.plate->Get<engine::WorldLabel>());
    spans.push_back({KeepWithin(span, feet.x, halfWidth), halfWidth, holding ? NearestRow(height) : -1});
    heights.push_back(height);
    if (feet.x >= span.left && feet.x <= span.right) inView.push_back(i);
  }
  std::vector<PlateSpan>& shown = m_shown;
  shown.clear();
  for (size_t i : inView) shown.push_back(spans[i]);
  const float gap = kPlateGap * (plates.empty() ? 1.0f : plates.front().scale);
  std::vector<int>& shownRows = m_shownRows;
  StackPlates(shown, kRows, gap, shownRows);
  std::vector<int>& rows = m_rows;
  rows.assign(plates.size(), -1);
  for (size_t k = 0; k < inView.size(); ++k) rows[inView[k]] = shownRows[k];

  const float dt = GetTime().deltaTime;
  for (size_t i = 0; i < plates.size(); ++i) {
    const Plate& p = plates[i];
    const glm::vec3 feet = p.chara->GetObject().Position();
    // A plate with no room keeps its height while it fades.
    const float height = rows[i] >= 0 ? Approach(heights[i], RowHeight(rows[i]), kRiseRate, dt) : heights[i];
    p.plate->SetPosition({spans[i].x, feet.y + height * p.scale, feet.z - kTextFront});
    const float shown = rows[i] < 0 ? 0.0f : p.chara->IsAlive() ? 1.0f : kFallenAlpha;
    if (p.fade) p.fade->alpha = StepToward(p.fade->alpha, shown, kFadeRate * dt);
  }
}

}  // namespace content
