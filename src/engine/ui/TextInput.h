#pragma once
// A one-line text field. A tap gives it the focus: the host's TextEntry (when the scene has one)
// opens its keyboard, typed text, Backspace and Enter come through Input, and a host that edits
// the line itself hands over each new version. The length limit counts characters, not bytes;
// odd characters are dropped (TextEdit.h). Pressing anything else, or Enter, ends the editing.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/ui/Event.h"
#include "engine/ui/Pointable.h"

namespace engine {

class TextInput : public Pointable {
 public:
  static constexpr float kCaretBlinkSeconds = 0.5f;

  Event<const std::string&> onChange;
  Event<const std::string&> onSubmit;
  int maxLength = 16;  // characters
  bool interactable = true;

  const std::string& Text() const { return text_; }
  // Sets the text as the player would, cleaned and cut to maxLength (no change event).
  void SetText(std::string_view utf8);
  bool Editing() const { return editing_; }
  void BeginEditing();
  void EndEditing();

  void SetParts(Label& label, Image& caret);

  bool TakesPress() const override { return true; }
  bool Interactable() const override { return interactable; }
  void OnClick(const Pointer&) override { BeginEditing(); }
  void OnBlur() override { EndEditing(); }

 protected:
  void OnUpdate() override;
  void OnDisable() override { EndEditing(); }

 private:
  bool Replace(std::string next);  // true when the text changed
  void Show();
  void PlaceCaret();

  Ref<Label> label_;
  Ref<Image> caret_;
  std::string text_;
  bool editing_ = false;
  float blink_ = 0.0f;
};

}  // namespace engine
