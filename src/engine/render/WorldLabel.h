#pragma once
// Text in the world: damage numbers, name plates. A TextBlock laid out in world units, centred on
// its object and always facing the camera (the object's rotation is ignored, its scale is not).
// It draws after the world sprites, depth-tested against the scenery but never against other text.
//
// The fonts come from the scene's TextService; without one the label draws nothing.
//
//   auto& plate = head.Add<WorldLabel>("Ren", TextStyle{.size = 0.45f, .outlineWidth = 0.06f});
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Renderable.h"
#include "engine/text/TextBlock.h"

namespace engine {

class WorldLabel : public Renderable {
 public:
  WorldLabel() : Renderable(Kind::WorldLabel) {}
  explicit WorldLabel(std::string_view text, const TextStyle& style = {});

  void SetText(std::string_view utf8);
  void SetNumber(long long value);
  const std::string& Text() const { return text_; }
  void SetStyle(const TextStyle& style);
  const TextStyle& Style() const { return style_; }

  // The laid-out block, or nullptr without a TextService.
  TextBlock* Block();

 private:
  std::string text_;
  TextStyle style_;
  std::unique_ptr<TextBlock> block_;
};

}  // namespace engine
