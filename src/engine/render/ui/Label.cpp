/*
 * Keeps a label's text and style, and builds the text block from them on demand. Text changes go
 * straight to an existing block, while style changes wait in style_ until Block compares and
 * applies them.
 */
#include "engine/render/ui/Label.h"

#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextService.h"

namespace engine {

Label::Label(std::string_view text, const TextStyle& style) : Renderable(Kind::Label), text_(text), style_(style) {}

void Label::OnCreate() {
  if (!GetObject().Get<Widget>()) GetObject().Add<Widget>();
}

void Label::SetText(std::string_view utf8) {
  if (text_ == utf8) return;
  text_ = utf8;
  if (block_) block_->SetText(text_);
}

void Label::SetNumber(long long value) { SetText(std::to_string(value)); }

void Label::SetStyle(const TextStyle& style) { style_ = style; }

void Label::SetColour(const glm::vec4& colour) { style_.colour = colour; }

void Label::SetSize(float em) { style_.size = em; }

TextBlock* Label::Block() {
  if (!block_) {
    // A label on a tree still being built (a template) has no scene to lay out its text with yet.
    if (!GetObject().InScene()) return nullptr;
    TextService* service = GetScene().GetService<TextService>();
    // Nothing is remembered about the failure, so the next call tries again.
    if (!service) return nullptr;
    block_ = std::make_unique<TextBlock>(*service, style_);
    block_->SetText(text_);
  }
  // The widget's size goes into a copy: written to style_, it would count as a given box and stop
  // following the widget.
  TextStyle wanted = style_;
  if (wanted.box.x <= 0) {
    if (const Widget* w = GetObject().Get<Widget>()) wanted.box = w->Size();
  }
  if (block_->Style() != wanted) block_->SetStyle(wanted);
  return block_.get();
}

}  // namespace engine
