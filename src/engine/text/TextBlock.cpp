#include "engine/text/TextBlock.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/text/LineBreak.h"
#include "engine/text/TextService.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kCarriageReturn = U'\r';
constexpr int kShrinkSteps = 12;       // halvings of the size range: finer than a pixel at any size
constexpr float kFitTolerance = 1e-4f;  // em: rounding must not make a fitting line overflow

}  // namespace

TextBlock::TextBlock(TextService& service, TextStyle style) : service_(service), style_(style) {}

void TextBlock::SetText(std::string_view utf8) {
  if (utf8 == text_) return;
  text_.assign(utf8);
  dirty_ = true;
}

void TextBlock::SetNumber(long long value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  SetText(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

void TextBlock::SetStyle(const TextStyle& style) {
  style_ = style;
  dirty_ = true;
}

void TextBlock::Update() {
  if (!dirty_) return;
  dirty_ = false;
  ++version_;
  Decode();
  Shape();
  Measure(ChooseSize());
  quadsStale_ = true;
}

// The quads wait for the first call that asks for them: a layout that only measures (a plate kept
// in view) never renders a glyph into the atlas.
std::span<const GlyphQuad> TextBlock::Quads() {
  Update();
  if (quadsStale_) {
    quadsStale_ = false;
    PlaceGlyphs();
  }
  return quads_;
}
float TextBlock::FittedSize() {
  Update();
  return fittedSize_;
}
int TextBlock::LineCount() {
  Update();
  return static_cast<int>(lines_.size());
}
glm::vec2 TextBlock::Extent() {
  Update();
  return extent_;
}
bool TextBlock::Overflows() {
  Update();
  return overflows_;
}
float TextBlock::OutlineEm() {
  Update();
  if (style_.outlineWidth <= 0 || fittedSize_ <= 0) return 0;
  return std::min(style_.outlineWidth / fittedSize_, service_.Atlas().MaxOutlineEm());
}
std::span<const TextBlock::Line> TextBlock::Lines() {
  Update();
  return lines_;
}

void TextBlock::Decode() {
  codepoints_.clear();
  auto keep = [&](char32_t c) {
    if (c != kCarriageReturn) codepoints_.push_back(c);  // a table saved with CR LF still breaks once
  };
  auto it = text_.begin();
  if (utf8::find_invalid(text_.begin(), text_.end()) == text_.end()) {
    while (it != text_.end()) keep(static_cast<char32_t>(utf8::unchecked::next(it)));
    return;
  }
  std::fprintf(stderr, "text: invalid UTF-8 in \"%s\"; shown with replacement marks\n", text_.c_str());
  while (it != text_.end()) {
    try {
      keep(static_cast<char32_t>(utf8::next(it, text_.end())));
    } catch (const utf8::exception&) {
      keep(kReplacement);
      ++it;
    }
  }
}

void TextBlock::Shape() {
  shaped_.clear();
  FontStack& fonts = service_.Fonts(style_.font);
  const Shaped* previous = nullptr;
  for (char32_t c : codepoints_) {
    Shaped s;
    if (!linebreak::IsNewline(c) && !fonts.Empty()) {
      s.glyph = fonts.Resolve(c);
      const Font& font = fonts.At(s.glyph.font);
      s.advance = font.Advance(s.glyph.glyph);
      // Kerning pairs live inside one font: none across a fallback boundary.
      if (previous && previous->glyph.font == s.glyph.font && previous->advance > 0)
        s.kern = font.Kerning(previous->glyph.glyph, s.glyph.glyph);
    }
    shaped_.push_back(s);
    previous = linebreak::IsNewline(c) ? nullptr : &shaped_.back();
  }
}

void TextBlock::BreakLines(float maxWidthEm) {
  lines_.clear();
  const bool wrap = style_.wrap && maxWidthEm > 0;
  const auto count = static_cast<uint32_t>(codepoints_.size());

  uint32_t begin = 0;
  uint32_t lastBreak = 0;  // a permitted start of the next line, or 0 for none yet
  float pen = 0;           // em from the start of the line to after the current glyph
  auto widthOf = [&](uint32_t from, uint32_t to) {
    float w = 0;
    while (to > from && linebreak::IsSpace(codepoints_[to - 1])) --to;
    for (uint32_t i = from; i < to; ++i) w += (i > from ? shaped_[i].kern : 0) + shaped_[i].advance;
    return w;
  };
  auto endLine = [&](uint32_t end, uint32_t next, bool forced) {
    lines_.push_back({begin, end, widthOf(begin, end), forced});
    begin = next;
    lastBreak = 0;
  };

  for (uint32_t i = 0; i < count; ++i) {
    const char32_t c = codepoints_[i];
    if (linebreak::IsNewline(c)) {
      endLine(i, i + 1, false);
      pen = 0;
      continue;
    }
    if (i > begin && linebreak::CanBreakBetween(codepoints_[i - 1], c)) lastBreak = i;
    float step = (i > begin ? shaped_[i].kern : 0) + shaped_[i].advance;
    // Each round moves the line start forward, so this ends.
    while (wrap && i > begin && !linebreak::IsSpace(c) && pen + step > maxWidthEm + kFitTolerance) {
      const bool forced = lastBreak <= begin;
      const uint32_t at = forced ? i : lastBreak;
      endLine(at, at, forced);
      // Recount what moved to the new line, and where it may break in turn.
      pen = widthOf(begin, i);
      for (uint32_t j = begin + 1; j <= i; ++j)
        if (linebreak::CanBreakBetween(codepoints_[j - 1], codepoints_[j])) lastBreak = j;
      step = (i > begin ? shaped_[i].kern : 0) + shaped_[i].advance;
    }
    pen += step;
  }
  endLine(count, count, false);
}

// A shrinking label also counts a word broken in two as not fitting: it gets smaller first.
bool TextBlock::Fits(float size, bool wordsWhole) const {
  if (size <= 0) return true;
  const float maxWidth = style_.box.x / size + kFitTolerance;
  for (const Line& line : lines_)
    if ((wordsWhole && line.forced) || (style_.box.x > 0 && line.width > maxWidth)) return false;
  if (style_.box.y <= 0) return true;
  const float height = (service_.Ascender(style_.font) - service_.Descender(style_.font)) +
                       static_cast<float>(lines_.size() - 1) * kLineAdvanceEm * style_.lineSpacing;
  return height * size <= style_.box.y * (1 + kFitTolerance);
}

// Breaks the lines for the size it returns: the style's, or the largest that fits when shrinking.
float TextBlock::ChooseSize() {
  const float wanted = std::max(style_.size, 0.0f);
  const bool shrinks = style_.minSize > 0 && style_.minSize < wanted;
  auto tryAt = [&](float size) {
    BreakLines(size > 0 ? style_.box.x / size : 0);
    return Fits(size, shrinks);
  };
  float chosen = wanted;
  if (!tryAt(wanted) && shrinks) {
    chosen = style_.minSize;
    if (tryAt(style_.minSize)) {
      float fails = wanted;
      for (int step = 0; step < kShrinkSteps; ++step) {
        const float mid = 0.5f * (chosen + fails);
        (tryAt(mid) ? chosen : fails) = mid;
      }
      tryAt(chosen);
    }
  }
  overflows_ = !Fits(chosen, false);
  return chosen;
}

void TextBlock::Measure(float size) {
  fittedSize_ = size;
  const float ascender = service_.Ascender(style_.font) * size;
  const float descender = service_.Descender(style_.font) * size;
  const float advance = kLineAdvanceEm * style_.lineSpacing * size;
  const float stack = static_cast<float>(lines_.size() - 1) * advance;  // first to last baseline
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width * size);
  extent_ = {widest, ascender - descender + stack};
}

void TextBlock::PlaceGlyphs() {
  quads_.clear();
  const float size = fittedSize_;
  GlyphAtlas& atlas = service_.Atlas();
  const FontStack& fonts = service_.Fonts(style_.font);
  const float ascender = service_.Ascender(style_.font) * size;
  const float descender = service_.Descender(style_.font) * size;
  const float advance = kLineAdvanceEm * style_.lineSpacing * size;
  const float stack = static_cast<float>(lines_.size() - 1) * advance;  // first to last baseline

  const glm::vec2 half = style_.box * 0.5f;
  float baseline = 0;
  switch (style_.vAlign) {
    case VAlign::Top: baseline = half.y - ascender; break;
    case VAlign::Middle: baseline = extent_.y * 0.5f - ascender; break;
    case VAlign::Bottom: baseline = -half.y - descender + stack; break;
  }

  for (const Line& line : lines_) {
    const float width = line.width * size;
    float pen = style_.hAlign == HAlign::Left ? -half.x : style_.hAlign == HAlign::Right ? half.x - width : -width * 0.5f;
    for (uint32_t i = line.begin; i < line.end; ++i) {
      const Shaped& s = shaped_[i];
      if (i > line.begin) pen += s.kern * size;
      if (!linebreak::IsSpace(codepoints_[i]) && !fonts.Empty()) {
        const AtlasGlyph& cell = atlas.Get(fonts, s.glyph);
        if (cell.page >= 0) {
          const glm::vec2 origin{pen, baseline};
          quads_.push_back({origin + cell.planeMin * size, origin + cell.planeMax * size, cell.uvMin, cell.uvMax,
                            style_.colour, cell.page});
        }
      }
      pen += s.advance * size;
    }
    baseline -= advance;
  }
}

}  // namespace engine
