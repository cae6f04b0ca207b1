#pragma once
// The boot display: while the game's scene is made in the background, a step a frame, a gauge
// shows how far it has got and a label pulses; nothing takes a touch until the game takes over.
//
//   auto& boot = o.Add<LoadingScene>();
//   boot.m_startLoad = [&scene](const std::string& name) { return MakeStagedLoad(scene, name); };
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Gauge.h"

namespace game {

// A scene made in steps, one a frame, and then let in. Progress stops at kLoaded until the
// activation, as a held-back load does.
class StagedLoad {
 public:
  static constexpr float kLoaded = 0.9f;

  StagedLoad() = default;
  StagedLoad(std::vector<std::function<void()>> steps, std::function<void()> activate)
      : steps_(std::move(steps)), activate_(std::move(activate)) {}

  // Every step has run: the scene waits to be let in.
  bool Loaded() const { return done_ >= steps_.size(); }
  float Progress() const {
    return Loaded() ? kLoaded : kLoaded * static_cast<float>(done_) / static_cast<float>(steps_.size());
  }
  // Runs the next step; nothing once all have run.
  void Step() {
    if (done_ < steps_.size()) steps_[done_++]();
  }
  void Activate() {
    if (activate_) activate_();
    activate_ = nullptr;
  }

 private:
  std::vector<std::function<void()>> steps_;
  std::function<void()> activate_;
  size_t done_ = 0;
};

class LoadingScene : public engine::Component {
 public:
  static constexpr const char* kMainScene = "MainScene";
  static constexpr float kStartDelay = 0.1f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.6f;

  // ---- wired when the scene is built; each may be missing
  engine::Ref<engine::Object> loadingSetPref;  // the loading display
  engine::Ref<engine::Gauge> gage;
  engine::Ref<engine::Object> eventSyste;  // takes every touch while the input is off
  engine::Ref<engine::Object> m_loadingText;
  // Begins making the named scene.
  std::function<StagedLoad(const std::string&)> m_startLoad;

  void ChangeSceneWithLoading(const std::string& sceneName);

 protected:
  void OnStart() override;

 private:
  engine::Routine LoadScene(std::string sceneName);
  void Pulse();
};

}  // namespace game
