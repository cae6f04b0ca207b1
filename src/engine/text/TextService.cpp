#include "engine/text/TextService.h"

#include <map>
#include <optional>

namespace engine {
namespace {

// A font-less service keeps the text code paths alive: every glyph is blank.
constexpr float kFallbackAscender = 0.88f;
constexpr float kFallbackDescender = -0.12f;

// The files of each stack, in fallback order, by stack index. Our heavy rounded face reads well
// in Latin too, so both stacks start with it.
const std::vector<std::vector<const char*>> kStackFiles = {
    {kTypefacePath, kFallbackFontPath},  // kDefaultFont
    {kTypefacePath, kFallbackFontPath},  // kLatinFont
};

}  // namespace

TextService::TextService(std::vector<FontStack> stacks, DistanceFieldSettings settings, int pageSize)
    : stacks_(std::move(stacks)), atlas_(settings, pageSize) {
  if (stacks_.empty()) stacks_.emplace_back();
}

std::unique_ptr<TextService> TextService::Load(FileSystem& files, std::string* problems, DistanceFieldSettings settings,
                                               int pageSize) {
  std::map<std::string, std::shared_ptr<const Font>> read;  // null: reported already
  auto fontAt = [&](const std::string& path) -> std::shared_ptr<const Font> {
    if (auto it = read.find(path); it != read.end()) return it->second;
    std::shared_ptr<const Font>& slot = read[path];
    std::string error;
    std::optional<std::string> bytes = files.ReadResource(path);
    if (!bytes) {
      error = path + ": font file missing";
    } else if (std::optional<Font> font = Font::FromBytes(std::move(*bytes), path, &error)) {
      slot = std::make_shared<const Font>(std::move(*font));
      return slot;
    }
    if (problems) *problems += (problems->empty() ? "" : "; ") + error;
    return nullptr;
  };
  std::vector<FontStack> stacks(kStackFiles.size());
  for (size_t i = 0; i < kStackFiles.size(); ++i)
    for (const char* path : kStackFiles[i])
      if (auto font = fontAt(path)) stacks[i].Add(std::move(font));
  return std::make_unique<TextService>(std::move(stacks), settings, pageSize);
}

FontStack& TextService::Fonts(int index) {
  return index >= 0 && index < StackCount() ? stacks_[static_cast<size_t>(index)] : stacks_.front();
}

float TextService::Ascender(int index) {
  const FontStack& fonts = Fonts(index);
  return fonts.Empty() ? kFallbackAscender : fonts.Primary().Ascender();
}

float TextService::Descender(int index) {
  const FontStack& fonts = Fonts(index);
  return fonts.Empty() ? kFallbackDescender : fonts.Primary().Descender();
}

}  // namespace engine
