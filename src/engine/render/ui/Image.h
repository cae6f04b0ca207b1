#pragma once
// A picture filling its widget's rectangle: a sprite tinted by a colour, or a plain quad of the
// colour when it has no sprite. Sliced images keep the sprite's border at its pixel size (times
// `borderScale`) and stretch the middle: cards and buttons of any size from one small texture.
#include <glm/glm.hpp>

#include "engine/render/Renderable.h"
#include "engine/render/Texture.h"

namespace engine {

class Image : public Renderable {
 public:
  enum class Fill : uint8_t { Simple, Sliced };

  Image() : Renderable(Kind::Image) {}
  explicit Image(Sprite sprite, glm::vec4 color = glm::vec4(1.0f))
      : Renderable(Kind::Image), sprite(std::move(sprite)), color(color) {}

  Sprite sprite;
  glm::vec4 color{1.0f};  // straight alpha
  Fill fill = Fill::Simple;
  float borderScale = 1.0f;

 protected:
  void OnCreate() override;  // gives the object a Widget when it has none
};

// Multiplies the alpha of every image and model under it (a popup fading as one).
class AlphaGroup : public Renderable {
 public:
  AlphaGroup() : Renderable(Kind::AlphaGroup) {}

  float alpha = 1.0f;
};

}  // namespace engine
