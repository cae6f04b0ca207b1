/*
 * Switches SDL's text input events on and off; Begin ignores both its arguments.
 */
#include "host/desktop/SdlTextEntry.h"

#include <SDL.h>

namespace host::desktop {

void SdlTextEntry::Begin(const std::string&, int) { SDL_StartTextInput(); }

void SdlTextEntry::End() { SDL_StopTextInput(); }

}  // namespace host::desktop
