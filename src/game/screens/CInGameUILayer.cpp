// The in-match display's time, level and sides, the own character's heart, shields and gauges,
// the home button, the banners and the pointer at the start.
#include "game/screens/CInGameUILayer.h"

#include <string>

#include "engine/render/ui/Widget.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityObject.h"
#include "game/battle/CCharaController.h"
#include "game/battle/Tuning.h"
#include "game/data/SaveLoad.h"
#include "game/screens/MatchClock.h"

namespace game {
namespace {

// Set in OnCreate and cleared in OnDestroy, so it holds a layer from its creation on, whether or
// not that layer has been opened.
engine::Ref<CInGameUILayer> s_instance;

constexpr float kLevelBounce = 0.4f, kLevelBounceRate = 2.0f;
constexpr float kLevelVolume = 0.6f;
constexpr float kVeilFade = 0.5f;
// The red veil by arrow level (1 to 3), and the 60-second match's start.
constexpr float kVeilByLevel[] = {0.0f, 0.3f, 0.5f};
constexpr float kShortMatchVeil = 0.4f;
constexpr int kShortMatchSeconds = 60;
constexpr float kHeartTime = 0.3f, kHeartRate = 1.2f;
constexpr float kLabelBounce = 0.2f, kLabelBounceRate = 1.3f;
constexpr float kMarkFade = 0.1f;
constexpr float kBannerOpenFast = 0.1f, kBannerOpen = 0.3f, kBannerCloseFast = 0.05f, kBannerClose = 0.1f;
constexpr float kPointerRise = 0.6f;  // over the own character's feet
constexpr float kPointerStartScale = 2.0f, kPointerEndScale = 0.2f, kPointerIn = 0.6f;
constexpr float kPointerStay = 2.0f, kPointerOut = 0.2f;
// The own mark at the start: it grows, jumps three times and settles; the guide line rises after.
constexpr float kMarkGrow = 3.0f, kMarkGrowSeconds = 0.3f;
constexpr int kMarkJumps = 3;
constexpr float kMarkJump = 2.0f, kMarkJumpSeconds = 0.4f, kMarkSettleSeconds = 0.2f;
constexpr float kGuideLineGrow = 1.0f;

// The layout may leave any of these objects out, so a missing one is skipped and callers pass refs
// without testing them first.
void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.TryGet()) object->SetActive(shown);
}

// Null when the object is in no scene or the scene has no tween service. Each caller tests the
// result and goes without the animation.
engine::TweenSystem* TweensNear(const engine::Object& o) {
  return o.InScene() ? o.GetScene()->GetService<engine::TweenSystem>() : nullptr;
}

// Both lambdas hold their own copy of the ref and test it at every step, because the group can be
// destroyed while the fade is still running.
engine::Tween FadeGroup(engine::TweenSystem& tweens, const engine::Ref<engine::AlphaGroup>& group, float to, float time) {
  return tweens
      .Float(group, [group] { return group ? group->alpha : 0.0f; }, [group](float a) { if (group) group->alpha = a; }, to,
             time)
      .SetEase(engine::Ease::Linear);
}

// Null before there is a game manager and whenever the manager's own-character ref is empty, so
// the result has to be tested on each use and not kept.
CCharaController* OwnChara() {
  return CGameManager::instance ? CGameManager::instance->m_myCharaInfo.TryGet() : nullptr;
}

}  // namespace

CInGameUILayer* CInGameUILayer::instance() { return s_instance.TryGet(); }

void CInGameUILayer::OnCreate() {
  s_instance = this;
  View();
}

void CInGameUILayer::OnDestroy() {
  // A newer layer may have registered itself before this one is destroyed. The comparison leaves
  // that one in place; an unconditional reset would make instance() return null while a display
  // exists.
  if (s_instance.Unchecked() == this) s_instance.Reset();
}

// Looks the component up once and caches the pointer. A failed lookup is not cached, so the next
// call tries again, and callers have to handle null.
ViewInGameUILayer* CInGameUILayer::View() {
  if (!m_view) m_view = GetObject().Get<ViewInGameUILayer>();
  return m_view;
}

