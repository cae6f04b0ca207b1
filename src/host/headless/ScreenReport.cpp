/*
 * Joins the names of the open layers in id order and compares the text with the last one reported,
 * so a line comes out only on a change.
 */
#include "host/headless/ScreenReport.h"

#include <fmt/format.h>

#include "game/app/layers/CLayerController.h"

namespace host {

std::string ScreenReport::After(const engine::Scene& scene) {
  using game::CLayerController;
  const CLayerController* layers = CLayerController::instance();
  if (!layers) return {};
  std::string open;
  for (int i = 0; i < CLayerController::kLayerCount; ++i) {
    const auto id = static_cast<CLayerController::LAYER_ID>(i);
    if (!layers->IsOpen(id)) continue;
    if (!open.empty()) open += ", ";
    open += CLayerController::LayerName(id);
  }
  // last_ starts empty, so nothing is said until a first layer opens; closing them all later
  // reports "none".
  if (open == last_) return {};
  last_ = open;
  return fmt::format("{:8.3f} screens: {}", scene.GetTime().time, open.empty() ? "none" : open);
}

}  // namespace host
