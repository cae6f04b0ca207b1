/*
 * Compares the screen's aspect with the layout's once, at creation, and stores the outcome as the
 * canvas's match. The rate getters later read that match to decide whether to report the aspect
 * ratio or 1. With no canvas held they answer 1, and the plain getters 0.
 */
#include "game/app/ui/CCanvasMatchSwitch.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace game {

// Equal aspects give 0, so the canvas fits the width.
float CCanvasMatchSwitch::MatchFor(const glm::vec2& referenceSize, const glm::vec2& screenSize) {
  return referenceSize.x / referenceSize.y < screenSize.x / screenSize.y ? 1.0f : 0.0f;
}

// The choice is made once a run: the screen's shape is fixed at start.
void CCanvasMatchSwitch::OnCreate() {
  if (const engine::Screen* screen = GetScene().GetService<engine::Screen>()) screenSize_ = glm::vec2(screen->size);
  engine::Canvas* canvas = GetObject().Get<engine::Canvas>();
  if (!canvas) {
    engine::log::Error("CanvasScalerが付いていません");
    return;
  }
  m_canvasScaler = canvas;
  canvas->match = MatchFor(canvas->referenceSize, screenSize_);
}

float CCanvasMatchSwitch::Ratio() const {
  const glm::vec2 reference = m_canvasScaler ? m_canvasScaler->referenceSize : engine::Canvas::kReferenceSize;
  return (screenSize_.x / screenSize_.y) / (reference.x / reference.y);
}

// A 1080x2400 screen on a 1080x1920 layout has match 0 and gives 0.45 / 0.5625 = 0.8.
float CCanvasMatchSwitch::GetScreenRate() const {
  return m_canvasScaler && m_canvasScaler->match <= 0.0f ? Ratio() : 1.0f;
}

float CCanvasMatchSwitch::GetScreenRateReverse() const {
  return m_canvasScaler && m_canvasScaler->match == 1.0f ? Ratio() : 1.0f;
}

float CCanvasMatchSwitch::GetCanvasScalerX() const { return m_canvasScaler ? m_canvasScaler->referenceSize.x : 0.0f; }

float CCanvasMatchSwitch::GetMatchWidthOrHeight() const { return m_canvasScaler ? m_canvasScaler->match : 0.0f; }

}  // namespace game
