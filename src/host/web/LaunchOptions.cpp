#include "host/web/LaunchOptions.h"

#include <cctype>

namespace host::web {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

engine::Language LanguageFromTag(std::string_view tag) {
  const bool japanese = StartsWithNoCase(tag, "ja") && (tag.size() == 2 || tag[2] == '-' || tag[2] == '_');
  return japanese ? engine::Language::Japanese : engine::Language::English;
}

ParsedOptions ParseLaunchOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    const bool hasValue = i + 1 < args.size();
    if (flag == "--shot") {
      parsed.options.shot = true;
    } else if (flag == "--scene" && hasValue) {
      parsed.options.scene = args[++i];
    } else if (flag == "--lang" && hasValue) {
      const std::string& value = args[++i];
      if (value == "ja") {
        parsed.options.language = engine::Language::Japanese;
      } else if (value == "en") {
        parsed.options.language = engine::Language::English;
      } else {
        parsed.problems.push_back("--lang takes ja or en, not '" + value + "': using the browser's language");
      }
    } else if (flag == "--scene" || flag == "--lang") {
      parsed.problems.push_back(flag + " needs a value");
    } else {
      parsed.problems.push_back("unknown option '" + flag + "' ignored");
    }
  }
  return parsed;
}

}  // namespace host::web
