#include <utf8.h>

#include <string>

#include "support/AllocationCounter.h"
#include "support/TextFixture.h"
#include "engine/text/TextBlock.h"

using namespace engine;

namespace {

struct WrapCase {
  const char* text;
  const char* fitsOnALine;  // the box is as wide as this text, and a little more
  const char* lines;
};

class TextLayoutTest : public testsupport::TextTest {
 protected:
  // Each text, laid out at size 1 in a box as wide as its fitsOnALine, breaks into its lines.
  template <size_t N>
  void ExpectWraps(const WrapCase (&cases)[N]) {
    for (const WrapCase& c : cases) {
      TextStyle style;
      style.size = 1;
      style.box = {WidthOf(c.fitsOnALine) + 0.01f, 0};
      TextBlock block(Service(), style);
      block.SetText(c.text);
      EXPECT_EQ(Joined(block), c.lines) << c.text;
    }
  }

  // Width of a text on one line, in em (size 1, no box).
  float WidthOf(const std::string& text) {
    TextBlock block(Service(), Single(1));
    block.SetText(text);
    return block.Extent().x;
  }

  static TextStyle Single(float size) {
    TextStyle style;
    style.size = size;
    style.wrap = false;
    return style;
  }

  // The lines as "first|second|...", trailing spaces dropped.
  static std::string Joined(TextBlock& block) {
    std::string out;
    const std::u32string_view chars = block.Characters();
    for (const TextBlock::Line& line : block.Lines()) {
      if (&line != block.Lines().data()) out += '|';
      uint32_t end = line.end;
      while (end > line.begin && chars[end - 1] == U' ') --end;
      utf8::utf32to8(chars.begin() + line.begin, chars.begin() + end, std::back_inserter(out));
    }
    return out;
  }
};


TEST_F(TextLayoutTest, WrapsEnglishAtSpacesAndBreaksLongWordsAnywhere) {
  const WrapCase cases[] = {
      {"Shoot the arrow", "Shoot the", "Shoot the|arrow"},
      {"abc abc", "abc", "abc|abc"},                       // the space hangs past the line
      {"aaaaaaaaaa", "aaaa", "aaaa|aaaa|aa"},               // no space to break at
      {"Go aaaaaaaa", "aaaa", "Go|aaaa|aaaa"},              // a long word starts its own line first
      {"well-known", "well-kn", "well-|known"},
      {"Hi, there!", "Hi, the", "Hi,|there!"},              // punctuation stays with its word
      {"one\ntwo three", "one two three", "one|two three"},  // explicit breaks are kept
      {"a\n\nb", "a b", "a||b"},
      {"tail\n", "tail", "tail|"},
      {"one\r\ntwo", "one two", "one|two"},
  };
  ExpectWraps(cases);
}

TEST_F(TextLayoutTest, WrapsJapaneseBetweenCharactersButNotAtForbiddenPlaces) {
  const WrapCase cases[] = {
      {"あいうえおか", "あいう", "あいう|えおか"},
      {"あいう、えお", "あいう", "あい|う、え|お"},        // 、 (narrow) may not start a line
      {"あいうっえ", "あいう", "あい|うっえ"},             // nor a small kana
      {"ゲームをする", "ゲー", "ゲー|ムを|する"},           // nor the long-vowel mark
      {"あい「うえ」", "あいう", "あい|「う|え」"},         // 「 may not end a line, 」 not start one
      {"かんたん。\nつぎへ", "かんたん。つぎへ", "かんたん。|つぎへ"},
      {"ゲームでWinしよう", "ゲームでWi", "ゲームで|Winしよう"},  // a Latin word inside stays whole
  };
  ExpectWraps(cases);
}

TEST_F(TextLayoutTest, ShrinksToFitItsBoxDownToTheMinimum) {
  const float width = WidthOf("Watch a video for gold");
  struct Case {
    float boxWidth, minSize;
    float expectSize;  // 0: shrunk, and the text fills the box
    bool overflows;
  } cases[] = {
      {width * 50, 10, 40, false},  // fits as it is
      {width * 20, 10, 0, false},   // shrinks to half
      {width * 5, 10, 10, true},    // would need 5: stops at the minimum
  };
  for (const Case& c : cases) {
    TextStyle style = Single(40);
    style.box = {c.boxWidth, 200};
    style.minSize = c.minSize;
    TextBlock block(Service(), style);
    block.SetText("Watch a video for gold");
    const float size = block.FittedSize();
    if (c.expectSize > 0) {
      EXPECT_FLOAT_EQ(size, c.expectSize) << c.boxWidth;
    } else {
      EXPECT_LE(block.Extent().x, c.boxWidth + 1e-3f);
      EXPECT_NEAR(size, 20, 0.05f);
    }
    EXPECT_EQ(block.Overflows(), c.overflows) << c.boxWidth;
  }
}

TEST_F(TextLayoutTest, ShrinkingWrappedLabelKeepsWordsWhole) {
  TextStyle style;
  style.size = 40;
  style.minSize = 5;
  style.box = {WidthOf("Extraordinary") * 20, 1000};  // the long word fits only below size 20
  TextBlock block(Service(), style);
  block.SetText("An Extraordinary shot");
  EXPECT_LT(block.FittedSize(), 20.0f);
  EXPECT_GT(block.FittedSize(), 19.0f);
  for (const TextBlock::Line& line : block.Lines()) EXPECT_FALSE(line.forced);
}

TEST_F(TextLayoutTest, AlignsTheLinesInsideTheBox) {
  const glm::vec2 box{600, 300};
  auto firstQuad = [&](HAlign h, VAlign v) {
    TextStyle style;
    style.size = 30;
    style.box = box;
    style.hAlign = h;
    style.vAlign = v;
    TextBlock block(Service(), style);
    block.SetText("Ready?\nGo");
    return std::pair{block.Quads().front().min, block.Extent()};
  };
  const auto [centre, extent] = firstQuad(HAlign::Centre, VAlign::Middle);
  const float lineWidth = WidthOf("Ready?") * 30;
  struct Case {
    HAlign h;
    VAlign v;
    glm::vec2 shift;  // from the centred, middled position
  } cases[] = {
      {HAlign::Left, VAlign::Top, {-(box.x - lineWidth) / 2, (box.y - extent.y) / 2}},
      {HAlign::Right, VAlign::Bottom, {(box.x - lineWidth) / 2, -(box.y - extent.y) / 2}},
  };
  for (const Case& c : cases) {
    const glm::vec2 at = firstQuad(c.h, c.v).first;
    EXPECT_NEAR(at.x - centre.x, c.shift.x, 1e-3f);
    EXPECT_NEAR(at.y - centre.y, c.shift.y, 1e-3f);
  }
}

TEST_F(TextLayoutTest, FallsBackOnlyForGlyphsTheTypefaceLacks) {
  struct Case {
    char32_t c;
    uint16_t font;
  } cases[] = {
      {U'A', 0}, {U'あ', 0}, {U'ー', 0}, {U'！', 0},                   // the typeface has these
      {U'～', 1}, {U'【', 1}, {U'】', 1}, {U'→', 1}, {U'ｱ', 1}, {U'ﾟ', 1},  // the fallback fills these
  };
  for (const Case& c : cases) EXPECT_EQ(Service().Fonts().Resolve(c.c).font, c.font) << static_cast<uint32_t>(c.c);
  EXPECT_EQ(Service().Fonts().Resolve(U'\uE000'), (FontGlyph{0, 0})) << "no font has it: the missing box";
}

TEST_F(TextLayoutTest, BothFontsShareBaselineAndScale) {
  // Sized by the em, the same letter stands on the same baseline at nearly the same height in
  // both, and full-width glyphs of either are one em wide.
  const FontStack& fonts = Service().Fonts();
  const GlyphBox main = fonts.At(0).Box(fonts.At(0).Glyph(U'H'));
  const GlyphBox fallback = fonts.At(1).Box(fonts.At(1).Glyph(U'H'));
  EXPECT_NEAR(main.minY, 0, 0.01f);
  EXPECT_NEAR(fallback.minY, 0, 0.01f);
  EXPECT_NEAR(main.maxY, fallback.maxY, 0.1f * main.maxY);
  EXPECT_NEAR(WidthOf("あ"), 1, 0.02f);
  EXPECT_NEAR(WidthOf("あ【"), 2, 0.02f);
}

TEST_F(TextLayoutTest, KernsPairsTheTypefaceKerns) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.03f);
  EXPECT_LT(WidthOf("Ty"), WidthOf("T") + WidthOf("y") - 0.05f);
}

TEST_F(TextLayoutTest, RelayingOutANumberAllocatesNothingOnceWarm) {
  TextStyle style;
  style.size = 48;
  style.box = {160, 60};
  style.minSize = 12;  // a counter in a small badge shrinks as it grows
  TextBlock block(Service(), style);
  for (long long n : {-9876543210LL, 0LL, 1234567890LL}) {
    block.SetNumber(n);
    block.Quads();
  }
  const uint64_t before = testsupport::AllocationCount();
  for (long long n = 0; n < 2000; n += 7) {
    block.SetNumber(n * 1013);
    block.Quads();
  }
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
  EXPECT_EQ(block.Text(), std::to_string(1995LL * 1013));
}

TEST_F(TextLayoutTest, BadTextIsShownWithReplacementMarks) {
  TextBlock block(Service(), Single(20));
  block.SetText("ok\xff\xfe!");
  EXPECT_EQ(block.Characters(), std::u32string_view(U"ok\uFFFD\uFFFD!"));
  EXPECT_EQ(block.Quads().size(), 5u);
}

}  // namespace
