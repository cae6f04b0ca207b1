#pragma once
// Text in a widget's rectangle: a TextBlock laid out in canvas units and drawn by the renderer
// at its place in hierarchy order (outlines first, then fills, in one pass per label).
//
// The box follows the widget's size unless the style gives one. The fonts come from the scene's
// TextService (Scene::SetService); without one the label draws nothing.
//
//   auto& title = object.Add<Label>("ようこそ", TextStyle{.size = 40});
//   title.SetText("Welcome");
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Renderable.h"
#include "engine/text/TextBlock.h"

namespace engine {

class Label : public Renderable {
 public:
  Label() : Renderable(Kind::Label) {}
  explicit Label(std::string_view text, const TextStyle& style = {});

  void SetText(std::string_view utf8);
  void SetNumber(long long value);
  const std::string& Text() const { return text_; }

  // The style's box is replaced by the widget's size when its width is 0.
  void SetStyle(const TextStyle& style);
  const TextStyle& Style() const { return style_; }
  void SetColour(const glm::vec4& colour);
  void SetSize(float em);

  // The laid-out block for the current widget size, or nullptr without a TextService.
  TextBlock* Block();

 protected:
  void OnCreate() override;  // gives the object a Widget when it has none

 private:
  std::string text_;
  TextStyle style_;
  std::unique_ptr<TextBlock> block_;
};

}  // namespace engine
