#pragma once
// Text entry in the browser: a hidden text box of the page takes the focus while a field edits,
// so that a phone raises its own keyboard (with its autocorrect and input methods). The box holds
// the line; every change is handed to the field whole.
//
// A phone's browser opens its keyboard only for a focus asked for inside a touch. The game learns
// of the touch a frame later, so the page also focuses the box on the next touch of the canvas
// while a field waits for it.
#include "engine/ui/TextEntry.h"

namespace host::web {

class WebTextEntry final : public engine::TextEntry {
 public:
  void Begin(const std::string& initial, int maxLength) override;
  void End() override;
  std::optional<std::string> TakeEdited() override;
  bool TakeSubmitted() override;
};

// True while the box has the focus: the page's keys then belong to it, not to the game.
bool TextEntryHasFocus();

}  // namespace host::web