void CInGameUILayer::Init() {
  ViewInGameUILayer* view = View();
  if (view) view->Init();
  if (view && view->m_ouenCircle) view->m_ouenCircle->GetObject().SetLocalScale(0.0f);
  beforMoveIdx = 0;
  // Matches the lowest arrow level, so the first SetRemainTime of a match at level 1 counts as no
  // change and plays neither bounce nor sound.
  m_speed_old = 1;
  m_fallPillerState = 0;
  // The store is tested first, so without one the load is never tried and super-cheer stays off.
  m_isSuperOuenMode = SaveLoad::Store() && SaveLoad::Load<bool>(SAVE_KEY::IS_SUPER_OUEN_MODE);
  ResetArena();
  // One heart is the full display: UpdateLifeUIByHP also asks for either one or none.
  UpdateLifeUI(1);
  HideHomeBtn();
  if (view) {
    SetShown(view->m_yureiExpText, false);
    SetShown(view->m_yureiPositionMark, false);
  }
  // Replaces the header's default rate on every reset.
  m_yureiTapRate = tuning::Scaled(MASTER_DATA_KEY::S3_YUREI_REBORN_TAP_RATE, tuning::kHundredths);
  m_canPushBySeq = true;
}

void CInGameUILayer::Open() {
  CLayerBase::Open();
  View();
}

void CInGameUILayer::Close() { CLayerBase::Close(); }

// ---- time, level, sides

void CInGameUILayer::SetRemainTime(int _time, int _speed) {
  ViewInGameUILayer* view = View();
  if (!view) return;
  if (engine::Label* t = view->m_remainTimeText.TryGet()) t->SetNumber(_time);
  if (engine::Label* t = view->m_speedText.TryGet()) t->SetNumber(_speed);
  // The numbers above are written on every call; everything below runs only when the level differs
  // from the last one seen. Going from 1 to 2 bounces the level, plays the sound, fades the veil
  // to 0.3 and may start a shrink, and the following calls at 2 stop here.
  if (_speed == m_speed_old) return;
  m_speed_old = _speed;
  if (view->m_speedText) GameUtility::Boyon(&view->m_speedText->GetObject(), kLevelBounce, kLevelBounceRate, 1.0f, 0.0f, 1.0f);
  PlaySE(CAudioManager::ID_SE::SPEED_UP, kLevelVolume);
  // Keeps the table index inside its three entries: 0 is treated as level 1 and 5 as level 3.
  // m_speed_old holds the unclamped value, so a step from 3 to 4 still bounces and sounds, though
  // the veil's target stays 0.5.
  const int level = std::clamp(_speed, 1, 3);
  FadeRedVeil(kVeilByLevel[level - 1]);
  SetShown(m_envParticles[0], false);
  SetShown(m_envParticles[1], level == 3);
  const int stage = match_clock::ShrinkStageFor(level);
  // Several levels may share a stage, so the stage is compared with the recorded one and a shrink
  // starts only when it differs.
  if (stage != m_fallPillerState) m_shrink = StartRoutine(StartFallPillerCol(stage));
}

void CInGameUILayer::SetMiddleTimeView(int _startTime) {
  // An upper bound, not a test for exactly 60: a 45-second start gets the veil as well. The next
  // level change sets its own target, so reaching level 2 takes the veil from 0.4 down to 0.3.
  if (_startTime > kShortMatchSeconds) return;
  ViewInGameUILayer* view = View();
  if (engine::Label* t = view ? view->m_remainTimeText.TryGet() : nullptr) t->SetNumber(_startTime);
  FadeRedVeil(kShortMatchVeil);
  for (const auto& particles : m_envParticles) SetShown(particles, false);
}

void CInGameUILayer::SetTeamCounts(int team0, int team1) {
  ViewInGameUILayer* view = View();
  if (!view) return;
  // Ordered by team id, as m_teamCountText is, and not by the side of the screen.
  const int counts[] = {team0, team1};
  for (size_t team = 0; team < 2; ++team)
    if (engine::Label* t = view->m_teamCountText[team].TryGet()) t->SetNumber(counts[team]);
}

void CInGameUILayer::ShowCenterText(int _id, float _time, bool _isFast) {
  ViewInGameUILayer* view = View();
  // Tested before anything is stopped, so an id outside the banner list leaves a running banner
  // undisturbed.
  if (!view || _id < 0 || _id >= static_cast<int>(view->m_centerTextImg.size())) return;
  m_showCenterSeq.Kill();
  // A banner whose sequence was cut short would stay up under the new one for good.
  for (size_t i = 0; i < view->m_centerTextImg.size(); ++i)
    if (engine::Object* other = view->m_centerTextImg[i].TryGet(); other && i != static_cast<size_t>(_id)) other->SetActive(false);
  engine::Ref<engine::Object> banner = view->m_centerTextImg[static_cast<size_t>(_id)];
  engine::Object* o = banner.TryGet();
  engine::TweenSystem* tweens = o ? TweensNear(*o) : nullptr;
  if (!tweens) return;
  // Only y and z are kept from the layout. A banner cut short may still have any width between 0
  // and 1, so x is restarted at 0 and always opens to 1.
  glm::vec3 scale = o->LocalScale();
  o->SetLocalScale({0.0f, scale.y, scale.z});
  o->SetActive(true);
  // With _time at 1 second the banner is up for 0.3 + 1 + 0.1 = 1.4 seconds, or 0.1 + 1 + 0.05 =
  // 1.15 when fast. The last callback switches it off, since narrowing alone would leave it active
  // at zero width.
  m_showCenterSeq = tweens->NewSequence(banner)
                        .Append(tweens->Scale(banner, {1.0f, scale.y, scale.z}, _isFast ? kBannerOpenFast : kBannerOpen))
                        .AppendInterval(_time)
                        .Append(tweens->Scale(banner, {0.0f, scale.y, scale.z}, _isFast ? kBannerCloseFast : kBannerClose))
                        .AppendCallback([banner] { if (banner) banner->SetActive(false); }, banner);
}

