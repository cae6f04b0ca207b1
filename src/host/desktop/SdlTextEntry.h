#pragma once
// Text entry on the desktop: SDL's text input, on while a field has the focus, so that typed
// characters (and an input method's composition) reach Input as text.
#include "engine/ui/TextEntry.h"

namespace host::desktop {

class SdlTextEntry : public engine::TextEntry {
 public:
  void Begin(const std::string& initial, int maxLength) override;
  void End() override;
};

}  // namespace host::desktop
