// The arena shrink. Each rise of the arrow level runs one stage: a strip beside the centre line of
// one half turns into a danger zone and a pillar drops from the sky to close it, and a little later
// the far end wall of the other half slides in. Stage 1 squeezes the leading side's front; stage 2
// the other half's front. Every device runs it from the time messages it receives.
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/battle/CCharaController.h"
#include "game/screens/CInGameUILayer.h"

namespace game {
namespace {

constexpr float kWarnVolume = 0.7f, kLandVolume = 0.7f, kSlideVolume = 0.8f;
constexpr float kEdgeSeconds = 1.0f;
constexpr float kDropSeconds = 0.5f;
constexpr float kShakeSeconds = 0.1f, kShakePower = 0.2f;
constexpr float kWallDelay = 5.0f;
constexpr float kVeilAlpha = 0.8f, kVeilFade = 0.3f;
constexpr float kSlideSeconds = 1.0f;
constexpr engine::ShakeSettings kWallShake{.strength = 10.0f, .vibrato = 10.0f, .randomness = 90.0f, .fadeOut = true};
constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};

engine::TweenSystem* TweensNear(const engine::Object& o) {
  return o.InScene() ? o.GetScene()->GetService<engine::TweenSystem>() : nullptr;
}

void MakeClear(const engine::Ref<engine::SpriteRenderer>& sprite) {
  if (engine::SpriteRenderer* s = sprite.TryGet()) s->color = kClear;
}

void FadeSprite(engine::TweenSystem& tweens, const engine::Ref<engine::SpriteRenderer>& sprite, float from, float to) {
  if (!sprite) return;
  sprite->color.a = from;
  tweens.Float(sprite, [sprite] { return sprite ? sprite->color.a : 0.0f; }, [sprite](float a) { if (sprite) sprite->color.a = a; },
               to, kVeilFade)
      .SetEase(engine::Ease::Linear);
}

}  // namespace

engine::Object* CInGameUILayer::GetCenterPiller(int _idx) {
  ViewInGameUILayer* view = View();
  if (!view || _idx < 0 || _idx >= static_cast<int>(view->m_fallPillerArr.size())) return nullptr;
  return view->m_fallPillerArr[static_cast<size_t>(_idx)].TryGet();
}

engine::Routine CInGameUILayer::StartFallPillerCol(int _nextPillerState) {
  if (m_fallPillerState >= _nextPillerState) co_return;
  m_fallPillerState = _nextPillerState;
  PlaySE(CAudioManager::ID_SE::PIPIPIN, kWarnVolume);
  int side = 1 - beforMoveIdx;
  if (_nextPillerState == 1) {
    const std::array<int, 2> living = CGameManager::instance ? CGameManager::instance->LivingByTeam() : std::array<int, 2>{0, 0};
    side = beforMoveIdx = FirstShrinkSide(living[0], living[1]);
  }
  ValueTo(side, kShrinkEdge, kEdgeSeconds);

  co_await engine::Seconds(kEdgeSeconds);
  engine::Object* pillar = GetCenterPiller(side);
  engine::TweenSystem* tweens = TweensNear(GetObject());
  if (pillar && tweens) {
    glm::vec3 p = pillar->LocalPosition();
    pillar->SetLocalPosition({side == 0 ? -kShrinkEdge : kShrinkEdge, p.y, p.z});
    tweens->MoveLocal(pillar, {pillar->LocalPosition().x, kPillarLanding, p.z}, kDropSeconds).SetEase(engine::Ease::Linear);
  }

  co_await engine::Seconds(kDropSeconds);
  if (m_view && m_view->m_dangerZoneObj) m_view->m_dangerZoneObj->SetActive(false);
  GameUtility::ShakeCamera(kShakeSeconds, kShakePower);
  PlaySE(CAudioManager::ID_SE::DOSUN, kLandVolume);

  co_await engine::Seconds(kWallDelay);
  SlideEndWall(side);
}

