/*
 * Stops enemy arrows at a barrier that stands for a set time. StartLiving switches the collider on
 * and books the shrinking; meanwhile OnContactEnter takes an arrow that touches the barrier,
 * compares its team with the owner's and ends its flight. The owner has to be set before the first
 * contact, since both the team check and the points read it.
 */
#include "game/battle/CDeffenceArrow.h"

#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CArrow.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CContributionManager.h"
#include "game/battle/ContactsOn.h"

namespace game {
namespace {

using W = CWeaponInfoManager;

constexpr glm::vec3 kHop{0.0f, 1.0f, 0.0f};
constexpr float kHopPower = 0.2f, kHopSeconds = 0.2f;
constexpr float kHitSparkScale = 0.6f;

}  // namespace

void CDeffenceArrow::SetOwnerCharaCon(CCharaController& owner) { m_ownerCharaCon = owner; }

void CDeffenceArrow::StartLiving(float seconds) {
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<engine::Object> self(&GetObject());
  // A reused barrier may still carry a timer or a shrink from its last life, and either would take
  // the new one away early.
  tweens.KillAllOf(self);
  if (auto* box = GetObject().Get<engine::Collider>()) SwitchOnWhereContactsRun(*box);
  tweens.DelayedCall(
      seconds,
      [self] {
        if (self.TryGet()) GameUtility::Shun(self, kShrinkSeconds, 0.0f, true);
      },
      self);
}

void CDeffenceArrow::OnContactEnter(engine::Collider& other) {
  const CGameManager* gm = CGameManager::instance;
  if (!gm || !gm->IsGamePlaying()) return;
  engine::Object& o = other.GetObject();
  if (o.Tag() != CArrow::kTag) return;
  CArrow* arrow = o.GetInParent<CArrow>();
  const CCharaController* owner = m_ownerCharaCon.TryGet();
  // A thrown shield passes through, and an arrow that something else has already stopped is left
  // alone.
  if (!arrow || !arrow->Enabled() || arrow->m_isSuperModeShield) return;
  if (owner && owner->m_status && arrow->m_ownerTeam == owner->m_status->m_team) return;
  battle_fx::PlaySE(battle_fx::SE::FLYPAN, 0.5f);
  const engine::Ref<engine::Object> ref(&arrow->GetObject());
  const float scale = kHitSparkScale * gm->GetCharaScaleEx();
  EffectManager::PlayEffectNew(ref, battle_fx::Particle::SHIELD_HIT, {.localPos = ref->Position(), .scaleVec = glm::vec3(scale)});
  if (arrow->m_moveSeq.IsActive()) arrow->KillMoveSeq();
  arrow->DisableCollider();
  arrow->SetEnabled(false);
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  tweens.NewSequence(ref).Append(tweens.JumpBy(ref, kHop, kHopPower, 1, kHopSeconds)).AppendCallback([ref] {
    if (engine::Object* o2 = ref.TryGet()) o2->SetActive(false);
  });
  // Without an owner the kind falls back to ARROW_NORMAL, so the test below returns before owner
  // is dereferenced for the points.
  const W::TYPE_WEAPON kind = owner && owner->m_status ? owner->m_status->m_equipWeaponType : W::ARROW_NORMAL;
  if (kind != W::SHIELD_HIGH_GURD_SHIELD) return;
  if (CContributionManager* points = CContributionManager::instance()) points->DeffenceArrow(owner->m_myId, kind, false);
}

}  // namespace game
