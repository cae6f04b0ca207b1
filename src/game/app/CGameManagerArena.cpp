// The arena as the battle reads it from the root: the limits of the two halves, the arrow speed
// and the characters of the match.
#include <algorithm>
#include <cmath>

#include "engine/render/ui/Canvas.h"
#include "game/app/CGameManager.h"
#include "game/app/ui/CCanvasMatchSwitch.h"
#include "game/data/SaveLoad.h"
#include "game/screens/CInGameUILayer.h"
#include "game/battle/CCharaController.h"
#include "game/battle/Tuning.h"

namespace game {
namespace {

constexpr float kShotSeconds = 2.5f;
constexpr float kHoldShotSeconds = 2.0f;
constexpr float kFasterBySpeedLevel = 0.5f;

float LocalXOf(const engine::Ref<engine::Object>& marker) {
  const engine::Object* o = marker.TryGet();
  return o ? o->LocalPosition().x : 0.0f;
}

float WorldXOf(const engine::Ref<engine::Object>& marker) {
  const engine::Object* o = marker.TryGet();
  return o ? o->Position().x : 0.0f;
}

}  // namespace

// Shots get faster by half a second a speed level, down to the master value's floor.
float CGameManager::GetArrowSpeed(bool isHoldShot) const {
  const float base = isHoldShot ? kHoldShotSeconds : kShotSeconds;
  const float floor = tuning::Scaled(MASTER_DATA_KEY::MAX_ARROW_SPEED, tuning::kTenths);
  return std::max(base - kFasterBySpeedLevel * static_cast<float>(m_arrowSpeed - 1), floor);
}

// The centre edges are where the halves' inner limits stand now.
float CGameManager::GetAreaPos(int idx) const {
  switch (idx) {
    case 0: return LocalXOf(m_pillerStart);
    case 1: return -s_centerEndPosL;
    case 2: return s_centerEndPosR;
    case 3: return LocalXOf(m_pillerEnd);
    default: return 0.0f;
  }
}

float CGameManager::GetEndPosX_L() const { return WorldXOf(m_endPosBlick_playAreaL); }
float CGameManager::GetEndPosX_R() const { return -std::abs(WorldXOf(m_endPosBlick_playAreaR)); }

// The characters' parent carries the arena's scale for this screen.
float CGameManager::GetCharaScaleEx() const {
  const engine::Object* parent = m_charaObjParent.TryGet();
  return parent ? parent->LossyScale().x : 1.0f;
}

// On the layout's shape the field at scale 1 ends at the layout's edges; the marker's inset from
// the edge, from both sides of the layout's width, is the share the field loses. A screen fitted
// by its width shows the layout smaller still, by its rate.
void CGameManager::SetModelScale() {
  engine::Object* field = m_other3DObject.TryGet();
  engine::Object* left = m_endPosBlick_playAreaL.TryGet();
  const engine::Object* edge = m_endPosBlick.TryGet();
  const engine::Object* markers = edge ? edge->Parent() : nullptr;
  if (!field || !left || !markers) return;
  const CCanvasMatchSwitch* fit = markers->Get<CCanvasMatchSwitch>();
  if (!fit) fit = m_canvasSwitch.TryGet();
  const float width = fit ? fit->GetCanvasScalerX() : engine::Canvas::kReferenceSize.x;
  const float rate = fit ? fit->GetScreenRate() : 1.0f;
  const float scale = (1.0f - 2.0f * (left->LocalPosition().x - edge->LocalPosition().x) / width) * rate;
  field->SetLocalScale(glm::vec3(scale));
  // The markers' world places follow their canvas, laid out here for this screen.
  if (auto* canvas = const_cast<engine::Object*>(markers)->Get<engine::Canvas>()) canvas->Layout();
  const float endX = left->Position().x;
  const std::pair<engine::Object*, float> pillars[] = {{m_pillerStart.TryGet(), endX}, {m_pillerEnd.TryGet(), -endX}};
  for (auto [pillar, x] : pillars) {
    if (!pillar) continue;
    glm::vec3 at = pillar->Position();
    at.x = x;
    pillar->SetPosition(at);
  }
}

void CGameManager::SetPlayAreaSize(float size) {
  engine::Object* left = m_endPosBlick_playAreaL.TryGet();
  const engine::Object* edge = m_endPosBlick.TryGet();
  if (!left || !edge) return;
  glm::vec3 at = left->LocalPosition();
  at.x = edge->LocalPosition().x + (1.0f - std::clamp(size, 0.0f, 1.0f)) * kPlayAreaInset;
  left->SetLocalPosition(at);
  SetModelScale();
  // This is the field's new rest: the next match starts from it, not from one seen before.
  if (CInGameUILayer* display = m_inGameUILayer.TryGet()) display->defaultEndAreaPos.reset();
}

float CGameManager::SavedPlayAreaSize() {
  return SaveLoad::FindFraction(SAVE_KEY::PLAY_AREA_SIZE_FLOAT, kDefaultPlayAreaSize).value_or(kDefaultPlayAreaSize);
}

// Any team but 0 counts as team 1.
std::array<int, 2> CGameManager::LivingByTeam() const {
  std::array<int, 2> living{0, 0};
  for (const auto& chara : m_charaObjList)
    if (const CCharaController* c = chara.TryGet(); c && c->IsAlive()) ++living[c->m_status->m_team == 0 ? 0 : 1];
  return living;
}

CCharaController* CGameManager::FindChara(int id) const {
  for (const auto& chara : m_charaObjList)
    if (CCharaController* c = chara.TryGet(); c && c->m_myId == id) return c;
  return nullptr;
}

}  // namespace game
