#pragma once
// The seam between the browser host and whatever draws the scene. The host owns the canvas and the
// frame loop; after each batch of logic frames it asks the drawer for one picture of the scene.
#include "engine/scene/Scene.h"
#include "host/web/CanvasSize.h"

namespace host::web {

class FrameDrawer {
 public:
  virtual ~FrameDrawer() = default;
  // The canvas's drawing buffer changed size (rotation, a new window size, fullscreen).
  virtual void Resize(PixelSize buffer) = 0;
  // Draws the scene as it stands after the frame; the browser shows it when the refresh ends.
  virtual void Draw(engine::Scene& scene) = 0;
};

}  // namespace host::web
