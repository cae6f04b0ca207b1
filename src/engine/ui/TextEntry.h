#pragma once
// The host's side of typing into a text field. On a phone the field must raise the on-screen
// keyboard, which only the host can do; the host then edits the whole line itself (autocorrect,
// composition) and hands the field each new version. A desktop types through Input instead and
// never has an edited line to hand over.
#include <optional>
#include <string>

namespace engine {

class TextEntry {
 public:
  virtual ~TextEntry() = default;
  // A field took the focus: start taking text, starting from `initial`.
  virtual void Begin(const std::string& initial, int maxLength) = 0;
  virtual void End() = 0;
  // The line as the host's own editor holds it, when it changed since the last call.
  virtual std::optional<std::string> TakeEdited() { return std::nullopt; }
  // The player confirmed the line on the host's keyboard (its enter key).
  virtual bool TakeSubmitted() { return false; }
};

}  // namespace engine
