#pragma once
// What a headless run says of the game's screens: a line each time the set of open screen layers
// changes, with the game time, so that a scripted run shows the way it went
// ("   9.017 screens: AVATAR").
#include <string>

#include "engine/scene/Scene.h"

namespace host {

class ScreenReport {
 public:
  // The line to print after a frame, or an empty one when the open screens are as they were.
  std::string After(const engine::Scene& scene);

 private:
  std::string last_;
};

}  // namespace host
