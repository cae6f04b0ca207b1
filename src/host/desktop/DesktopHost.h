#pragma once
// The desktop program: a window, the frame loop at 60 logic frames a second, drawing, input.
#include <string>

#include <glm/glm.hpp>

namespace host::desktop {

struct Options {
  std::string scene = "stage";
  std::string shotPath;             // set: draw once the scene has settled, write a PNG, exit
  glm::ivec2 size{1334, 750};       // the window's size at start, which is also the screen's shape
  int settleFrames = 90;            // logic frames run before a screenshot
};

// Runs until the window closes (or the screenshot is written). Returns the process exit code.
int Run(const Options& options);

}  // namespace host::desktop
