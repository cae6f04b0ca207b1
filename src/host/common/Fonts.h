#pragma once
// The fonts, read once when a host starts, before any scene is built.
#include <memory>

#include "engine/host/Platform.h"
#include "engine/text/TextService.h"

namespace host {

// Always a service: a font that cannot be read is logged as a warning and its text is blank.
std::unique_ptr<engine::TextService> LoadFonts(engine::FileSystem& files);

}  // namespace host
