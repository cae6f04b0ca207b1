/*
 * Runs the ghosts that defeated characters steer over the arena and drop on it. Init loads the
 * tuning values and InitAllYureiId then ties each ghost to a character; both empty the shared
 * list, so they come before any ghost is raised. AddYurei and StartYurei lift a ghost out of the
 * body to its base point, and OnFixedStep steers it from the buttons or, on the master, by a bot's
 * draw. A fall begins as a slow sink that can be broken off, then sends a call; StartYureiFallReal
 * carries out the dive itself.
 */
#include "game/battle/YureiManager.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilityRandom.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaCtrlBtn.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CYurei.h"
#include "game/battle/Tuning.h"
#include "game/screens/CInGameUILayer.h"
#include "rooms/replica/NetView.h"

namespace game {
namespace {

using State = CYurei::YUREI_STATE;

engine::Ref<YureiManager> s_instance;

// The rise: it grows and lifts out of the body, waits, then flies to the base point.
constexpr float kGrowSeconds = 0.5f, kRise = 1.0f, kRiseSeconds = 0.5f;
// With the half second of growing before them, these make 2.5 seconds from the start of the rise
// until the ghost is FLYING.
constexpr float kRisePause = 1.0f, kToBaseSeconds = 1.0f, kLevelSeconds = 0.2f;
// The own ghost's position mark: large at first, shrinking onto it.
constexpr float kMarkRaise = 1.0f, kMarkScale = 20.0f, kMarkSeconds = 1.0f;
// Steering turns: right faces the camera's right, left turned away.
constexpr float kTurnSeconds = 0.1f, kLeftYaw = 120.0f, kBackUpSeconds = 0.1f;
// The slow fall before a dive.
constexpr float kSinkBy = 2.0f, kSinkSeconds = 1.0f;
// The dive: over the point, a blue ghost's two hops, the turn head down, the drop and plunge.
constexpr float kOverSeconds = 0.1f, kHopHeight = 2.0f, kHopSeconds = 0.5f;
// The two yaws match the two ways a ghost can face when it dives; kStraightYaw is the dividing
// angle.
constexpr float kHeadDownSeconds = 0.2f, kStraightYaw = 10.0f, kTurnedYaw = -100.0f;
// The plunge starts at height 0.1 and ends at -9.9, well under the ground, where Init takes over
// the ghost again.
constexpr float kDropTo = 0.1f, kDropSeconds = 0.1f, kPlunge = 10.0f, kPlungeSeconds = 0.4f;
constexpr float kDiveVolume = 0.6f;

CCharaController* Chara(int id) { return CGameManager::instance ? CGameManager::instance->FindChara(id) : nullptr; }

bool IsMaster() { return CGameManager::instance && CGameManager::instance->IsMaster(); }

// Gives -1 while there is no own character, so callers can compare ids without a check of their
// own.
int OwnId() {
  const CGameManager* root = CGameManager::instance;
  return root && root->m_myCharaInfo ? root->m_myCharaInfo->m_myId : -1;
}

// An object without a net view counts as owned by 0.
int OwnerOf(const engine::Object& o) {
  const auto* view = o.Get<rooms::replica::NetView>();
  return view ? view->Owner() : 0;
}

}  // namespace

YureiManager* YureiManager::instance() { return s_instance.TryGet(); }

void YureiManager::OnCreate() { s_instance = this; }

void YureiManager::OnDestroy() {
  // Cleared only if this manager is still the registered one, so a newer one that has taken the
  // place stays reachable.
  if (s_instance.Unchecked() == this) s_instance.Reset();
}

void YureiManager::Init() {
  m_yureiList.clear();
  m_myYurei.Reset();
  // Stored in hundredths: a master value of 250 becomes a speed of 2.5.
  SPEED = tuning::Scaled(MASTER_DATA_KEY::S3_YUREI_SPEED_BLUE, tuning::kHundredths);
  SPEED_RED = tuning::Scaled(MASTER_DATA_KEY::S3_YUREI_SPEED_RED, tuning::kHundredths);
  m_yureiGetRed = tuning::Value(MASTER_DATA_KEY::S3_YUREI_RED_GET_POWER);
}

void YureiManager::PlayAnim(int hash, CYurei& g) {
  // CheckColor asks for a motion on each step, so the fade starts only when the motion changes.
  if (hash == g.m_playingAnimHash) return;
  g.m_playingAnimHash = hash;
  if (engine::Animator* animator = g.ActiveAnimator()) animator->CrossFade(hash == HASH_ANIM_IDLE ? kAnimIdle : kAnimMoving, 0.0f);
}

// Rebuilds the list from scratch. Bots' ghosts are matched by order and players' ghosts by owner;
// a ghost that finds no partner is left out of the list, so FindYurei never returns it.
void YureiManager::InitAllYureiId(const std::vector<CYurei*>& ghosts) {
  m_yureiList.clear();
  m_myYurei.Reset();
  CGameManager* root = CGameManager::instance;
  if (!root) return;
  // The bots' ghosts in creation order, paired with the bots in order of id.
  std::vector<CYurei*> botGhosts;
  for (CYurei* g : ghosts)
    if (g->GetObject().Get<CYurei_CPU>()) botGhosts.push_back(g);
  const auto viewId = [](const CYurei* g) {
    const auto* view = g->GetObject().Get<rooms::replica::NetView>();
    return view ? view->Id() : 0;
  };
  // Sorting both sides makes the pairs independent of the order the objects arrive in. Ghosts with
  // view ids 12 and 11 and bots 5 and 3 pair as 11 with 3 and 12 with 5.
  std::stable_sort(botGhosts.begin(), botGhosts.end(), [&](auto* a, auto* b) { return viewId(a) < viewId(b); });
  std::vector<CCharaController*> bots;
  for (const auto& ref : root->m_charaObjList_ai)
    if (CCharaController* bot = ref.TryGet()) bots.push_back(bot);
  std::stable_sort(bots.begin(), bots.end(), [](auto* a, auto* b) { return a->m_myId < b->m_myId; });
  // Stops at the shorter of the two lists, so surplus ghosts or bots stay unpaired.
  for (size_t i = 0; i < botGhosts.size() && i < bots.size(); ++i) {
    botGhosts[i]->m_id = bots[i]->m_myId;
    m_yureiList.emplace_back(botGhosts[i]);
  }
  // The players' ghosts, by the player who owns both.
  for (CYurei* g : ghosts) {
    if (g->GetObject().Get<CYurei_CPU>()) continue;
    for (const auto& ref : root->m_charaObjList)
      if (CCharaController* chara = ref.TryGet(); chara && !chara->m_isAI && OwnerOf(chara->GetObject()) == OwnerOf(g->GetObject())) {
        g->m_id = chara->m_myId;
        m_yureiList.emplace_back(g);
        break;
      }
  }
  const int own = OwnId();
  for (const auto& ref : m_yureiList) {
    CYurei& g = *ref;
    g.GetObject().SetParent(root->m_charaObjParent.TryGet(), false);
    g.GetObject().SetLocalScale(glm::vec3(1.0f));
    g.Init();
    // StartYurei picks the side of the base point from this team and CheckColor the colour, so it
    // is set here before a ghost can rise.
    if (CCharaController* chara = Chara(g.m_id); chara && chara->m_status) g.m_teamId = chara->m_status->m_team;
    if (g.m_id == own) {
      m_myYurei = ref;
      if (engine::Object* mark = g.m_youMark.TryGet()) mark->SetActive(true);
    }
  }
  engine::log::Info("ghosts paired: " + std::to_string(m_yureiList.size()));
}

// A player who left takes the ghost object with it: gone ghosts are dropped here.
void YureiManager::DropGone() {
  std::erase_if(m_yureiList, [](const engine::Ref<CYurei>& ref) { return !ref; });
}

// Gone ghosts are dropped first, which is why the loop can use each entry unchecked. As this can
// shrink the list, do not call it from inside a loop over m_yureiList.
CYurei* YureiManager::FindYurei(int id) {
  DropGone();
  for (const auto& ref : m_yureiList)
    if (ref->m_id == id) return ref.Get();
  return nullptr;
}

CYurei* YureiManager::MyYurei() { return m_myYurei.TryGet(); }

void YureiManager::AddYurei(int playerId) {
  CGameManager* root = CGameManager::instance;
  // Ghosts rise only in a match that uses them and while play is running; a late call is ignored.
  if (!root || !root->m_isYureiSystem || !root->IsGamePlaying()) return;
  CCharaController* chara = Chara(playerId);
  if (!chara) return;
  if (chara->m_myId == OwnId())
    if (CInGameUILayer* hud = CInGameUILayer::instance()) hud->ShowYureiExpText();
  CYurei* g = FindYurei(playerId);
  if (!g) return;
  g->GetObject().SetParent(root->m_charaObjParent.TryGet(), false);
  g->GetObject().SetLocalScale(glm::vec3(1.0f));
  g->GetObject().SetLocalPosition(chara->GetObject().LocalPosition());
  StartYurei(playerId);
}

// Puts the ghost into its owner's body at scale zero and queues the rise. It cannot begin a fall
// until the sequence has finished and set FLYING.
void YureiManager::StartYurei(int playerId) {
  CCharaController* chara = Chara(playerId);
  CYurei* g = FindYurei(playerId);
  if (!chara || !g) return;
  g->Init();
  g->m_state = State::FOR_BASE;
  g->FollowOwner();
  engine::Object& o = g->GetObject();
  o.SetLocalPosition(chara->GetObject().LocalPosition());
  o.SetLocalEuler(chara->GetObject().LocalEuler());
  o.SetLocalScale(glm::vec3(0.0f));
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  if (g == MyYurei()) {
    // A button press from an earlier life must not count, or the new ghost would fall as soon as
    // it could be steered.
    m_firstPush = false;
    CInGameUILayer* hud = CInGameUILayer::instance();
    const CGameManager* root = CGameManager::instance;
    engine::Object* mark = hud && hud->m_view ? hud->m_view->m_yureiPositionMark.TryGet() : nullptr;
    if (mark && root && root->m_mainCanvas) {
      const glm::vec2 at = GameUtility::GetScreenPos(o.Position() + glm::vec3(0, kMarkRaise, 0), *root->m_mainCanvas);
      mark->SetLocalPosition({at.x, at.y, 0.0f});
      mark->SetLocalScale(glm::vec3(kMarkScale));
      mark->SetActive(true);
      const engine::Ref<engine::Object> markRef(mark);
      tweens.Scale(markRef, 1.0f, kMarkSeconds).OnComplete([markRef] {
        if (engine::Object* m = markRef.TryGet()) m->SetActive(false);
      });
    }
  }
  // The two teams wait at mirrored points, one on each side of the centre.
  const float baseX = g->m_teamId == 0 ? kBaseX : -kBaseX;
  const engine::Ref<engine::Object> ref(&o);
  const engine::Ref<CYurei> ghost(g);
  g->m_moveSeq = tweens.NewSequence(ref);
  // Growing and rising run together; the pause and the flight to the base point follow one after
  // the other.
  g->m_moveSeq.Append(tweens.Scale(ref, 1.0f, kGrowSeconds).SetEase(engine::Ease::Linear))
      .Join(tweens.MoveBy(ref, {0, kRise, 0}, kRiseSeconds).SetEase(engine::Ease::Linear))
      .AppendInterval(kRisePause)
      .Append(tweens.MoveLocal(ref, {baseX, BASE_Y, kBaseZ}, kToBaseSeconds))
      .OnComplete([this, ghost, ref] {
        CYurei* y = ghost.TryGet();
        if (!y) return;
        y->m_turn = engine::TweenSystem::Of(GetScene()).RotateTo(ref, glm::vec3(0.0f), kLevelSeconds).SetEase(engine::Ease::Linear);
        y->m_state = State::FLYING;
        y->m_beforeRunFallSeq.Kill();
        y->FollowOwner();
      }, *this);
}

// Right wins when both buttons are down. Before the first press the ghost just waits; after it,
// having no button down means fall, so letting go is what starts the dive.
int YureiManager::MoveFromButtons(bool right, bool left, bool& firstPush) {
  if (right || left) {
    firstPush = true;
    return right ? kRight : kLeft;
  }
  return firstPush ? kFall : kNoMove;
}

// Without an own character nothing is stepped, not even the bots' ghosts. Otherwise steering comes
// first, so that the colour check below sees the new positions.
void YureiManager::OnFixedStep() {
  CGameManager* root = CGameManager::instance;
  CCharaController* own = root ? root->m_myCharaInfo.TryGet() : nullptr;
  if (!own) return;
  DropGone();
  if (own->m_status && own->m_status->m_isDeath)
    if (CYurei* mine = MyYurei()) UpdateYureiMove(*mine, kByButtons);
  // Bots are steered on the master alone, as their moves are drawn at random and would differ
  // between devices.
  if (root->IsMaster())
    for (const auto& ref : m_yureiList)
      if (ref->IsBot())
        if (CCharaController* bot = Chara(ref->m_id); bot && bot->m_status && bot->m_status->m_isDeath) StepBotGhost(*ref);
  for (const auto& ref : m_yureiList)
    if (CYurei* g = ref.TryGet()) {
      g->FollowOwner();
      CheckColor(*g);
    }
}

void YureiManager::StepBotGhost(CYurei& g) {
  // A drawn move is kept until its time runs out, then a new move and a new duration are drawn
  // from the match's random stream.
  if (g.m_aiActionTime > 0.0f) {
    g.m_aiActionTime -= GetTime().deltaTime;
  } else {
    engine::RandomStream& random = GetScene().MatchRandom();
    g.m_aiActionTime = random.Range(kBotMoveMin, kBotMoveMax);
    g.m_aiAction = GameUtility::GetProbIdx(kBotMoveWeights, random);
  }
  UpdateYureiMove(g, g.m_aiAction);
}

void YureiManager::UpdateYureiMove(CYurei& g, int forceAction) {
  if (!g.IsSteered()) return;
  int move = forceAction;
  if (move == kByButtons) {
    const CGameManager* root = CGameManager::instance;
    const CCharaController* own = root ? root->m_myCharaInfo.TryGet() : nullptr;
    const CCharaCtrlBtn* buttons = own ? own->m_ctrlBtn.TryGet() : nullptr;
    const bool right = buttons && buttons->IsKeyOn(CCharaCtrlBtn::KEY::RIGHT);
    const bool left = buttons && buttons->IsKeyOn(CCharaCtrlBtn::KEY::LEFT);
    move = MoveFromButtons(right, left, m_firstPush);
  }
  // kFall comes back on each step while the buttons are up; StartYureiFall ignores it once the
  // ghost is already sinking.
  if (move == kFall) return StartYureiFall(g);
  if (move == kRight || move == kLeft) Steer(g, move == kRight);
}

void YureiManager::Steer(CYurei& g, bool right) {
  engine::Object& o = g.GetObject();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<engine::Object> ref(&o);
  // Steering during the slow sink calls the dive off. Killing m_beforeRunFallSeq matters most,
  // since its last step would still send the attack; the ghost then climbs back to its base
  // height.
  if (g.m_state == State::SLOW_FALLING) {
    g.m_moveSeq.Kill();
    g.m_beforeRunFallSeq.Kill();
    const engine::Ref<CYurei> ghost(&g);
    const glm::vec3 at = o.LocalPosition();
    g.m_moveSeq = tweens.NewSequence(ref);
    g.m_moveSeq.Append(tweens.MoveLocal(ref, {at.x, BASE_Y, at.z}, kBackUpSeconds).SetEase(engine::Ease::Linear))
        .OnComplete([ghost] {
          if (CYurei* y = ghost.TryGet(); y && y->IsSteered()) y->m_state = State::FLYING;
        });
  }
  const State wanted = right ? State::RIGHT : State::LEFT;
  // The turn starts only when the direction changes; otherwise each held step would restart it.
  if (g.m_state != wanted) {
    g.m_turn.Kill();
    g.m_turn = tweens.RotateTo(ref, {0, right ? 0.0f : kLeftYaw, 0}, kTurnSeconds).SetEase(engine::Ease::Linear);
  }
  g.m_state = wanted;
  const CGameManager* root = CGameManager::instance;
  if (!root) return;
  const float speed = g.GetModelType() == CYurei::TYPE_MODEL::RED ? SPEED_RED : SPEED;
  // In the arena's own units: a ghost steers as fast on every screen, whatever the arena's scale.
  const float step = speed * GetTime().deltaTime * (right ? 1.0f : -1.0f);
  glm::vec3 p = o.LocalPosition();
  // The step is signed, and the arena's two outer points are handed over as the limits. At speed
  // 2.5 and a step of 0.02 seconds the ghost moves 0.05.
  p.x = SteeredX(p.x, root->GetAreaPos(0), root->GetAreaPos(3), step);
  o.SetLocalPosition(p);
}

void YureiManager::StartYureiFall(CYurei& g) {
  const bool mine = &g == MyYurei();
  // Only one device may start a given fall: the player's own for the own ghost, the master for a
  // bot's. Otherwise the attack would be sent more than once.
  if (!mine && !(g.IsBot() && IsMaster())) return;
  // A ghost still rising, already sinking or diving cannot start another fall.
  if (g.m_state != State::RIGHT && g.m_state != State::LEFT && g.m_state != State::FLYING) return;
  g.m_state = State::SLOW_FALLING;
  g.m_beforeRunFallSeq.Kill();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<engine::Object> ref(&g.GetObject());
  const engine::Ref<CYurei> ghost(&g);
  g.m_beforeRunFallSeq = tweens.NewSequence(ref);
  g.m_beforeRunFallSeq.Append(tweens.MoveBy(ref, {0, -kSinkBy, 0}, kSinkSeconds).SetEase(engine::Ease::Linear))
      .AppendCallback([ghost] {
        CYurei* y = ghost.TryGet();
        if (!y) return;
        // Set before the call goes out, so that no second fall can start while the dive is
        // awaited.
        y->m_state = State::ATTACKING;
        BattleCalls::Current().SendStartYureiAttack({.id = y->m_id, .posX = y->GetObject().LocalPosition().x});
      });
}

// Dives at the sent posX and not at the ghost's present x, so the strike lands where the sender
// saw it. A blue ghost takes 1.8 seconds in all; without the two hops it is 0.8.
void YureiManager::StartYureiFallReal(int yureiId, float posX) {
  CYurei* g = FindYurei(yureiId);
  if (!g) return;
  engine::Object& o = g->GetObject();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<engine::Object> ref(&o);
  const engine::Ref<CYurei> ghost(g);
  // Whatever was still moving the ghost has to stop first, or it would pull against the dive.
  g->m_moveSeq.Kill();
  g->m_beforeRunFallSeq.Kill();
  g->ForgetTouches();
  const glm::vec3 start = o.LocalPosition();
  const glm::vec3 over{posX, start.y, start.z};
  engine::Sequence seq = tweens.NewSequence(ref);
  seq.Append(tweens.MoveLocal(ref, over, kOverSeconds).SetEase(engine::Ease::Linear));
  if (g->GetModelType() == CYurei::TYPE_MODEL::BLUE)
    seq.Append(tweens.JumpLocal(ref, over, kHopHeight, 1, kHopSeconds).SetEase(engine::Ease::Linear))
        .Append(tweens.JumpLocal(ref, over, kHopHeight, 1, kHopSeconds).SetEase(engine::Ease::Linear));
  const float yaw = o.LocalEuler().y;
  // Steering right leaves the yaw at 0 and gives the straight turn; steering left leaves 120,
  // which is past 10 and gives the turned one.
  const glm::vec3 headDown = yaw < kStraightYaw ? glm::vec3(0, 0, -180) : glm::vec3(0, kTurnedYaw, -180);
  g->m_state = State::ATTACKING;
  g->FollowOwner();
  seq.Append(tweens.RotateTo(ref, headDown, kHeadDownSeconds, engine::Space::World))
      .AppendCallback([] { battle_fx::PlaySE(battle_fx::SE::YUREI_FALL, kDiveVolume); })
      .Append(tweens.MoveLocal(ref, {posX, kDropTo, start.z}, kDropSeconds).SetEase(engine::Ease::Linear))
      .AppendCallback([ghost] {
        // The collider comes on only at the bottom of the drop, so the hops and the turn above
        // strike nobody.
        if (CYurei* y = ghost.TryGet()) y->ActiveCollider();
      })
      .Append(tweens.MoveBy(ref, {0, -kPlunge, 0}, kPlungeSeconds).SetEase(engine::Ease::Linear))
      .AppendCallback([this, ghost] {
        CYurei* y = ghost.TryGet();
        if (!y) return;
        y->m_beforeRunFallSeq.Kill();
        // Returns the ghost to its starting condition once it is under the ground; for the own
        // ghost the HUD button is then shown.
        y->Init();
        if (y == MyYurei())
          if (CInGameUILayer* hud = CInGameUILayer::instance()) hud->ShowOuenBtn();
      }, *this);
  g->m_moveSeq = seq;
}

void YureiManager::CheckColor(CYurei& g) {
  // A ghost on its way to the base point, or one that has plunged below zero, keeps its present
  // model and motion.
  if (g.m_state == State::FOR_BASE) return;
  const glm::vec3 p = g.GetObject().LocalPosition();
  if (p.y < 0.0f) return;
  g.ChangeModel(CYurei::RedAt(g.m_teamId, p.x));
  PlayAnim(p.y < kMovingFrom ? HASH_ANIM_IDLE : HASH_ANIM_MOVING, g);
}

}  // namespace game
