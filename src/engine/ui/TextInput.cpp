/*
 * Edits one line of text while the field holds the focus. Each frame OnUpdate gathers the host's
 * line, Backspace and typed text into one candidate, and Replace cleans, cuts and stores it,
 * reporting whether anything changed. Only OnUpdate raises onChange, so SetText stays silent.
 */
#include "engine/ui/TextInput.h"

#include <cmath>

#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextEdit.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/UiEvents.h"

namespace engine {

void TextInput::SetParts(Label& label, Image& caret) {
  label_ = Ref<Label>(label);
  caret_ = Ref<Image>(caret);
  Show();
}

void TextInput::SetText(std::string_view utf8) {
  Replace(std::string(utf8));
}

bool TextInput::Replace(std::string next) {
  const size_t limit = maxLength > 0 ? static_cast<size_t>(maxLength) : 0;
  // Cleaning comes first so that dropped characters don't use up the limit and Truncated gets
  // valid UTF-8. A maxLength of 0 or less leaves the text empty.
  next = text_edit::Truncated(text_edit::Clean(next), limit);
  if (next == text_) return false;
  text_ = std::move(next);
  Show();
  return true;
}

void TextInput::BeginEditing() {
  if (editing_ || !interactable) return;
  editing_ = true;
  blink_ = 0.0f;
  if (auto* ui = GetScene().GetService<UiEvents>()) ui->SetFocus(this);
  if (auto* entry = GetScene().GetService<TextEntry>()) entry->Begin(text_, maxLength);
  Show();
}

void TextInput::EndEditing() {
  if (!editing_) return;
  // Cleared before the calls below, so an OnBlur arriving during them returns at the guard.
  editing_ = false;
  if (auto* entry = GetScene().GetService<TextEntry>()) entry->End();
  if (auto* ui = GetScene().GetService<UiEvents>(); ui && ui->Focus() == this) ui->SetFocus(nullptr);
  Show();
}

void TextInput::OnUpdate() {
  if (!editing_) return;
  Input& input = GetScene().GetInput();
  TextEntry* entry = GetScene().GetService<TextEntry>();
  std::string next = text_;
  // The host's line replaces the text before this frame's keys apply; the other way round it would
  // wipe them out.
  if (auto edited = entry ? entry->TakeEdited() : std::nullopt) next = *edited;
  if (input.KeyDown(Key::Backspace)) text_edit::DropLast(next);
  next += input.TypedText();
  if (Replace(std::move(next))) {
    blink_ = 0.0f;
    onChange.Invoke(text_);
  }
  if (input.KeyDown(Key::Enter) || (entry && entry->TakeSubmitted())) {
    // A copy, so a listener that calls SetText doesn't change the string being handed round.
    const std::string submitted = text_;
    EndEditing();
    onSubmit.Invoke(submitted);
    return;
  }
  blink_ += GetTime().unscaledDeltaTime;
  PlaceCaret();
}

void TextInput::Show() {
  if (Label* label = label_.TryGet()) label->SetText(text_);
  PlaceCaret();
}

// After the last character while editing, blinking; hidden otherwise.
void TextInput::PlaceCaret() {
  Image* caret = caret_.TryGet();
  if (!caret) return;
  // With a half-second blink the caret shows for the first half of each second: blink_ = 1.2
  // leaves 0.2, so it is lit.
  const bool lit = editing_ && std::fmod(blink_, 2.0f * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  caret->SetEnabled(lit);
  Label* label = label_.TryGet();
  TextBlock* block = label ? label->Block() : nullptr;
  const float width = block ? block->Extent().x : 0.0f;
  if (Widget* w = caret->GetObject().Get<Widget>()) w->SetOffset({width, 0.0f});
}

}  // namespace engine
