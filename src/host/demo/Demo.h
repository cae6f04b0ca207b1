#pragma once
// The demo scene a headless run plays: a few parts, each showing one engine feature at work, and a
// log of what happened in them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resource/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/store/SaveStore.h"

namespace host {

// What the demo prints: lines stamped with the frame they happened in, and a summary at the end.
class DemoLog {
 public:
  explicit DemoLog(const engine::Scene& scene) : scene_(scene) {}
  void Say(std::string_view line);
  // Runs when the run ends, to report where things stand.
  void AtEnd(std::function<void()> summary) { summaries_.push_back(std::move(summary)); }
  void Finish();

 private:
  const engine::Scene& scene_;
  std::vector<std::function<void()>> summaries_;
};

struct DemoContext {
  engine::Scene& scene;
  engine::SaveStore& store;
  engine::Templates& templates;
  DemoLog& log;
};

// Puts every part of the demo into the scene.
void StageDemo(DemoContext& demo);

// The parts, one file each.
void StageRoutines(DemoContext& demo);
void StageSaves(DemoContext& demo);
void StageVolley(DemoContext& demo);

}  // namespace host