// The far end of the other half comes kEndWallTravel toward the centre, its marker with it.
void CInGameUILayer::SlideEndWall(int side) {
  CGameManager* root = CGameManager::instance;
  engine::TweenSystem* tweens = TweensNear(GetObject());
  ViewInGameUILayer* view = View();
  if (!root || !tweens || !view) return;
  const engine::Ref<engine::Object> wall = side == 0 ? root->m_pillerEnd : root->m_pillerStart;
  const engine::Ref<engine::Object> marker = side == 0 ? root->m_endPosBlick_playAreaR : root->m_endPosBlick_playAreaL;
  const engine::Ref<engine::SpriteRenderer> veil = side == 0 ? view->m_jinRenderR : view->m_jinRenderL;
  const float travel = side == 0 ? kEndWallTravel : -kEndWallTravel;
  if (!wall) return;
  const glm::vec3 start = wall->LocalPosition();
  MakeClear(view->m_jinRenderL);
  MakeClear(view->m_jinRenderR);
  FadeSprite(*tweens, veil, 0.0f, kVeilAlpha);
  const std::optional<glm::vec3> rest = defaultEndAreaPos;
  tweens
      ->Float(
          wall, [] { return 0.0f; },
          [wall, marker, start, rest](float a) {
            if (!wall) return;
            wall->SetLocalPosition({start.x - a, start.y, start.z});
            if (marker && rest) marker->SetPosition({-std::abs(wall->Position().x), rest->y, rest->z});
          },
          travel, kSlideSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([tweens, veil] { FadeSprite(*tweens, veil, kVeilAlpha, 0.0f); }, veil);
  tweens->ShakeRotation(wall, kSlideSeconds, kWallShake);
  PlaySE(CAudioManager::ID_SE::ZUZUZU, kSlideVolume);
}

void CInGameUILayer::ValueTo(int _targetId, float _valu, float _time) {
  engine::TweenSystem* tweens = TweensNear(GetObject());
  engine::Ref<engine::Object> zone = m_view ? m_view->m_dangerZoneObj : engine::Ref<engine::Object>();
  if (zone) {
    zone->SetLocalScale({0.0f, 1.0f, 1.0f});
    zone->SetActive(true);
  }
  if (!tweens) return;
  float& edge = _targetId == 0 ? CGameManager::s_centerEndPosL : CGameManager::s_centerEndPosR;
  const float sign = _targetId == 0 ? 1.0f : -1.0f;
  m_dangerZoneTween.Kill();
  m_dangerZoneTween = tweens
                          ->Float(
                              engine::Ref<engine::Component>(this), [&edge] { return edge; },
                              [&edge, zone, sign](float v) {
                                edge = v;
                                const float scaleEx = CGameManager::instance ? CGameManager::instance->GetCharaScaleEx() : 1.0f;
                                if (zone) zone->SetLocalScale({sign * v * scaleEx * kDangerZoneShare, 1.0f, 1.0f});
                              },
                              _valu, _time)
                          .SetEase(engine::Ease::Linear);
}

void CInGameUILayer::HideDangerMarks() {
  ViewInGameUILayer* view = View();
  if (!view) return;
  if (view->m_dangerZoneObj) view->m_dangerZoneObj->SetActive(false);
  MakeClear(view->m_jinRenderL);
  MakeClear(view->m_jinRenderR);
}

// A match starts with the markers where they were first seen and the rest of the arena at rest.
void CInGameUILayer::ResetArena() {
  CGameManager* root = CGameManager::instance;
  if (engine::Object* left = root ? root->m_endPosBlick_playAreaL.TryGet() : nullptr; left && !defaultEndAreaPos)
    defaultEndAreaPos = left->Position();
  RestArena();
}

// A scene closing down takes the arena with it: there is nothing to put back.
void CInGameUILayer::OnDisable() {
  if (!GetScene().ClosingDown()) PutArenaBack();
}

// Closing the display stops a stage in progress and leaves the arena as a match starts it: the
// title and the avatar screen stand in front of the same field.
void CInGameUILayer::PutArenaBack() {
  ViewInGameUILayer* view = View();
  if (!view || !view->m_jinRenderL || !view->m_jinRenderR) return;
  RestArena();
  defaultEndAreaPos.reset();
  MakeClear(view->m_jinRenderL);
  MakeClear(view->m_jinRenderR);
  if (view->m_staminaOutYellowMark) view->m_staminaOutYellowMark->GetObject().SetActive(false);
}

// Both centre edges at their rest, the centre pillars parked above the field, the markers at the
// player's play-area size and the end pillars at the field's ends. A slide or a drop still moving
// is finished first, so that none of it lands after this.
void CInGameUILayer::RestArena() {
  m_dangerZoneTween.Kill();
  CGameManager::s_centerEndPosL = CGameManager::s_centerEndPosR = CGameManager::CENTER_END_POS;
  CGameManager* root = CGameManager::instance;
  ViewInGameUILayer* view = View();
  if (engine::TweenSystem* tweens = TweensNear(GetObject())) {
    if (root)
      for (const engine::Ref<engine::Object>& wall : {root->m_pillerStart, root->m_pillerEnd})
        if (wall) tweens->KillAllOf(wall, true);
    if (view)
      for (const engine::Ref<engine::Object>& pillar : view->m_fallPillerArr)
        if (pillar) tweens->KillAllOf(pillar, true);
  }
  if (view) view->ParkCenterPillars();
  if (!root) return;
  engine::Object* left = root->m_endPosBlick_playAreaL.TryGet();
  if (left && defaultEndAreaPos) left->SetPosition(*defaultEndAreaPos);
  root->SetModelScale();
  if (engine::Object* right = root->m_endPosBlick_playAreaR.TryGet(); right && left) right->SetPosition(left->Position());
}

}  // namespace game