void CInGameUILayer::SetBattleModeText(bool _isFriendBattle, bool classic, bool noHelmet) {
  ViewInGameUILayer* view = View();
  if (!view) return;
  const std::pair<engine::Ref<engine::Object>, bool> labels[] = {{view->m_classicBtlText, classic},
                                                                 {view->m_noHelmetBtlText, noHelmet}};
  // The two rules are independent, so both labels can appear together. Outside a friend battle
  // both are hidden, whatever the rule flags say.
  for (const auto& [label, on] : labels) {
    if (_isFriendBattle && on)
      GameUtility::Boyon(label, kLabelBounce, kLabelBounceRate, 0.0f);
    else
      SetShown(label, false);
  }
}

// ---- own character

void CInGameUILayer::UpdateLifeUI(int _num) {
  ViewInGameUILayer* view = View();
  if (!view) return;
  // Every call animates all icons again, not just those that changed: with _num at 1, icon 0
  // bounces in and the others shrink away, even if that was already the picture.
  for (size_t i = 0; i < view->m_hartIcon.size(); ++i) {
    if (static_cast<int>(i) < _num)
      GameUtility::Boyon(view->m_hartIcon[i], kHeartTime, kHeartRate, 0.0f, 0.0f, 1.0f);
    else
      GameUtility::Shun(view->m_hartIcon[i], kHeartTime, 0.0f, true);
  }
}

// Hit points are reduced to alive or not: 3 gives one heart, 0 or less gives none.
void CInGameUILayer::UpdateLifeUIByHP(int _hp) { UpdateLifeUI(_hp > 0 ? 1 : 0); }

void CInGameUILayer::UpdateShieldUI(int _num, int _fromNum) {
  ViewInGameUILayer* view = View();
  // Equal counts leave the icons exactly as they are, so this call can't be used to redraw the
  // current state.
  if (!view || _num == _fromNum) return;
  for (size_t i = 0; i < view->m_shieldIcon.size(); ++i) {
    const int n = static_cast<int>(i);
    const engine::Ref<engine::Object>& icon = view->m_shieldIcon[i];
    // Only the difference is animated. Going from 1 to 3 with four icons, icon 0 is simply shown,
    // 1 and 2 bounce in and 3 is hidden. Going from 3 back to 1, icon 0 stays and 1 and 2 shrink
    // away.
    if (_num > _fromNum) {
      if (n < _fromNum) SetShown(icon, true);
      else if (n < _num) GameUtility::Boyon(icon, kHeartTime, kHeartRate, 0.0f, 0.0f, 1.0f);
      else SetShown(icon, false);
    } else if (n < _num) {
      SetShown(icon, true);
    } else if (icon && icon->ActiveSelf()) {
      // Reached only by icons that are still showing; those already hidden are not put through the
      // shrink again.
      GameUtility::Shun(icon, kHeartTime, 0.0f, true);
    }
  }
}

void CInGameUILayer::UpdateStaminaUI(float _per) {
  ViewInGameUILayer* view = View();
  if (engine::Gauge* g = view ? view->m_slider_stamina.TryGet() : nullptr) g->SetValue(_per);
  // The same share also drives the bar attached to the character, which is scaled along z: 0.25
  // leaves a quarter of its length. This happens even when the view is missing.
  CCharaController* own = OwnChara();
  if (engine::Object* bar = own ? own->m_staminaSlider.TryGet() : nullptr) bar->SetLocalScale({1.0f, 1.0f, _per});
}

void CInGameUILayer::UpdateSuperUI(float _per) {
  ViewInGameUILayer* view = View();
  if (engine::Gauge* g = view ? view->m_slider_super.TryGet() : nullptr) g->SetValue(_per);
}

