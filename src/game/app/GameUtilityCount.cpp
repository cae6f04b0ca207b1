/*
 * Steps a label from one number to another, and plays the show that goes with a gain of gold. A
 * gain goes into the save data first; then a copy of the root's gold text bounces in at the screen
 * point of the world position and shrinks away, while a routine on the root sends icons from that
 * same point to the gold counter. Routines do the waiting and tweens do the moving, so the caller
 * is not held up. Root, canvas, text, tweens and templates may be absent, and whatever depends on
 * them is then skipped.
 */
#include "game/app/GameUtilityCount.h"

#include <algorithm>

#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Widget.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilityPopup.h"
#include "game/data/CSaveData.h"

namespace game::GameUtility {
namespace {

constexpr float kCountUpStep = 0.05f;
constexpr int kNumTextSteps = 10;
constexpr float kNumTextStep = 0.1f;

constexpr float kCoinTextDepth = -1200.0f;  // canvas units towards the camera: over every screen
// The bounce takes 0.3 s up and 0.15 s back, so it is over at 0.45 s and does not compete with the
// shrink at 0.8 s for the object's scale.
constexpr float kCoinSoundAfter = 0.1f, kCoinShrinkAt = 0.8f, kCoinShrinkTime = 0.2f;
constexpr float kCoinSoundTriple = 0.4f, kCoinSoundSingle = 0.6f, kCoinTripleGap = 0.1f;

constexpr float kIconsWait = 0.3f, kIconGap = 0.1f, kIconFlight = 0.5f, kIconEndScale = 0.3f, kIconSoundVolume = 0.5f;

// The routines call this after their waits, when the label may be gone; a lost label is skipped
// and the routine runs on.
void Show(const engine::Ref<engine::Label>& text, const std::string& value) {
  if (engine::Label* label = text.TryGet()) label->SetText(value);
}

// The label handle and the prefix are taken by value because the routine lives on after the call
// that made it. The step is a whole number: 0 to 95 steps by 9 and shows 0, 9 and so on up to 81,
// then the last line sets 95. A difference under 10 gives a step of 0, so the label holds `from`
// for the full second and then jumps.
engine::Routine UpdateNumTextCol(int from, int to, engine::Ref<engine::Label> text, float delay, std::string pref) {
  co_await engine::Seconds(delay);
  const int step = (to - from) / kNumTextSteps;
  for (int k = 0; k < kNumTextSteps; ++k) {
    Show(text, pref + std::to_string(from + step * k));
    co_await engine::Seconds(kNumTextStep);
  }
  Show(text, pref + std::to_string(to));
}

// A copy of the root's floating gold text under the canvas: its place and its look.
engine::Object* CopyCoinText(const engine::Label& source, engine::Object& canvas) {
  const engine::Object& from = source.GetObject();
  engine::Object& copy = canvas.CreateChild(from.Name());
  if (const auto* widget = from.Get<engine::Widget>()) copy.Add<engine::Widget>(widget->GetPlace());
  copy.Add<engine::Label>(source.Text(), source.Style());
  return &copy;
}

// Where the flying icons end, in the canvas's own space: the root's gold counter, or the canvas's
// centre without one.
glm::vec3 GoldCounterPos(const CGameManager& root) {
  return root.m_goldCounter ? GetCanvasPos(*root.m_goldCounter) : glm::vec3(0.0f);
}

void PlayGoldSound(float volume, float delay) {
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(CAudioManager::ID_SE::ADDGEM, 1.0f, volume, delay);
}

}  // namespace

// From 0 to 100 in 3 steps the step is 33, and setting endNum at the close makes up what the
// division dropped. A cntNum of 0 or less skips both the division and the loop, so endNum shows
// right after the delay.
engine::Routine CountUpNumTextCol(int startNum, int endNum, engine::Ref<engine::Label> text, int cntNum, float startDelay) {
  co_await engine::Seconds(startDelay);
  const int step = cntNum > 0 ? (endNum - startNum) / cntNum : 0;
  for (int i = 0; i < cntNum; ++i) {
    co_await engine::Seconds(kCountUpStep);
    Show(text, std::to_string(startNum + step * i));
  }
  Show(text, std::to_string(endNum));
}

void UpdateNumText(int from, int to, const engine::Ref<engine::Label>& text, float delay, std::string pref) {
  if (CGameManager* root = CGameManager::instance) root->StartRoutine(UpdateNumTextCol(from, to, text, delay, std::move(pref)));
}

void AddAndShowCoinText(int coinNum, const glm::vec3& worldPos, int seType, bool realAdd) {
  // The gold is the player's whether or not the screen can show it coming.
  if (realAdd) {
    CSaveData::s_coin += coinNum;
    CSaveData::Save();
  }
  CGameManager* root = CGameManager::instance;
  if (!root || !root->m_mainCanvas) return;
  engine::Canvas& canvas = *root->m_mainCanvas;
  const engine::Label* source = root->m_coinText.TryGet();
  // Checked before the copy is made: without tweens nothing would shrink and destroy it, and it
  // would stay on the canvas.
  if (!source || !root->GetScene().GetService<engine::TweenSystem>()) return;

  const glm::vec2 p = GetScreenPos(worldPos, canvas);
  engine::Object* made = CopyCoinText(*source, canvas.GetObject());
  made->SetLocalEuler(glm::vec3(0.0f));
  SetLocalPos(*made, {p.x, p.y, kCoinTextDepth});
  made->SetLocalScale(1.0f);
  made->SetActive(true);
  const engine::Ref<engine::Object> coin(*made);
  made->Get<engine::Label>()->SetNumber(coinNum);
  Boyon(coin);
  if (seType == 1) {
    for (int i = 0; i < 3; ++i) PlayGoldSound(kCoinSoundTriple, kCoinSoundAfter + kCoinTripleGap * static_cast<float>(i));
  } else {
    PlayGoldSound(kCoinSoundSingle, kCoinSoundAfter);
  }
  // Destroys the copy when the shrink ends, 1.0 s after the call, so no one has to keep hold of
  // it.
  Shun(coin, kCoinShrinkTime, 0.0f, false, kCoinShrinkAt);
  // 100 gold asks for 100 / 30 + 1 = 4 icons, and 0 to 29 still asks for one. From 210 gold on,
  // GemsGoAnim's cap of eight holds.
  root->StartRoutine(GemsGoAnim(GoldIconCount(coinNum), kGoldIconPath, {p.x, p.y, kCoinTextDepth}));
}

engine::Routine GemsGoAnim(int num, std::string resPath, glm::vec3 startMargine) {
  if (num <= 0) co_return;
  const int n = std::min(num, kMaxGoldIcons);
  co_await engine::Seconds(kIconsWait);
  // Looked up after the wait, since the root or its canvas may have gone in the meantime.
  CGameManager* root = CGameManager::instance;
  if (!root || !root->m_mainCanvas) co_return;
  engine::Scene& scene = root->GetScene();
  engine::TweenSystem* tweens = scene.GetService<engine::TweenSystem>();
  engine::Templates* templates = scene.GetService<engine::Templates>();
  if (!tweens || !templates || !templates->Has(resPath)) co_return;
  engine::RandomStream& random = CGameManager::LookRandom();
  const glm::vec3 counter = GoldCounterPos(*root);
  for (int j = 0; j < n; ++j) {
    engine::Object* icon = templates->Instantiate(resPath, &root->m_mainCanvas->GetObject());
    if (!icon) co_return;
    SetLocalPos(*icon, startMargine + glm::vec3(random.Range(-30, 30), random.Range(-20, 20), 0));
    icon->SetLocalScale(1.0f);
    icon->SetLocalEuler(glm::vec3(0.0f));
    const engine::Ref<engine::Object> ref(*icon);
    // The icons are all made in one go and wait at their scattered places for their turn: the
    // eighth leaves after 0.7 s and lands at 1.2 s, counted from here.
    const float start = kIconGap * static_cast<float>(j);
    PlayGoldSound(kIconSoundVolume, start);
    tweens->NewSequence(ref)
        .AppendInterval(start)
        .Append(tweens->MoveLocal(ref, counter, kIconFlight))
        .Join(tweens->Scale(ref, kIconEndScale, kIconFlight))
        .AppendCallback([ref] { if (ref) ref->GetScene()->Destroy(*ref); }, ref);
  }
}

}  // namespace game::GameUtility
