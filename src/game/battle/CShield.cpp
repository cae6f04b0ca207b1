/*
 * Blocks enemy arrows with a shield that is either held by a soldier or thrown as a weapon,
 * m_weaponMode telling the two apart. A contact that passes the checks in OnContactStay goes to
 * Block, which takes hit points, reacts by the owner's weapon type, stops the missile and breaks a
 * spent shield. Setup has to come before Init, because Init returns the shield to the position
 * Setup stored. For a held shield the device that owns the character decides the reflection and
 * the break and sends them through BattleCalls; the other devices do not break it from their own
 * count.
 */
#include "game/battle/CShield.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CArrow.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaSoldier_archer.h"
#include "game/battle/CCharaSoldier_shield.h"
#include "game/battle/CContributionManager.h"
#include "game/battle/CDeffenceArrow.h"
#include "game/battle/CObjectPoolManager.h"
#include "game/battle/ContactsOn.h"
#include "game/battle/ShieldRules.h"
#include "game/net/NetReceiveRules.h"
#include "game/screens/CInGameUILayer.h"

namespace game {
namespace {

using W = CWeaponInfoManager;

constexpr float kBreakShakeSeconds = 0.5f;
constexpr engine::ShakeSettings kBreakShake{.strength = 90.0f, .vibrato = 10.0f, .randomness = 90.0f, .fadeOut = true};
constexpr glm::vec3 kCaughtSpin{0.0f, 300.0f, 0.0f};
constexpr float kCaughtSpinSeconds = 0.3f, kShrinkSeconds = 0.2f;
constexpr glm::vec3 kBlockedHop{0.0f, 1.0f, 0.0f};
constexpr float kBlockedHopPower = 0.2f, kBlockedHopSeconds = 0.2f;
constexpr float kReflectFlashRise = 0.2f;
constexpr float kHitSparkScale = 0.6f;
constexpr float kBarrierForward = 1.0f;  // toward the camera, in front of the soldier
constexpr int kDrawRange = 100;

CInGameUILayer* Hud() { return CGameManager::instance ? CGameManager::instance->m_inGameUILayer.TryGet() : nullptr; }
float FxScale() { return CGameManager::instance ? CGameManager::instance->GetCharaScaleEx() : 1.0f; }

// Hidden, or gone for a thrown shield: it is no pooled arrow, and nothing else would end it.
void PutAway(engine::Object& o, bool isThrownShield) {
  if (isThrownShield)
    o.GetScene()->Destroy(o);
  else
    o.SetActive(false);
}

}  // namespace

void CShield::OnCreate() {
  m_boxColider = GetObject().Get<engine::BoxCollider>();
  // An owner set before creation is taken up here; otherwise Setup has to be called once the owner
  // is known.
  if (CCharaController* owner = m_ownerCharaCon.TryGet()) Setup(*owner);
}

void CShield::Setup(CCharaController& owner) {
  m_ownerCharaCon = owner;
  // Taken from wherever the shield is at this moment, so Setup must run while it is at its resting
  // place.
  m_defaultPos = GetObject().LocalPosition();
  m_charaComShield = owner.GetObject().Get<CCharaSoldier_shield>();
}

bool CShield::OwnedHere() const {
  const CCharaController* owner = m_ownerCharaCon.TryGet();
  return owner && owner->m_isMine;
}

void CShield::Init() {
  const CCharaController* owner = m_ownerCharaCon.TryGet();
  const W::TYPE_WEAPON type = owner && owner->m_status ? owner->m_status->m_equipWeaponType : W::SHIELD_NORMAL;
  // The real count is kept on the owner's device alone; elsewhere the shield gets the fixed value
  // for copies.
  m_shieldHP = OwnedHere() ? shield_rules::HeldHp(type) : shield_rules::kCopyHp;
  GetObject().SetLocalPosition(m_defaultPos);
  if (engine::BoxCollider* box = m_boxColider.TryGet()) SwitchOnWhereContactsRun(*box);
  if (owner && owner->IsMyCharaNotAI())
    if (CInGameUILayer* hud = Hud()) hud->UpdateShieldUI(m_shieldHP, 0);
}

// Hit points count too, because a breaking shield stays switched on for the half second of its
// shake and must already be reported as gone.
bool CShield::IsActive() const { return GetObject().ActiveSelf() && m_shieldHP > 0; }

void CShield::SetWeaponMode(W::TYPE_WEAPON type) {
  m_shieldHP = shield_rules::kThrownHp;
  m_weaponMode = true;
  // Hit points and mode are set before this return, so a shield without a model list still works
  // as a thrown one.
  if (m_shieldModelArr.empty()) return;
  const int index = type == W::SHIELD_HIGH_GURD_SHIELD     ? kHighGuardIndex
                    : type == W::SHIELD_REFLECTION_SHIELD ? kReflectionIndex
                                                          : kNormalIndex;
  for (size_t i = 0; i < m_shieldModelArr.size(); ++i)
    if (engine::Object* model = m_shieldModelArr[i].TryGet()) model->SetActive(static_cast<int>(i) == index);
  engine::BoxCollider* box = m_boxColider.TryGet();
  // The same index picks the collider's width. With no width listed for it the box keeps its size,
  // and y and z are never changed here.
  if (box && static_cast<size_t>(index) < m_collisionSizeXArr.size()) {
    glm::vec3 size = box->Size();
    size.x = m_collisionSizeXArr[static_cast<size_t>(index)];
    box->SetSize(size);
  }
}

// ---- blocking

bool CShield::Guards() const {
  // A thrown shield has left the soldier's hands, so it guards whether or not the thrower is alive
  // or shielding.
  if (m_weaponMode) return true;
  const CCharaController* owner = m_ownerCharaCon.TryGet();
  const CCharaSoldier_shield* soldier = m_charaComShield.TryGet();
  return owner && owner->IsAlive() && soldier && soldier->m_isShielding;
}

void CShield::OnContactStay(engine::Collider& other) {
  const CGameManager* gm = CGameManager::instance;
  // Guards is asked on each contact step, so an arrow that already touches a lowered shield is
  // blocked as soon as the soldier starts shielding.
  if (!gm || !gm->IsGamePlaying() || m_shieldHP <= 0 || !Guards()) return;
  engine::Object& o = other.GetObject();
  if (o.Tag() != CArrow::kTag) return;
  CArrow* arrow = o.GetInParent<CArrow>();
  const CCharaController* owner = m_ownerCharaCon.TryGet();
  // Block dereferences the owner without a test of its own and relies on this check.
  if (!arrow || !owner || !owner->m_status || !arrow->Enabled()) return;
  if (arrow->m_ownerTeam == owner->m_status->m_team) return;
  Block(*arrow);
}

void CShield::Block(CArrow& arrow) {
  CCharaController& owner = *m_ownerCharaCon;
  // The floor at 0 covers a hit that costs more than is left, so the tests for a spent shield need
  // not expect a negative count.
  m_shieldHP = std::max(m_shieldHP - shield_rules::BlockCost(arrow.m_isSuperModeShield), 0);
  if (!m_weaponMode && owner.IsMyCharaNotAI())
    if (CInGameUILayer* hud = Hud()) hud->UpdateShieldUI(m_shieldHP, m_shieldHP + 1);
  engine::log::Info("防いだ！" + std::to_string(owner.m_myId) + " 残りHP" + std::to_string(m_shieldHP));
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<engine::Object> caught(&arrow.GetObject());
  const bool caughtShield = arrow.m_isSuperModeShield;
  // A thrown shield spins the caught arrow for 0.3 s and then shrinks it over 0.2 s. A caught
  // shield is destroyed after the spin instead, as it belongs to no pool.
  if (m_weaponMode)
    tweens.NewSequence(caught)
        .Append(tweens.RotateBy(caught, kCaughtSpin, kCaughtSpinSeconds))
        .AppendCallback([caught, caughtShield] {
          engine::Object* o = caught.TryGet();
          if (!o) return;
          if (caughtShield)
            PutAway(*o, true);
          else
            GameUtility::Shun(caught, kShrinkSeconds, 0.0f, true);
        });
  // OnContactStay skips a disabled arrow, so one arrow costs hit points once even if it goes on
  // touching the shield.
  arrow.SetEnabled(false);
  // Comes before StopMissile, because a reflection measures the meeting point on the arrow's
  // colliders, which StopMissile switches off.
  ReactByKind(arrow);
  EffectManager::PlayEffectNew(caught, battle_fx::Particle::SHIELD_HIT,
                               {.localPos = arrow.GetObject().Position(), .scaleVec = glm::vec3(kHitSparkScale * FxScale())});
  StopMissile(arrow);
  if (!m_weaponMode) {
    const W::TYPE_WEAPON kind = owner.m_status ? owner.m_status->m_equipWeaponType : W::SHIELD_NORMAL;
    // A reflection shield takes the arrow away at once, whether or not the reflection succeeded;
    // the other kinds let it hop for 0.2 s first.
    if (kind == W::SHIELD_REFLECTION_SHIELD) {
      PutAway(*caught, caughtShield);
    } else {
      tweens.NewSequence(caught)
          .Append(tweens.JumpBy(caught, kBlockedHop, kBlockedHopPower, 1, kBlockedHopSeconds))
          .AppendCallback([caught, caughtShield] {
            if (engine::Object* o = caught.TryGet()) PutAway(*o, caughtShield);
          });
    }
    // Judged here from the arrows this device shows, so no call carries it.
    if (CContributionManager* points = CContributionManager::instance()) points->DeffenceArrow(owner.m_myId, kind, false);
  }
  BreakWhenSpent();
}

// Ends the flight before the hop starts, so that two tweens do not both move the arrow, and keeps
// it from touching anything more.
void CShield::StopMissile(CArrow& arrow) {
  if (arrow.m_moveSeq.IsActive()) arrow.KillMoveSeq();
  arrow.DisableCollider();
}

void CShield::ReactByKind(CArrow& arrow) {
  const CCharaController& owner = *m_ownerCharaCon;
  const W::TYPE_WEAPON kind = owner.m_status ? owner.m_status->m_equipWeaponType : W::SHIELD_NORMAL;
  // A thrown shield only makes the plain sound, whatever its owner has equipped: it neither
  // reflects nor raises a barrier.
  if (m_weaponMode || kind == W::SHIELD_NORMAL) {
    battle_fx::PlaySE(battle_fx::SE::FLYPAN, 0.5f);
  } else if (kind == W::SHIELD_REFLECTION_SHIELD) {
    TryReflect(arrow);
  } else if (kind == W::SHIELD_HIGH_GURD_SHIELD) {
    RaiseBarrier();
  } else {
    battle_fx::PlaySE(battle_fx::SE::FLYPAN, 0.5f);
  }
}

// The draw and the send belong to the owning device; every device shows the flash, and every
// device, the sender's included, launches the counter when the send comes back.
void CShield::TryReflect(CArrow& arrow) {
  CCharaController& owner = *m_ownerCharaCon;
  const float c = FxScale();
  EffectManager::PlayEffectNew(GetObject(), battle_fx::Particle::REFLEC_BLUE,
                               {.localPos = GetShieldWorldPos() + glm::vec3(0.0f, kReflectFlashRise, 0.0f),
                                .scaleVec = glm::vec3(1.5f * c, c, c)});
  const int level = owner.GetEquipWeaponLevel();
  // OwnedHere stands first so that the other devices do not draw from the match stream at all. For
  // them success is false and they leave at the return below.
  const bool success = OwnedHere() && shield_rules::ReflectSucceeds(GetScene().MatchRandom().Range(0, kDrawRange), level);
  if (!success) {
    battle_fx::PlaySE(battle_fx::SE::FLYPAN, 0.5f);
    return;
  }
  // Where the two met, in the characters' parent: every launch x lives there.
  glm::vec3 met = arrow.GetObject().Position();
  for (const auto& part : arrow.m_colliders)
    if (const engine::Collider* collider = part.TryGet()) {
      met = collider->ClosestPointOnBounds(GetShieldWorldPos());
      break;
    }
  AttackInfo info;
  info.id = owner.m_myId;
  // The shield's level sets the odds and the flight of the counter, while the type and level sent
  // below are those of the arrow that was caught.
  info.arrowSpeed = shield_rules::ReflectedFlightX10(arrow.m_speedIntX10, level);
  info.pos = CCharaSoldier_archer::ArenaLocalX(met);
  info.isHoldShot = 0;
  info._weaponType = arrow.m_modelType;
  // Tells the receivers whether a shield or an arrow flies back, which the weapon type alone does
  // not say.
  info._additionalVal = arrow.m_isSuperModeShield ? kReflectedShield : kReflectedArrow;
  info._level = arrow.m_level;
  info.isToRightAttack = owner.m_isLastRunToRight == 1;
  BattleCalls::Current().SendStartAttack(info);
}

// Takes a switched-off barrier from the pool, so one that still stands is not moved: a second
// block during its life raises another.
void CShield::RaiseBarrier() {
  CCharaController& owner = *m_ownerCharaCon;
  CGameManager* gm = CGameManager::instance;
  CObjectPoolManager* pool = CObjectPoolManager::instance();
  if (gm && pool)
    if (engine::Object* wall = pool->GetPathModel(CDeffenceArrow::kPath, glm::vec3(0.0f))) {
      // The barrier goes under the characters' parent, so the owner's local position can be used
      // for it directly.
      if (engine::Object* parent = gm->m_charaObjParent.TryGet()) wall->SetParent(parent, false);
      wall->SetLocalScale(1.0f);
      const glm::vec3 at = owner.GetObject().LocalPosition();
      // A soldier at z = 0 gets the barrier at z = -1.
      wall->SetLocalPosition({at.x, at.y, at.z - kBarrierForward});
      if (auto* barrier = wall->Get<CDeffenceArrow>()) {
        // The owner is set before StartLiving switches the collider on, so the first contact
        // already knows which team to let through.
        barrier->SetOwnerCharaCon(owner);
        barrier->StartLiving(shield_rules::BarrierSeconds(owner.GetEquipWeaponLevel()));
      }
    }
  battle_fx::PlaySE(battle_fx::SE::FLYPAN, 0.5f);
  battle_fx::PlaySE(battle_fx::SE::MAGIC_GUARD, 0.7f);
}

// ---- breaking

void CShield::BreakWhenSpent() {
  if (m_shieldHP > 0) return;
  engine::log::Info("Shield check 1");
  // A thrown shield breaks on each device by that device's own count, and nothing is sent for it.
  if (m_weaponMode) {
    ShieldDestroyAction(true);
    return;
  }
  engine::log::Info("Shield check 2");
  // A copy of a held shield that runs out stops blocking, since OnContactStay wants hit points
  // above 0, but it does not play the break by itself.
  if (!OwnedHere()) return;
  engine::log::Info("Shield check 3");
  CCharaController& owner = *m_ownerCharaCon;
  // A player sees the break at once on the owning device, before the call goes out; for a bot only
  // the call is sent here.
  if (!owner.m_isAI) {
    if (CInGameUILayer* hud = Hud()) hud->HideSuperButton();
    ShieldDestroyAction(true);
  }
  BattleCalls::Current().SendDestroyShield(owner.m_myId);
}

void CShield::ShieldDestroyAction(bool isAction) {
  // Cleared first, so the shield stops blocking and IsActive turns false even when it is broken
  // with hit points left or is still shaking.
  m_shieldHP = 0;
  engine::Object& o = GetObject();
  if (isAction) {
    battle_fx::PlaySE(battle_fx::SE::DESTROY, 0.6f);
    engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
    const engine::Ref<engine::Object> ref(&o);
    // The object is switched off only after the 0.5 s shake, through a handle, because it may be
    // destroyed in the meantime.
    tweens.NewSequence(ref).Append(tweens.ShakeRotation(ref, kBreakShakeSeconds, kBreakShake)).AppendCallback([ref] {
      if (engine::Object* gone = ref.TryGet()) gone->SetActive(false);
    });
  } else {
    o.SetActive(false);
  }
  CCharaController* owner = m_ownerCharaCon.TryGet();
  if (!owner || !owner->m_status) return;
  // A thrown shield breaking later reaches a thrower whose own shield may be whole again: only a
  // thrower still without one is set back to repairing.
  if (m_weaponMode) {
    const CCharaSoldier_shield* soldier = m_charaComShield.TryGet();
    const CShield* held = soldier ? soldier->Shield() : nullptr;
    // A dead thrower is left as it is too, since the lines below would put it back to IDLE and let
    // it attack.
    if (!owner->IsAlive() || (held && held->IsActive())) return;
  }
  owner->StartAnim("IDLE");
  // From here the owner moves at the speed for a soldier without a shield, and both attack locks
  // are opened before Attack is called.
  owner->m_status->m_speed = CCharaSoldier_shield::SPEED_CHARA_NO_SHIELD;
  owner->m_canAttack_move = true;
  owner->m_canAttack_time = true;
  owner->Attack(0, owner->GetObject().LocalPosition().x, owner->m_status->m_team, false, owner->m_myId,
                owner->m_status->m_equipWeaponType, 0, 0, owner->m_isLastRunToRight == 1);
}

}  // namespace game
