/*
 * Chooses one locale string out of three environment variables and judges the language by its
 * first two letters.
 */
#include "host/common/Locale.h"

#include <cstdlib>

namespace host {
namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset variable, and a string_view must not be built from null. Unset
  // and empty therefore look alike to the caller.
  return value ? value : "";
}

}  // namespace

engine::Language LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
  // The first non-empty setting decides alone: with LC_ALL "en_US" and LANG "ja_JP" the answer is
  // English.
  std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  return locale.substr(0, 2) == "ja" ? engine::Language::Japanese : engine::Language::English;
}

engine::Language SystemLanguage() { return LanguageFromLocale(Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG")); }

}  // namespace host
