/*
 * Keeps one ghost's colour, visible model and contact areas in step, and turns a dive's contacts
 * into effects on characters. The colour flag is the shared key: it picks the model, the animator,
 * the contact area and what a touch does. Contacts count only while the state is ATTACKING; they
 * are filtered to living characters, noted by id, then passed on to Touch, which acts only on the
 * device owning the character. Init ends a dive by stopping the running moves and clearing that
 * list.
 */
#include "game/battle/CYurei.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/contact/Collider.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/app/CGameManager.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/YureiManager.h"
#include "game/net/NetBattleHooks.h"
#include "game/screens/CInGameUILayer.h"
#include "rooms/replica/NetTransform.h"
#include "rooms/replica/NetView.h"

namespace game {
namespace {

constexpr float kFullSuper = 100.0f;
constexpr float kRedTouchVolume = 0.5f;

void Show(const engine::Ref<engine::Object>& o, bool on) {
  if (engine::Object* p = o.TryGet()) p->SetActive(on);
}

void Switch(const engine::Ref<engine::Collider>& c, bool on) {
  if (engine::Collider* p = c.TryGet()) p->SetEnabled(on);
}

}  // namespace

void CYurei::OnCreate() {
  if (engine::Object* red = m_modelRed.TryGet()) m_animator_red = red->GetInChildren<engine::Animator>(true);
  if (engine::Object* blue = m_modelBlue.TryGet()) m_animator_blue = blue->GetInChildren<engine::Animator>(true);
}

engine::Animator* CYurei::ActiveAnimator() const {
  return m_isRed ? m_animator_red.TryGet() : m_animator_blue.TryGet();
}

bool CYurei::IsSteered() const {
  return m_state == YUREI_STATE::RIGHT || m_state == YUREI_STATE::LEFT || m_state == YUREI_STATE::FLYING ||
         m_state == YUREI_STATE::SLOW_FALLING;
}

// The owner's sync stays on in every state. On a copy it is off in STOP, FOR_BASE and ATTACKING,
// so received positions cannot fight the moves played locally. Nothing is written unless the
// setting changes.
void CYurei::FollowOwner() {
  auto* sync = GetObject().Get<rooms::replica::NetTransform>();
  const auto* view = GetObject().Get<rooms::replica::NetView>();
  if (!sync || !view) return;
  const bool on = view->IsMine() || IsSteered();
  if (sync->Enabled() != on) sync->SetEnabled(on);
}

void CYurei::ActiveCollider() {
  m_diving = true;
  const bool red = GetModelType() == TYPE_MODEL::RED;
  Switch(m_collider_red, red);
  Switch(m_collider, !red);
}

void CYurei::CollidersOff() {
  m_diving = false;
  Switch(m_collider_red, false);
  Switch(m_collider, false);
}

// Asking for the colour already shown does nothing, so the animation that is playing keeps its
// state.
void CYurei::ChangeModel(bool toRed) {
  if (m_isRed == toRed) return;
  m_isRed = toRed;
  Show(m_modelRed, toRed);
  Show(m_modelBlue, !toRed);
  // A diving ghost touches with the colour it shows.
  if (m_diving) ActiveCollider();
  engine::log::Info(std::string("ghost ") + std::to_string(m_id) + (toRed ? " turns red" : " turns blue"));
  m_playingAnimHash = 0;  // the model now shown starts its own state
}

void CYurei::Init() {
  m_aiActionTime = 0.0f;
  m_aiAction = -1;
  m_state = YUREI_STATE::STOP;
  m_moveSeq.Kill();
  m_turn.Kill();
  m_beforeRunFallSeq.Kill();
  engine::Object& o = GetObject();
  o.SetLocalEuler(glm::vec3(0.0f));
  // Both models follow, whichever colour the ghost had.
  m_isRed = false;
  ChangeModel(true);
  // This has to follow ChangeModel: if a dive was still marked as running, that call has just
  // switched the red contact area on again.
  CollidersOff();
  // Zero scale hides the ghost while its object stays active.
  o.SetLocalScale(glm::vec3(0.0f));
  m_touched.clear();
}

// The character is looked up on the parent of the touched object, so a body without a parent is
// ignored, as is a dead character.
void CYurei::OnContactEnter(engine::Collider& other) {
  const CGameManager* root = CGameManager::instance;
  if (!root || !root->IsGamePlaying() || m_state != YUREI_STATE::ATTACKING) return;
  engine::Object& body = other.GetObject();
  if (body.Layer() != kBodyLayer || !body.Parent()) return;
  CCharaController* chara = body.Parent()->Get<CCharaController>();
  if (!chara || !chara->m_status || chara->m_status->m_isDeath) return;
  // Three body boxes and a dive that passes through them: one touch a body a dive.
  if (std::find(m_touched.begin(), m_touched.end(), chara->m_myId) != m_touched.end()) return;
  // The id is noted before Touch, so the body counts as touched even on devices where Touch
  // returns at once.
  m_touched.push_back(chara->m_myId);
  Touch(*chara);
}

void CYurei::Touch(CCharaController& chara) {
  // Only the device that owns the touched character decides what the touch does.
  if (!chara.m_isMine) return;
  // A blue touch on a character already out of stamina has no effect.
  if (GetModelType() == TYPE_MODEL::BLUE) {
    if (!chara.m_staminaOut) chara.StaminaOutFuncMyChara(m_id);
    return;
  }
  const YureiManager* ghosts = YureiManager::instance();
  const int gift = ghosts ? ghosts->m_yureiGetRed : 0;
  // The gauge stops at full: 90 plus a gift of 20 gives 100, not 110. Without a manager the gift
  // is 0, but the effect, sound and message still follow.
  chara.m_status->m_super = std::min(kFullSuper, chara.m_status->m_super + static_cast<float>(gift));
  EffectManager::PlayEffectNew(&chara.GetObject(), EffectManager::PARTICLE::ADD_OUEN_POWER);
  battle_fx::PlaySE(battle_fx::SE::DURURU, kRedTouchVolume);
  if (chara.IsOwnPlayer())
    if (CInGameUILayer* hud = CInGameUILayer::instance()) {
      // The gauge display takes a fraction, so 45 points are passed as 0.45.
      hud->UpdateSuperUI(chara.m_status->m_super / kFullSuper);
      hud->ShowReceiveOuenText();
    }
  // Every device credits the ghost when this comes back, so the totals agree.
  BattleCalls::Current().SendYureiPower({chara.m_myId, static_cast<short>(m_id)});
}

}  // namespace game
