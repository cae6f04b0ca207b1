// Hits, damage and death. The device that owns a character decides a hit and sends it; every
// device applies the damage when it comes back through the queue. A worn cap takes half a hit
// and is lost. At 0 hit points the character dies in a short flight, and its body keeps the
// arrows that hit it afterwards.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityObject.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CArrow.h"
#include "game/battle/CCharaBase.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CObjectPoolManager.h"
#include "game/battle/Tuning.h"
#include "game/battle/YureiManager.h"
#include "game/data/CSaveData.h"
#include "game/screens/CInGameUILayer.h"
#include "rooms/replica/NetTransform.h"

namespace game {
namespace {

constexpr float kShakeSeconds = 0.15f, kShakePower = 0.3f;
constexpr float kCapHitShrinkSeconds = 0.2f;
constexpr float kStunSeconds = 0.5f;
constexpr float kStickPush = 0.4f, kStickPushBig = 0.8f, kStickSeconds = 0.05f;
constexpr engine::ShakeSettings kCapShake{.strength = 90.0f, .vibrato = 10.0f, .randomness = 90.0f, .fadeOut = true};
constexpr float kCapFlySeconds = 0.3f;
// The death: a first quarter turn, then the fall over while flying up and bouncing down.
constexpr float kDeathTurnSeconds = 0.1f, kDeathFallSeconds = 1.4f;
constexpr float kDeathRise = 3.0f, kDeathRiseSeconds = 0.8f, kDeathLandSeconds = 1.0f;
// A thrown shield that meets a body in its death flight hops off it, shaking, and is gone.
constexpr float kShieldHop = 1.0f, kShieldHopPower = 1.5f, kShieldHopSeconds = 0.5f;
constexpr engine::ShakeSettings kShieldHopShake{.strength = 90.0f, .vibrato = 10.0f, .randomness = 90.0f, .fadeOut = true};
// A damage number rises over the head and shrinks away.
constexpr const char* kDamageNumberPath = "Prefab/Battle/DamageNumber";
constexpr glm::vec3 kDamageNumberAt{0.0f, 2.9f, 0.0f};
constexpr float kDamageNumberRise = 0.8f, kDamageNumberSeconds = 0.7f;

bool IsTagged(const engine::Object& o) { return o.Tag() == CArrow::kTag; }

}  // namespace

// A later end always wins: a short invincibility (a roll) never cuts a longer one (a hit) short.
void CCharaController::SetMuteki(float seconds) {
  const double end = GetTime().time + seconds;
  if (m_isMuteki && end <= m_mutekiEnd) return;
  mutekiSeq.Kill();
  m_isMuteki = true;
  m_mutekiEnd = end;
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  mutekiSeq = tweens.NewSequence(*this);
  mutekiSeq.AppendInterval(seconds).AppendCallback([this] { m_isMuteki = false; }, *this);
}

void CCharaController::OnContactEnter(engine::Collider& other) {
  const CGameManager* gm = CGameManager::instance;
  if (!gm || gm->m_isTutorial || !gm->IsGamePlaying()) return;
  engine::Object& o = other.GetObject();
  CArrow* arrow = IsTagged(o) ? o.GetInParent<CArrow>() : nullptr;
  if (!arrow || !m_status) return;
  if (m_status->m_isDeath)
    HitDeadBody(*arrow);
  else
    HitLiving(*arrow);
}

void CCharaController::HitLiving(CArrow& arrow) {
  if (!m_isMine || m_isMuteki) return;
  if (const CCharaBase* soldier = Soldier(); soldier && soldier->IsShielding()) return;
  if (arrow.m_ownerTeam == m_status->m_team) return;

  SetMuteki(kHitInvincibleSeconds);
  engine::log::Info("被弾！！！！");
  if (!m_isAI) GameUtility::ShakeCamera(kShakeSeconds, kShakePower);
  int damage = DAMAGE_ARROW;
  const bool capHit = m_status->GetSettedCapObj() != nullptr;
  if (capHit) {
    if (IsOwnPlayer()) {
      CSaveData::RemoveCapAvatar(m_status->m_settedCapId);
      m_status->m_settedCapId = -1;
    }
    if (m_staminaOut) RefleshStaminaForce();
    damage = kCapHitDamage;
  }
  BattleCalls::Current().SendDamaged({m_myId, damage, std::max(m_status->m_hp - damage, 0), arrow.m_ownerId});
  if (arrow.m_isSuperModeShield) return;  // a thrown shield flies on through
  arrow.DisableCollider();
  arrow.KillMoveSeq();
  engine::Object& a = arrow.GetObject();
  if (capHit)
    GameUtility::Shun(a, kCapHitShrinkSeconds, 0.0f, true);
  else
    StickIntoBody(a);
}

// The arrow stays stuck until it is switched off; it goes back to the pool then, so the body's
// own fall or the next match never loses it.
void CCharaController::StickIntoBody(engine::Object& arrow) {
  arrow.SetParent(&GetObject(), true);
  m_dethArrow.push_back(arrow);
  if (static_cast<int>(m_dethArrow.size()) <= kMaxStuckArrows) return;
  if (engine::Object* oldest = m_dethArrow.front().TryGet()) {
    oldest->SetActive(false);
    if (CGameManager* gm = CGameManager::instance; gm && gm->m_charaObjParent) oldest->SetParent(gm->m_charaObjParent.Get(), true);
  }
  m_dethArrow.erase(m_dethArrow.begin());
}

void CCharaController::HitDeadBody(CArrow& arrow) {
  if (tuning::Value(MASTER_DATA_KEY::IS_DEAD_BODY_SYSTEM) != 1 || arrow.m_ownerTeam == m_status->m_team) return;
  if (arrow.m_isSuperModeShield) {
    // A body lying still lets a thrown shield pass; one in its death flight knocks it away.
    if (m_isDeathJumping) KnockAwayThrownShield(arrow);
    return;
  }
  arrow.DisableCollider();
  arrow.KillMoveSeq();
  battle_fx::PlaySE(battle_fx::SE::BISHI, 0.5f);
  engine::Object& a = arrow.GetObject();
  if (m_isDeathJumping) {
    StickIntoBody(a);
    return;
  }
  const float push = arrow.m_modelType == CWeaponInfoManager::ARROW_BIG_BOW ? kStickPushBig : kStickPush;
  engine::TweenSystem::Of(GetScene())
      .MoveAlongAxis(a, {0, 1, 0}, push, kStickSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete(
          [this, ref = engine::Ref<engine::Object>(a)] {
            if (engine::Object* stuck = ref.TryGet()) StickIntoBody(*stuck);
          },
          *this);
}

void CCharaController::KnockAwayThrownShield(CArrow& shield) {
  shield.DisableCollider();
  shield.KillMoveSeq();
  battle_fx::PlaySE(battle_fx::SE::BISHI, 0.5f);
  const engine::Ref<engine::Object> ref(&shield.GetObject());
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  tweens.NewSequence(ref)
      .Append(tweens.JumpLocal(ref, ref->LocalPosition() + glm::vec3(0, kShieldHop, 0), kShieldHopPower, 1, kShieldHopSeconds)
                  .SetEase(engine::Ease::Linear))
      .Join(tweens.ShakeRotation(ref, kShieldHopSeconds, kShieldHopShake))
      .OnComplete([ref] {
        if (engine::Object* gone = ref.TryGet()) gone->GetScene()->Destroy(*gone);
      });
}

void CCharaController::Damaged(int damage) {
  if (!m_status || m_status->m_isDeath) return;
  StopHold();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  if (engine::Object* cap = m_status->GetSettedCapObj()) {
    engine::Ref<engine::Object> capRef(cap);
    tweens.NewSequence(capRef)
        .Append(tweens.ShakeRotation(capRef, kCapFlySeconds, kCapShake))
        .Join(tweens.JumpBy(capRef, {0, 1, 0}, 1.0f, 1, kCapFlySeconds))
        .OnComplete([capRef] {
          if (engine::Object* c = capRef.TryGet()) c->GetScene()->Destroy(*c);
        });
    m_status->SetSettedCapObj(nullptr);
    battle_fx::PlaySE(battle_fx::SE::PAAN, 0.7f);
  } else {
    battle_fx::PlaySE(battle_fx::SE::BUSYU, 0.4f);
  }
  m_status->m_hp = std::max(m_status->m_hp - damage, 0);
  ShowDamage(damage);
  if (engine::Animator* a = animator.TryGet(); a && a->Controller() && a->Controller()->FindParameter("DAMAGED") >= 0)
    a->SetTrigger("DAMAGED");
  m_cannotMove = true;
  tweens.DelayedCall(kStunSeconds, [this] { m_cannotMove = false; }, *this);
  if (m_status->m_hp == 0) Die();
  // A team wiped out ends the match; the room master decides it.
  if (CGameManager* gm = CGameManager::instance; gm && gm->IsMaster()) gm->CheckEndGameAndSendEndGame();
}

void CCharaController::Die() {
  m_status->m_isDeath = true;
  StopAllAnim();
  mutekiSeq.Kill();
  if (CCharaBase* soldier = Soldier()) soldier->Die();
  engine::Object& o = GetObject();
  // From here every device moves the body itself: its place is no longer synchronised.
  if (auto* sync = o.Get<rooms::replica::NetTransform>()) o.RemoveComponent(*sync);
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const float s = GetScene().LookRandom().Range(0, 2) == 0 ? 1.0f : -1.0f;
  const float fall = (m_status->m_team == 1 ? 90.0f : -90.0f) * s;
  tweens.NewSequence(o)
      .Append(tweens.RotateTo(o, {0, 90 * s, 0}, kDeathTurnSeconds).SetEase(engine::Ease::Linear))
      .Append(tweens.RotateTo(o, {fall, 90 * s, 0}, kDeathFallSeconds).SetEase(engine::Ease::Linear));
  const glm::vec3 at = o.LocalPosition();
  m_isDeathJumping = true;
  const float pause = static_cast<float>(tuning::Value(MASTER_DATA_KEY::TIME_FLYING_DEAD)) * 0.01f;
  tweens.NewSequence(o)
      .Append(tweens.MoveLocal(o, at + glm::vec3(0, kDeathRise, 0), kDeathRiseSeconds).SetEase(engine::Ease::OutCubic))
      .AppendInterval(pause)
      .Append(tweens.MoveLocal(o, at, kDeathLandSeconds).SetEase(engine::Ease::OutBounce))
      .OnComplete(
          [this] {
            m_isDeathJumping = false;
            const CGameManager* root = CGameManager::instance;
            if (root && root->m_isYureiSystem)
              if (YureiManager* ghosts = YureiManager::instance()) ghosts->AddYurei(m_myId);
          },
          *this);
  if (!IsMyCharaNotAI()) return;
  if (engine::Object* gauge = m_staminaSlider.TryGet(); gauge && gauge->Parent()) gauge->Parent()->SetActive(false);
  HideOwnMarks();
  // A fallen player cheers at once, unless a ghost rises first and brings the cheer after its dive.
  if (CInGameUILayer* hud = CInGameUILayer::instance()) {
    const CGameManager* root = CGameManager::instance;
    if (!root || !root->m_isYureiSystem) hud->ShowOuenBtn();
    hud->HideSuperButton();
  }
}

// Numbers come from the pool and go back to it switched off once they have shrunk away, so a hit
// builds no objects of its own.
void CCharaController::ShowDamage(int damage) {
  CObjectPoolManager* pool = CObjectPoolManager::instance();
  engine::Object* number = pool ? pool->GetPathModel(kDamageNumberPath, glm::vec3(0.0f))
                                : GameUtility::CreateObject(kDamageNumberPath);
  if (!number) return;
  number->SetParent(&GetObject(), false);
  number->SetLocalPosition(kDamageNumberAt);
  number->SetParent(GetObject().Parent(), true);
  number->SetLocalEuler(glm::vec3(0.0f));
  if (auto* label = number->GetInChildren<engine::WorldLabel>()) label->SetNumber(damage);
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  tweens.KillAllOf(*number);  // a reused number's last rise may still be finishing
  tweens.MoveBy(number, {0, kDamageNumberRise, 0}, kDamageNumberSeconds).SetEase(engine::Ease::OutCubic);
  GameUtility::Shun(number, kDamageNumberSeconds * 0.4f, 0.0f, /*dontDestroy=*/pool != nullptr, kDamageNumberSeconds * 0.6f);
}

}  // namespace game