// Runs the stamina gauge to _toValue at constant speed while a yellow mark shows. _compAction
// belongs to the tween's completion, so without a view, a tween system or a gauge it is not
// called.
void CInGameUILayer::StartStaminaGageHealAnim(float _toValue, float _time, std::function<void()> _compAction) {
  ViewInGameUILayer* view = View();
  engine::TweenSystem* tweens = TweensNear(GetObject());
  if (!view || !tweens) return;
  engine::Ref<engine::AlphaGroup> mark = view->m_staminaOutYellowMark;
  if (mark) {
    // Cleared before the object is activated, otherwise the mark would appear at its old alpha
    // before fading in.
    mark->alpha = 0.0f;
    mark->GetObject().SetActive(true);
    FadeGroup(*tweens, mark, 1.0f, kMarkFade);
  }
  // Stops the previous run first, since two tweens would write different values to the same gauge.
  m_staminaGageTweener.Kill();
  engine::Ref<engine::Gauge> gauge = view->m_slider_stamina;
  if (!gauge) return;
  m_staminaGageTweener =
      tweens->Float(gauge, [gauge] { return gauge ? gauge->Value() : 0.0f; }, [gauge](float v) { if (gauge) gauge->SetValue(v); },
                    _toValue, _time)
          .SetEase(engine::Ease::Linear)
          .OnComplete(
              [this, mark, action = std::move(_compAction)] {
                // The caller's action comes before the mark's fade and doesn't depend on it: it
                // runs even when the mark or the tween system is gone.
                if (action) action();
                engine::TweenSystem* t = TweensNear(GetObject());
                if (!mark || !t) return;
                FadeGroup(*t, mark, 0.0f, kMarkFade).OnComplete([mark] { if (mark) mark->GetObject().SetActive(false); }, mark);
              },
              engine::Ref<engine::Component>(this));
}

void CInGameUILayer::StaminaRefleshUIForce() {
  // Has to come before the gauge is set, or a heal still running would overwrite the full value on
  // its next step.
  m_staminaGageTweener.Kill();
  ViewInGameUILayer* view = View();
  if (!view) return;
  if (view->m_staminaOutYellowMark) view->m_staminaOutYellowMark->GetObject().SetActive(false);
  if (engine::Gauge* g = view->m_slider_stamina.TryGet()) g->SetValue(1.0f);
}

void CInGameUILayer::ShowHomeBtn() {
  if (ViewInGameUILayer* view = View()) SetShown(view->m_topHomeBtn, true);
}

void CInGameUILayer::HideHomeBtn() {
  if (ViewInGameUILayer* view = View()) SetShown(view->m_topHomeBtn, false);
}

bool CInGameUILayer::IsActiveHomeBtn() const {
  // Reads the cached pointer because View() isn't const; until a lookup has succeeded the button
  // counts as inactive.
  return m_view && m_view->m_topHomeBtn && m_view->m_topHomeBtn->ActiveSelf();
}

// A ring closes in on the own character; its mark jumps a few times, then gives way to the guide
// line for the match (or stays, with the guide line turned off in the settings); the ring goes.
void CInGameUILayer::ShowPositionEffect() {
  ViewInGameUILayer* view = View();
  CCharaController* own = OwnChara();
  CGameManager* root = CGameManager::instance;
  engine::TweenSystem* tweens = TweensNear(GetObject());
  engine::Ref<engine::AlphaGroup> ring = view ? view->m_positionEffect : engine::Ref<engine::AlphaGroup>();
  if (!ring || !own || !root || !root->m_mainCanvas || !tweens) return;
  const glm::vec2 at = GameUtility::GetScreenPos(own->GetObject().Position(), *root->m_mainCanvas, {0.0f, kPointerRise, 0.0f});
  engine::Object& o = ring->GetObject();
  // The ring lies on a full-screen layer, whose centre is the canvas's.
  if (engine::Widget* w = o.Get<engine::Widget>()) w->SetOffset(at);
  else o.SetLocalPosition(glm::vec3(at, o.LocalPosition().z));
  // Size and alpha are set while the ring is still off, so it starts large and invisible. It then
  // shrinks from 2.0 to 0.2 while fading in, both over 0.6 seconds.
  o.SetLocalScale(kPointerStartScale);
  ring->alpha = 0.0f;
  o.SetActive(true);
  // The callback fires only after the ring has closed in, and the layer or the character may be
  // gone by then, so both are held as refs and tested there.
  const engine::Ref<CInGameUILayer> self(this);
  const engine::Ref<CCharaController> chara(own);
  tweens->NewSequence(ring)
      .Append(FadeGroup(*tweens, ring, 1.0f, kPointerIn))
      .Join(tweens->Scale(&o, kPointerEndScale, kPointerIn).SetEase(engine::Ease::Linear))
      .AppendCallback([self, chara] { if (self) self->PointOutOwnMark(chara); }, ring);
}

