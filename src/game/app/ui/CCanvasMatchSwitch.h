#pragma once
// Makes the main canvas fit the screen by height on screens wider than the layout and by width
// otherwise, and says how far the screen's shape is from the layout's. Vertical offsets of
// widgets are divided by GetScreenRate so that they keep their place on taller screens.
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/render/ui/Canvas.h"
#include "engine/scene/Component.h"

namespace game {

class CCanvasMatchSwitch : public engine::Component {
 public:
  // The canvas beside this component, fetched at creation.
  engine::Ref<engine::Canvas> m_canvasScaler;

  // (screen aspect) / (layout aspect) while the canvas fits the width, else 1.
  float GetScreenRate() const;
  // The same ratio while the canvas fits the height, else 1.
  float GetScreenRateReverse() const;
  float GetCanvasScalerX() const;
  float GetMatchWidthOrHeight() const;

  // The rule by itself: 1 (fit the height) when the screen is wider than the layout, else 0.
  static float MatchFor(const glm::vec2& referenceSize, const glm::vec2& screenSize);

 protected:
  void OnCreate() override;

 private:
  float Ratio() const;
  glm::vec2 screenSize_{engine::Canvas::kReferenceSize};
};

}  // namespace game
