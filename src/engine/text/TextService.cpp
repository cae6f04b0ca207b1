#include "engine/text/TextService.h"

namespace engine {
namespace {
// A font-less service keeps the text code paths alive: every glyph is blank.
constexpr float kFallbackAscender = 0.88f;
constexpr float kFallbackDescender = -0.12f;
}  // namespace

TextService::TextService(FontStack fonts, DistanceFieldSettings settings, int pageSize)
    : fonts_(std::move(fonts)), atlas_(fonts_, settings, pageSize) {}

std::unique_ptr<TextService> TextService::Load(FileSystem& files, std::string* problems, DistanceFieldSettings settings,
                                               int pageSize) {
  FontStack fonts;
  for (const char* path : {kTypefacePath, kFallbackFontPath}) {
    std::string error;
    std::optional<std::string> bytes = files.ReadResource(path);
    if (!bytes) {
      error = std::string(path) + ": font file missing";
    } else if (std::optional<Font> font = Font::FromBytes(std::move(*bytes), path, &error)) {
      fonts.Add(std::move(*font));
      continue;
    }
    if (problems) *problems += (problems->empty() ? "" : "; ") + error;
  }
  return std::make_unique<TextService>(std::move(fonts), settings, pageSize);
}

float TextService::Ascender() const { return fonts_.Empty() ? kFallbackAscender : fonts_.Primary().Ascender(); }
float TextService::Descender() const { return fonts_.Empty() ? kFallbackDescender : fonts_.Primary().Descender(); }

}  // namespace engine
