#include "game/app/LoadingScene.h"

#include "engine/tween/TweenSystem.h"

namespace game {

void LoadingScene::OnStart() {
  ChangeSceneWithLoading(kMainScene);
  Pulse();
}

void LoadingScene::ChangeSceneWithLoading(const std::string& sceneName) {
  // The input is off for the load: the catcher takes every touch.
  if (eventSyste) eventSyste->SetActive(true);
  if (loadingSetPref) loadingSetPref->SetActive(true);
  StartRoutine(LoadScene(sceneName));
}

engine::Routine LoadingScene::LoadScene(std::string sceneName) {
  co_await engine::Seconds(kStartDelay);
  StagedLoad load = m_startLoad ? m_startLoad(sceneName) : StagedLoad();
  while (!load.Loaded()) {
    if (gage) gage->SetValue(load.Progress());
    load.Step();
    co_await engine::NextFrame();
  }
  if (gage) gage->SetValue(1.0f);
  if (eventSyste) eventSyste->SetActive(false);
  // The game takes over; this display may go with it, so nothing follows.
  load.Activate();
}

void LoadingScene::Pulse() {
  engine::Object* label = m_loadingText.TryGet();
  engine::TweenSystem* tweens = GetScene().GetService<engine::TweenSystem>();
  if (!label || !tweens) return;
  label->SetLocalScale(1.0f);
  tweens->NewSequence(m_loadingText)
      .Append(tweens->Scale(m_loadingText, kPulseScale, kPulseSeconds).SetEase(engine::Ease::Linear))
      .Append(tweens->Scale(m_loadingText, 1.0f, kPulseSeconds).SetEase(engine::Ease::Linear))
      .SetLoops(engine::kInfiniteLoops);
}

}  // namespace game
