/*
 * Stores a label's text and style, and creates its TextBlock when Block() first finds a
 * TextService. Setters called earlier only store values, which the new block then receives; later
 * ones also update the block.
 */
#include "engine/render/WorldLabel.h"

#include "engine/scene/Scene.h"
#include "engine/text/TextService.h"

namespace engine {

WorldLabel::WorldLabel(std::string_view text, const TextStyle& style) : Renderable(Kind::WorldLabel), text_(text), style_(style) {}

void WorldLabel::SetText(std::string_view utf8) {
  if (text_ == utf8) return;
  text_ = utf8;
  if (block_) block_->SetText(text_);
}

void WorldLabel::SetNumber(long long value) { SetText(std::to_string(value)); }

void WorldLabel::SetStyle(const TextStyle& style) {
  style_ = style;
  if (block_) block_->SetStyle(style_);
}

TextBlock* WorldLabel::Block() {
  if (!block_) {
    TextService* service = GetScene().GetService<TextService>();
    // Nothing is cached here, so the next call looks again.
    if (!service) return nullptr;
    block_ = std::make_unique<TextBlock>(*service, style_);
    block_->SetText(text_);
  }
  return block_.get();
}

}  // namespace engine
