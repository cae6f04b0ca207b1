#pragma once
// The system language from the locale settings.
#include <string_view>

#include "engine/host/Platform.h"

namespace host {

// From the first of LC_ALL, LC_MESSAGES and LANG that is set: "ja..." is Japanese; anything else,
// the C and POSIX locales and no setting at all, is English.
engine::Language LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);
engine::Language SystemLanguage();

}  // namespace host