void CInGameUILayer::PointOutOwnMark(const engine::Ref<CCharaController>& chara) {
  engine::TweenSystem* tweens = TweensNear(GetObject());
  engine::Ref<engine::AlphaGroup> ring = m_view ? m_view->m_positionEffect : engine::Ref<engine::AlphaGroup>();
  if (!tweens || !ring) return;
  // Without a character or its mark the jumps are left out, but the sequence still runs on to fade
  // the ring and switch it off.
  const engine::Ref<engine::Object> mark = chara ? chara->m_myCharaMark : engine::Ref<engine::Object>();
  const engine::Ref<engine::Object> line = chara ? chara->m_myCharaGuideLine : engine::Ref<engine::Object>();
  engine::Sequence seq = tweens->NewSequence(ring);
  if (mark) {
    // Taken before any tween moves the mark; every jump and the final settling return to these
    // values.
    const glm::vec3 scale = mark->LocalScale(), place = mark->LocalPosition();
    // Growing takes 0.3 seconds and each of the three jumps 0.4 up and 0.4 down, so the mark
    // settles 2.7 seconds in.
    seq.Append(tweens->Scale(mark, scale * kMarkGrow, kMarkGrowSeconds));
    for (int i = 0; i < kMarkJumps; ++i)
      seq.Append(tweens->MoveLocal(mark, place + glm::vec3(0, kMarkJump, 0), kMarkJumpSeconds))
          .Append(tweens->MoveLocal(mark, place, kMarkJumpSeconds));
    // The mark settles back while the guide line comes up.
    seq.AppendCallback(
        [tweens, mark, scale, place] {
          if (!mark) return;
          // Started from a callback and not appended, so the sequence doesn't wait for the 0.2
          // seconds and the guide line comes up at the same time.
          tweens->Scale(mark, scale, kMarkSettleSeconds);
          tweens->MoveLocal(mark, place, kMarkSettleSeconds);
        },
        mark);
  }
  seq.AppendCallback(
      [chara, mark, line] {
        // A character that fell meanwhile keeps neither.
        if (!chara || !chara->IsAlive()) return;
        // The saved flag means "don't use", so the line is on by default, also when there is no
        // store to ask.
        const bool guideLine = !SaveLoad::Store() || !SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::SETTING_NO_USE_GUIDE_LINE);
        // The mark gives way only when a guide line really replaces it. With the line turned off,
        // or none on the character, the mark stays so the player can still be found.
        if (mark) mark->SetActive(!guideLine || !line);
        if (!line) return;
        line->SetActive(guideLine);
        if (!guideLine) return;
        // The full size must be read before y is flattened, as it is the tween's target; x and z
        // keep their values and only y grows.
        const glm::vec3 full = line->LocalScale();
        line->SetLocalScale({full.x, 0.0f, full.z});
        if (engine::TweenSystem* t = TweensNear(*line)) t->Scale(line, full, kGuideLineGrow);
      },
      ring);
  // Covers the line's 1 second of growth plus 2 seconds of stay. With a mark, the ring is gone
  // after 2.7 + 3 + 0.2 = 5.9 seconds; without one, after 3.2.
  seq.AppendInterval(kGuideLineGrow + kPointerStay)
      .Append(FadeGroup(*tweens, ring, 0.0f, kPointerOut))
      .AppendCallback([ring] { if (ring) ring->GetObject().SetActive(false); }, ring);
}

void CInGameUILayer::PlaySE(CAudioManager::ID_SE id, float volume) const {
  // With no audio manager the display carries on silently.
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(id, 1.0f, volume);
}

void CInGameUILayer::FadeRedVeil(float alpha) const {
  // A local copy, so the lambdas follow this veil and not the member. Only the colour's alpha is
  // changed, and its tint is left alone; without a veil nothing happens.
  engine::Ref<engine::SpriteRenderer> veil = m_bgRedImg;
  engine::TweenSystem* tweens = veil ? TweensNear(veil->GetObject()) : nullptr;
  if (!tweens) return;
  tweens->Float(veil, [veil] { return veil ? veil->color.a : 0.0f; }, [veil](float a) { if (veil) veil->color.a = a; }, alpha,
                kVeilFade);
}

}  // namespace game
